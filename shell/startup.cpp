#include "startup.h"

#include "about.h"
#include "arbcalc/arbcalc.h"
#include "betcalc.h"
#include "oddscalc/oddscalc.h"
#include "oddsconv/oddsconv.h"
#include "oddsinverter/oddsinverter.h"
#include "parlcalc/parlcalc.h"
#include "perccalc/perccalc.h"

namespace kestrane {

std::unique_ptr<TFormBetCalc> CreateWindows()
{
    auto frame = std::make_unique<TFormBetCalc>();
    frame->SetAboutBox(new TFormAbout(frame.get()));
    frame->AddCalculator(Calculator::Parl, new TFormParlCalc);
    frame->AddCalculator(Calculator::Arb, new TFormArbCalc);
    frame->AddCalculator(Calculator::OddsCalc, new TFormOddsCalc);
    frame->AddCalculator(Calculator::OddsConv, new TFormOddsConv);
    frame->AddCalculator(Calculator::OddsInverter, new TFormOddsInverter);
    frame->AddCalculator(Calculator::Perc, new TFormPercCalc);
    return frame;
}

} // namespace kestrane
