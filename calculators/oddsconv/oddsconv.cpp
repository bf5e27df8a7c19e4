#include "calculators/oddsconv/oddsconv.h"

#include "calculators/common/guard.h"
#include "calculators/oddsconv/convert_core.h"

#include <QPushButton>

namespace kestrane {

TFormOddsConv::TFormOddsConv(QWidget* parent)
    : OddsLabelsForm("FormOddsConv", QStringLiteral("Odds Converter"), QStringLiteral("Odds to convert"), parent)
{
    BitBtnConv = makeButton("BitBtnConv", QStringLiteral("Convert Odds"));
    connect(BitBtnConv, &QPushButton::clicked, this, Guarded(this, &TFormOddsConv::BitBtnConvClick));
}

void TFormOddsConv::BitBtnConvClick()
{
    apply(ConvertOdds);
}

} // namespace kestrane
