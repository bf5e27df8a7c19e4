#pragma once
// The Probability Calculator: the bookmaker's margin of two to four prices
// and each outcome's implied probability with the margin taken out.

#include "calculators/common/outcomecolumns.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class TFormPercCalc final : public OutcomeColumnsForm {
    Q_OBJECT
public:
    explicit TFormPercCalc(QWidget* parent = nullptr);

    QLabel* Panel3;
    QLineEdit* EditMN;
    QLabel* Label11;
    QLineEdit* EditP1;
    QLineEdit* EditP2;
    QLineEdit* EditP3;
    QLineEdit* EditP4;
    QPushButton* BitBtnCalcProf;

    // Has no error trap of its own: a failed calculation shows the
    // application error box, and nothing is written.
    void BitBtnCalcProfClick();
};

} // namespace kestrane
