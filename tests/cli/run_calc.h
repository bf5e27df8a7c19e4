#pragma once
// Running the kestrane-calc executable as a user or a script does.

#include <string>
#include <vector>

namespace kestrane::test {

struct CalcRun {
    std::string out;
    std::string err;
    int status = -1; // the exit status; -1 when the program did not exit normally
};

// Where a run's standard input comes from and its standard output goes when
// not the test's own files: the faults a shell can hand a program.
struct Plumbing {
    std::string in_path;          // standard input opened from here ("/", a folder) instead of `input`
    bool in_closed = false;       // standard input closed (<&-)
    // Standard input a terminal that delivers `input` and then hangs up, so
    // that the read after it fails (EIO), as a dropped connection's does.
    bool in_hangs_up = false;
    std::string out_path;         // standard output opened here ("/dev/full"); `out` is then not read
    bool out_closed = false;      // standard output closed (>&-)
    bool out_reader_gone = false; // standard output a pipe whose reader has gone
    bool sigpipe_ignored = false; // the run starts with SIGPIPE ignored, as under some shells and services
};

// Runs kestrane-calc with `args` (each one argument, no shell in between) and
// `input` on standard input. `environment` entries ("LC_ALL=C") are added to
// the test's own environment; LC_ALL is C unless they set it.
//   RunCalc({"convert", "4/6"}) -> out "EU Odds = 1.67\nUK Odds = 2/3\nUS Odds = -150\n", status 0
CalcRun RunCalc(const std::vector<std::string>& args, const std::string& input = "",
                const std::vector<std::string>& environment = {}, const Plumbing& plumbing = {});

// Whether the system can switch to the named locale ("de_DE.UTF-8").
bool LocaleInstalled(const char* name);

} // namespace kestrane::test
