/*
 * Collects the test classes registered during static initialisation, then runs the chosen ones in
 * turn under one QApplication and adds up their failures for the exit status.
 */
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace kestrane::testing {
namespace {

std::vector<std::pair<std::string, MakeWindowTest>>& Registered()
{
    // Built on the first call, so registrations made by static initialisers in other source files
    // find it ready whatever order they run in.
    static std::vector<std::pair<std::string, MakeWindowTest>> classes;
    return classes;
}

} // namespace

bool RegisterWindowTest(const char* name, MakeWindowTest make)
{
    Registered().emplace_back(name, make);
    return true;
}

} // namespace kestrane::testing

int main(int argc, char* argv[])
{
    using kestrane::testing::Registered;
    // As QTEST_MAIN sets up a widget test.
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);

    const char* wanted = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    // QTest gets the program name and what follows the class name: `prog ArbCalcWindowTest -v2`
    // becomes `prog -v2`. Without a class name nothing is dropped.
    std::vector<char*> qtest_args{argv[0]};
    qtest_args.insert(qtest_args.end(), argv + (wanted ? 2 : 1), argv + argc);

    int failures = 0;
    bool found = false;
    for (const auto& [name, make] : Registered()) {
        if (wanted && name != wanted)
            continue;
        found = true;
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), static_cast<int>(qtest_args.size()), qtest_args.data());
    }
    if (wanted && !found) {
        std::fprintf(stderr, "%s: no test class %s; the classes are:\n", argv[0], wanted);
        for (const auto& entry : Registered())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    return failures;
}
