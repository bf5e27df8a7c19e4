/*
 * Takes the place of the current message seam for its lifetime and records what it is sent.
 */
#include "tests/support/recordingseam.h"

namespace kestrane::testing {

RecordingSeam::RecordingSeam() : previous_(SetMessageSeam(this)) {}

RecordingSeam::~RecordingSeam()
{
    // Nested seams must end in reverse order of creation.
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

void RecordingSeam::beep()
{
    ++beeps;
}

} // namespace kestrane::testing
