#pragma once
// The Odds Inverter: the price of the other side of a two-way bet.

#include "calculators/common/oddslabelsform.h"

namespace kestrane {

class TFormOddsInverter final : public OddsLabelsForm {
    Q_OBJECT
public:
    explicit TFormOddsInverter(QWidget* parent = nullptr);

    QPushButton* BitBtnInv;

    void BitBtnInvClick();
};

} // namespace kestrane
