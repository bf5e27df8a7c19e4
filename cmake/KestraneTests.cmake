# The two kinds of test executable. Each takes its name and its sources; a new
# test file goes into the source list of the executable for its layer.

# GoogleTest for the Qt-free code. CTest learns the test names when it runs,
# so building never runs a test binary. A row is named by its name alone, not
# by the dump of its parameter, so every line of the summary fits a terminal.
function(kestrane_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE kestrane_test_names GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM kestrane_test_names)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

# A QTest window test: one test class, linked with the windows and the test
# support, run offscreen. The window tests of one folder share one
# precompiled header of the Qt headers, built with the folder's first test:
# QtTest's macros name the folder, so one header cannot serve two folders.
function(kestrane_window_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE kestrane_test_support)
  get_directory_property(pch_owner KESTRANE_WINDOW_TEST_PCH)
  if(pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <QtTest> <QtWidgets>)
    set_directory_properties(PROPERTIES KESTRANE_WINDOW_TEST_PCH ${name})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
