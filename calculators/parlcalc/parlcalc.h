#pragma once
// The Parlay Calculator: the win pay of one wager on up to fourteen legs that
// must all win.

#include "calculators/parlcalc/winpay_core.h"

#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class TFormParlCalc final : public QWidget {
    Q_OBJECT
public:
    explicit TFormParlCalc(QWidget* parent = nullptr);

    QFrame* Panel1;
    QPushButton* BitBtnCWP;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QGroupBox* GroupBox1;
    QLineEdit* EditS;
    QGroupBox* GroupBox2;
    QLineEdit* EditWP;
    QPushButton* ButtonClear;

    // Reads the legs in order (each rejected leg warns and is emptied before
    // the next is read), then the wager, and shows the win pay or "0".
    void BitBtnCWPClick();
    // Empties every leg, then sets the wager and the win pay to "0".
    void ButtonClearClick();

private:
    std::array<QLineEdit*, kParlayLegs> legFields() const;
};

} // namespace kestrane
