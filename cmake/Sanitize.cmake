# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, so a
# memory fault or undefined behaviour anywhere the tests reach stops the test
# with a report instead of passing unseen. A float-to-integer conversion out
# of range is undefined too, though -fsanitize=undefined leaves it out.
option(KESTRANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(KESTRANE_SANITIZE)
  # -O1 with line tables only: the reports keep their files and lines, and the
  # instrumented build takes about half the time it takes at -O2 -g.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(KESTRANE_SANITIZER_FLAGS
      -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${KESTRANE_SANITIZER_FLAGS})
  add_link_options(${KESTRANE_SANITIZER_FLAGS})
endif()

# The fuzz build: clang only, its own build folder. The libraries get coverage
# instrumentation and both sanitizers; each fuzzer links libFuzzer's main.
option(KESTRANE_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(KESTRANE_FUZZ)
  set(KESTRANE_FUZZ_FLAGS
      -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${KESTRANE_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
