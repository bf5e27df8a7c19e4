/*
 * Matches the caption exactly, case included, and hands the caller a new form to own.
 */
#include "tests/calculators/toolforms.h"

#include "calculators/betsettler/betsettler.h"
#include "calculators/fairodds/fairodds.h"
#include "calculators/layhedge/layhedge.h"

namespace kestrane::testing {

std::unique_ptr<QWidget> MakeToolForm(const QString& caption)
{
    if (caption == QLatin1String("Bet Settler"))
        return std::make_unique<TFormBetSettler>();
    if (caption == QLatin1String("Fair Odds"))
        return std::make_unique<TFormFairOdds>();
    if (caption == QLatin1String("Lay and Hedge"))
        return std::make_unique<TFormLayHedge>();
    // qFatal doesn't return, so a misspelt caption stops the run here and never yields a null
    // form.
    qFatal("no Tools window is captioned %s", qPrintable(caption));
}

} // namespace kestrane::testing
