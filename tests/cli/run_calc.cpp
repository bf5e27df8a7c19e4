#include "tests/cli/run_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kestrane::test {
namespace {

std::string TempPath(const char* role)
{
    static int counter = 0;
    return testing::TempDir() + "kestrane-calc-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-"
           + role;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

CalcRun RunCalc(const std::vector<std::string>& args, const std::string& input,
                const std::vector<std::string>& environment, const Plumbing& plumbing)
{
    // Files rather than pipes: a run may read and write megabytes, and files
    // cannot fill up and stall it.
    const std::string in_path = TempPath("in");
    const std::string out_path = TempPath("out");
    const std::string err_path = TempPath("err");
    std::ofstream(in_path, std::ios::binary) << input;

    std::vector<std::string> env_texts;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("LC_ALL=", 0) != 0)
            env_texts.emplace_back(*e);
    }
    env_texts.insert(env_texts.end(), environment.begin(), environment.end());
    if (std::none_of(environment.begin(), environment.end(),
                     [](const std::string& e) { return e.rfind("LC_ALL=", 0) == 0; }))
        env_texts.emplace_back("LC_ALL=C");
    std::vector<char*> env;
    for (std::string& text : env_texts)
        env.push_back(text.data());
    env.push_back(nullptr);

    std::vector<std::string> argv_texts{KESTRANE_CALC};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argv_texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int terminal = -1;
    if (plumbing.in_hangs_up) {
        // The input is written into the terminal's other end, which is then
        // closed: the program reads it all, and then a hang-up.
        terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
            throw std::runtime_error("cannot make a terminal");
        const int other_end = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        if (other_end < 0 || tcgetattr(other_end, &raw) != 0)
            throw std::runtime_error("cannot open the terminal's other end");
        cfmakeraw(&raw); // no echo, no line editing, line feeds as they are
        tcsetattr(other_end, TCSANOW, &raw);
        if (write(other_end, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
            throw std::runtime_error("cannot write to the terminal");
        tcdrain(other_end);
        close(other_end);
        posix_spawn_file_actions_adddup2(&actions, terminal, 0);
    } else if (plumbing.in_closed)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, (plumbing.in_path.empty() ? in_path : plumbing.in_path).c_str(),
                                         O_RDONLY, 0);
    int pipe_ends[2] = {-1, -1};
    if (plumbing.out_closed) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else if (plumbing.out_reader_gone) {
        if (pipe2(pipe_ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        close(pipe_ends[0]);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    } else {
        const std::string& to = plumbing.out_path.empty() ? out_path : plumbing.out_path;
        posix_spawn_file_actions_addopen(&actions, 1, to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The run starts with SIGPIPE as asked, whatever the test itself was started with.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    struct sigaction previous {};
    if (plumbing.sigpipe_ignored) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous);
    } else {
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), env.data());
    if (plumbing.sigpipe_ignored)
        sigaction(SIGPIPE, &previous, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_ends[1] >= 0)
        close(pipe_ends[1]);
    if (terminal >= 0)
        close(terminal);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + KESTRANE_CALC);

    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    CalcRun run;
    run.out = ReadAll(out_path);
    run.err = ReadAll(err_path);
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    std::remove(in_path.c_str());
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return run;
}

bool LocaleInstalled(const char* name)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, previous.c_str());
    return installed;
}

} // namespace kestrane::test
