# The two kinds of test executable. Each takes its name and its sources; a new
# test file goes into the source list of the executable for its layer.
include_guard(GLOBAL)
include(GoogleTest)

# The CTest tests of a GoogleTest executable: one per case, named by its row,
# learnt when CTest runs, so building never runs a test binary. Under the
# sanitizers a process takes about a tenth of a second to start and to look
# for leaks at its end, twenty times a case's own work; there one run of the
# whole executable reaches the same code, and a report names its case.
#   kestrane_gtest_tests(reference_test ENVIRONMENT KESTRANE_REFERENCE_CASES=30000)
function(kestrane_gtest_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  if(KESTRANE_SANITIZE)
    # Longer than any other test there: started first.
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES COST 2000 ENVIRONMENT "${arg_ENVIRONMENT}")
  elseif(arg_ENVIRONMENT)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
  endif()
endfunction()

# GoogleTest for the Qt-free code. A row is named by its name alone, not by
# the dump of its parameter, so every line of the summary fits a terminal.
function(kestrane_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE kestrane_test_names GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM kestrane_test_names)
  kestrane_gtest_tests(${name})
endfunction()

# A window test target's files include their own moc output, so the file that
# moc's automation adds to the target holds nothing to compile. Loading the
# precompiled Qt header into it would cost about two seconds.
function(kestrane_empty_moc_file_without_pch target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The QTest window tests of one folder: one executable, so that the folder's
# classes share one link and one moc step. TESTS pairs each CTest name with the
# class it runs (the file <name>.cpp registers it with KESTRANE_WINDOW_TEST);
# SOURCES adds further files.
#   kestrane_window_tests(calculator_window_tests TESTS arbcalc_window_test ArbCalcWindowTest)
function(kestrane_window_tests executable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TESTS;SOURCES")
  set(names)
  set(classes)
  set(sources ${arg_SOURCES})
  while(arg_TESTS)
    list(POP_FRONT arg_TESTS name class)
    list(APPEND names ${name})
    list(APPEND classes ${class})
    list(APPEND sources ${name}.cpp)
  endwhile()
  add_executable(${executable} ${sources})
  set_target_properties(${executable} PROPERTIES AUTOMOC ON)
  target_link_libraries(${executable} PRIVATE kestrane_test_support kestrane_window_test_main)
  target_precompile_headers(${executable} REUSE_FROM kestrane_test_support)
  kestrane_empty_moc_file_without_pch(${executable})
  foreach(name class IN ZIP_LISTS names classes)
    add_test(NAME ${name} COMMAND ${executable} ${class})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()

# A Tools window's storm on more seeds than its own test runs (seeds 1 and 2
# under the test's name): one test a seed, each a seed of its own, named
# NAME_seed_N. Under the sanitizers every seed's storm runs longer, since
# there a storm hunts for what only runs of memory faults show.
#   kestrane_tool_storm_seeds(layhedge_storm_window_test calculator_window_tests LayHedgeStormWindowTest)
function(kestrane_tool_storm_seeds name executable class)
  set(length)
  if(KESTRANE_SANITIZE)
    set(length ";KESTRANE_STORM_ACTIONS=4000")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT KESTRANE_STORM_ACTIONS=4000)
  endif()
  foreach(seed 3 4 5 6)
    add_test(NAME ${name}_seed_${seed} COMMAND ${executable} ${class})
    set_tests_properties(${name}_seed_${seed} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;KESTRANE_STORM_FIRST_SEED=${seed};KESTRANE_STORM_SEEDS=1${length}")
  endforeach()
endfunction()
