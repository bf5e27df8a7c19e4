#include "calculators/oddsinverter/oddsinverter.h"

#include "calculators/common/guard.h"
#include "calculators/oddsinverter/invert_core.h"

#include <QPushButton>

namespace kestrane {

TFormOddsInverter::TFormOddsInverter(QWidget* parent)
    : OddsLabelsForm("FormOddsInverter", QStringLiteral("Odds Inverter"), QStringLiteral("Odds to invert"), parent)
{
    BitBtnInv = makeButton("BitBtnInv", QStringLiteral("Invert Odds"));
    connect(BitBtnInv, &QPushButton::clicked, this, Guarded(this, &TFormOddsInverter::BitBtnInvClick));
}

void TFormOddsInverter::BitBtnInvClick()
{
    apply(InvertOdds);
}

} // namespace kestrane
