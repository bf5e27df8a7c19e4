#pragma once
// Creates every window of the program once, in the fixed order.

#include <memory>

namespace kestrane {

class TFormBetCalc;

// The main window with the About box and the calculators, each calculator
// cascaded in creation order with the last one on top and active.
std::unique_ptr<TFormBetCalc> CreateWindows();

} // namespace kestrane
