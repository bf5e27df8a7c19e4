#pragma once
// The Arbitrage Calculator: stakes on two to four outcomes of one event such
// that every outcome pays back the same, scaled by a whole-number multiplier,
// with the total wager and the sure profit or loss.

#include "calculators/common/outcomecolumns.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class MultiplierEdit;

class TFormArbCalc final : public OutcomeColumnsForm {
    Q_OBJECT
public:
    explicit TFormArbCalc(QWidget* parent = nullptr);

    QLabel* Label11;
    QLineEdit* EditS1;
    QLineEdit* EditS2;
    QLineEdit* EditS3;
    QLineEdit* EditS4;
    QLabel* Label2;
    MultiplierEdit* SpinEditM;
    QLabel* Label12;
    QLineEdit* EditW1;
    QLineEdit* EditW2;
    QLineEdit* EditW3;
    QLineEdit* EditW4;
    QLabel* Label16;
    QLineEdit* EditST;
    QLabel* Label1;
    QLineEdit* EditWT;
    QPushButton* BitBtnCalcProf;

    void BitBtnCalcProfClick();
};

} // namespace kestrane
