#include "cli/report.h"

#include <ostream>

namespace kestrane::cli {

Report::Report(std::ostream& out, std::ostream& err)
    : out_(out), err_(err)
{
}

void Report::Line(std::string_view text)
{
    out_ << text << '\n';
}

void Report::Gap()
{
    out_ << '\n';
}

void Report::Message(std::string_view text)
{
    // Results printed so far go out first, so a terminal shows the warning where it arose.
    out_.flush();
    for (const char c : text)
        err_ << (c == '\r' ? '\n' : c);
    err_ << '\n';
    err_.flush();
    shown_message_ = true;
}

int Report::Status() const
{
    return shown_message_ ? 1 : 0;
}

} // namespace kestrane::cli
