#pragma once
// The window test classes of one folder share one executable: each class
// registers itself by name, and the executable's main runs the class that its
// first argument names (CTest gives every class a test of its own), or every
// class when none is named. The arguments after the name are QTest's.
//   calculator_window_tests ArbCalcWindowTest -v2   one class, verbose
//   calculator_window_tests                         every class

#include <QObject>

#include <memory>

namespace kestrane::testing {

using MakeWindowTest = std::unique_ptr<QObject> (*)();

// Adds a test class to the executable's list; the result initialises a static.
bool RegisterWindowTest(const char* name, MakeWindowTest make);

} // namespace kestrane::testing

// Where a single-class test would write QTEST_MAIN(TestClass).
#define KESTRANE_WINDOW_TEST(TestClass)                                                            \
    static const bool kestraneRegistered##TestClass = kestrane::testing::RegisterWindowTest(     \
        #TestClass, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); });
