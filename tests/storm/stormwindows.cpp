/*
 * Looks up the six calculator forms through the frame's sub-windows and stores them both by type
 * and in arrays. The same index in children, forms and restoreCommands means the same calculator,
 * so a caller can loop over them together. The pointers are borrowed, so the result must not be
 * used after the frame is gone.
 */
#include "tests/storm/stormwindows.h"

#include "calculators/arbcalc/arbcalc.h"
#include "shell/betcalc.h"
#include "calculators/common/calcsubwindow.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddsconv/oddsconv.h"
#include "calculators/oddsinverter/oddsinverter.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/perccalc.h"

namespace kestrane::storm {
namespace {

template <class Form>
Form* FormOf(TFormBetCalc& frame, Calculator which)
{
    // Null when the sub-window holds a form of another type.
    return qobject_cast<Form*>(frame.SubWindow(which)->widget());
}

} // namespace

StormWindows FindWindows(TFormBetCalc& frame)
{
    StormWindows windows;
    windows.frame = &frame;
    windows.arb = FormOf<TFormArbCalc>(frame, Calculator::Arb);
    windows.oddsCalc = FormOf<TFormOddsCalc>(frame, Calculator::OddsCalc);
    windows.oddsConv = FormOf<TFormOddsConv>(frame, Calculator::OddsConv);
    windows.oddsInverter = FormOf<TFormOddsInverter>(frame, Calculator::OddsInverter);
    windows.parl = FormOf<TFormParlCalc>(frame, Calculator::Parl);
    windows.perc = FormOf<TFormPercCalc>(frame, Calculator::Perc);
    // Must list the calculators in the same order as restoreCommands below; otherwise a window
    // would be paired with another one's menu command.
    const Calculator order[kWindows] = {Calculator::Arb, Calculator::OddsCalc, Calculator::OddsConv,
                                        Calculator::OddsInverter, Calculator::Parl, Calculator::Perc};
    windows.restoreCommands = {frame.MenuArbCalc, frame.MenuOddsCalc, frame.MenuOddsConv, frame.MenuOddsInverter,
                               frame.MenuParlCalc, frame.ProbabilityCalculator1};
    for (int i = 0; i < kWindows; ++i) {
        windows.children[i] = frame.SubWindow(order[i]);
        windows.forms[i] = windows.children[i]->widget();
    }
    return windows;
}

} // namespace kestrane::storm
