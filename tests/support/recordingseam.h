#pragma once
// Stands in for the warning box and the application error box in window tests:
// records each message, and can run a check while the "box" is open.

#include "calculators/common/messages.h"

#include <QStringList>

#include <functional>

namespace kestrane::testing {

class RecordingSeam final : public MessageSeam {
public:
    RecordingSeam();
    ~RecordingSeam() override;

    void warning(const QString& message) override;
    void error(const QString& text) override;
    void beep() override;

    QStringList warnings;
    QStringList errors;
    int beeps = 0;
    // Runs while a warning is "on screen", before the caller goes on.
    std::function<void(const QString&)> whileWarningShown;

private:
    MessageSeam* previous_;
};

} // namespace kestrane::testing
