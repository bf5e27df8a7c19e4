#include "tests/shell/frametest.h"

#include "shell/startup.h"

#include <QTest>

namespace kestrane::testing {

void FrameWindowTest::init()
{
    WindowTest::init();
    frame_ = CreateWindows();
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
}

void FrameWindowTest::cleanup()
{
    frame_.reset();
    WindowTest::cleanup();
}

} // namespace kestrane::testing
