#pragma once
// The frame and its six calculator forms, found once for the storm.

#include <QList>

#include <array>
#include <vector>

class QAction;
class QWidget;

namespace kestrane {
class CalcSubWindow;
class TFormArbCalc;
class TFormBetCalc;
class TFormOddsCalc;
class TFormOddsConv;
class TFormOddsInverter;
class TFormParlCalc;
class TFormPercCalc;
} // namespace kestrane

namespace kestrane::storm {

inline constexpr int kWindows = 6;

struct StormWindows {
    TFormBetCalc* frame = nullptr;
    TFormArbCalc* arb = nullptr;
    TFormOddsCalc* oddsCalc = nullptr;
    TFormOddsConv* oddsConv = nullptr;
    TFormOddsInverter* oddsInverter = nullptr;
    TFormParlCalc* parl = nullptr;
    TFormPercCalc* perc = nullptr;
    // In the order of the Window menu, with the menu's restore command of each.
    std::array<CalcSubWindow*, kWindows> children{};
    std::array<QAction*, kWindows> restoreCommands{};
    std::array<QWidget*, kWindows> forms{};

    std::vector<QWidget*> formList() const { return {forms.begin(), forms.end()}; }
};

StormWindows FindWindows(TFormBetCalc& frame);

} // namespace kestrane::storm
