#pragma once
// The base of every window test: each test function starts with the decimal
// point as separator and the C locale, and fails if it leaves a top-level
// window behind.

#include <QObject>
#include <QWidgetList>

namespace kestrane::testing {

class WindowTest : public QObject {
    Q_OBJECT

protected slots:
    // A test class that needs more set up defines its own init() or cleanup()
    // and calls these first.
    void init();
    void cleanup();

private:
    QWidgetList topLevelsAtInit_;
};

} // namespace kestrane::testing
