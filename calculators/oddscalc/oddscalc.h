#pragma once
// The Odds Calculator: prices and probabilities of the six result markets of a
// match, from the two teams' win, draw and loss counts.

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace kestrane {

class TStringGrid;

class TFormOddsCalc final : public QWidget {
    Q_OBJECT
public:
    explicit TFormOddsCalc(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* EditHW;
    QLineEdit* EditHD;
    QLineEdit* EditHL;
    QLineEdit* EditAW;
    QLineEdit* EditAD;
    QLineEdit* EditAL;
    TStringGrid* StringGrid;
    QFrame* Panel2;
    QPushButton* BitBtnCalcOdds;

    void FormCreate();
    void BitBtnCalcOddsClick();
    void StringGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    // Any of the six count fields: one left empty reads "0" at once.
    void EditHWChange(QLineEdit* sender);

private:
    // hw, hd, hl, aw, ad, al: the order the counts are read in.
    std::array<QLineEdit*, 6> counts() const;
};

} // namespace kestrane
