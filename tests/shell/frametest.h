#pragma once
// The fixture of the window tests that work on the whole program: each test
// function gets the frame with its six calculators as the program starts it,
// shown, and has it closed afterwards.

#include "shell/betcalc.h"
#include "tests/support/windowtest.h"

#include <memory>

namespace kestrane::testing {

class FrameWindowTest : public WindowTest {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<TFormBetCalc> frame_;
};

} // namespace kestrane::testing
