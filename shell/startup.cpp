#include "shell/startup.h"

#include "shell/about.h"
#include "calculators/arbcalc/arbcalc.h"
#include "calculators/betledger/betledger.h"
#include "calculators/betledger/carry.h"
#include "calculators/betsettler/betsettler.h"
#include "calculators/common/calcsubwindow.h"
#include "calculators/fairodds/fairodds.h"
#include "shell/betcalc.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddsconv/oddsconv.h"
#include "calculators/layhedge/layhedge.h"
#include "calculators/matchmodel/matchmodel.h"
#include "calculators/oddsinverter/oddsinverter.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/perccalc.h"

#include <QAction>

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
    frame->AddTool("MenuBetSettler", QStringLiteral("&Bet Settler"), [] { return new TFormBetSettler; });
    frame->AddTool("MenuFairOdds", QStringLiteral("&Fair Odds"), [] { return new TFormFairOdds; });
    frame->AddTool("MenuLayHedge", QStringLiteral("&Lay and Hedge"), [] { return new TFormLayHedge; });
    frame->AddTool("MenuMatchOdds", QStringLiteral("&Match Odds"), [] { return new TFormMatchOdds; });
    QAction* ledger = frame->AddTool("MenuBetLedger", QStringLiteral("Bet Le&dger"), [] { return new TFormBetLedger; });
    // "Add to ledger" in the other Tools windows opens it, made on first use.
    SetLedgerOpener([frame = frame.get(), ledger] {
        ledger->trigger();
        CalcSubWindow* window = frame->ToolWindow(QStringLiteral("MenuBetLedger"));
        return window ? qobject_cast<TFormBetLedger*>(window->widget()) : nullptr;
    });
    QObject::connect(frame.get(), &QObject::destroyed, [] { SetLedgerOpener(nullptr); });
    return frame;
}

} // namespace kestrane
