#include "tests/support/recordingseam.h"

#include <QApplication>
#include <QWidget>

namespace kestrane::testing {

RecordingSeam::RecordingSeam() : previous_(SetMessageSeam(this)) {}

RecordingSeam::~RecordingSeam()
{
    SetMessageSeam(previous_);
}

void RecordingSeam::warning(const QString& message)
{
    warnings << message;
    if (whileWarningShown)
        whileWarningShown(message);
}

void RecordingSeam::error(const QString& text)
{
    errors << text;
}

bool NoTopLevelLeaked(const QWidgetList& before)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!before.contains(widget)) {
            qWarning("leaked top-level widget: %s", qPrintable(widget->objectName()));
            return false;
        }
    }
    return true;
}

} // namespace kestrane::testing
