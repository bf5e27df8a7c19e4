#pragma once
// The Lay and Hedge window: the lay stake against a back bet (matched betting,
// with commission and free bets), and the hedge of an open bet at the current
// odds, each the best whole cent.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class ResultFields;
struct LayHedgeOutcome;

class TFormLayHedge final : public QWidget {
    Q_OBJECT
public:
    explicit TFormLayHedge(QWidget* parent = nullptr);

    QFrame* PanelLay;
    QLineEdit* EditBackStake;
    QLineEdit* EditBackOdds;
    QLineEdit* EditLayOdds;
    QLineEdit* EditCommission;
    QComboBox* ComboKind;
    QLineEdit* EditLayStake;
    QLineEdit* EditLiability;
    QLineEdit* EditIfBackWins;
    QLineEdit* EditIfLayWins;
    QLineEdit* EditKept;
    QPushButton* BitBtnLay;

    QFrame* PanelHedge;
    QComboBox* ComboOpen;
    QCheckBox* CheckExchange;
    QLineEdit* EditOpenStake;
    QLineEdit* EditOpenOdds;
    QLineEdit* EditCurrentOdds;
    QLineEdit* EditHedgeStake;
    QLineEdit* EditHedgeLiability;
    QLineEdit* EditIfWins;
    QLineEdit* EditIfLoses;
    QPushButton* BitBtnHedge;
    QPushButton* BitBtnLedger;

    void BitBtnLayClick();
    void BitBtnHedgeClick();
    // Opens the Bet Ledger with the lay in its Add Bet form.
    void BitBtnLedgerClick();

private:
    void showOutcome(const LayHedgeOutcome& shown, ResultFields& part);

    ResultFields* layResults_;
    ResultFields* hedgeResults_;
};

} // namespace kestrane
