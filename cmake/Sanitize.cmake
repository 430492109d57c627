# -DBRIMFROST_SANITIZE=ON builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak checking, in its own build folder:
#   cmake -S . -B build-asan -G Ninja -DBRIMFROST_SANITIZE=ON && cmake --build build-asan -j6
# BRIMFROST_SANITIZER_LAUNCHER runs a test program with the sanitizer settings (empty without the
# option). A launcher rather than the tests' ENVIRONMENT: discovered tests get their properties
# written out one list element at a time, which splits an environment of several variables.
option(BRIMFROST_SANITIZE "Build with AddressSanitizer, UBSan and leak checking" OFF)

set(BRIMFROST_SANITIZER_LAUNCHER)
set(BRIMFROST_SANITIZER_JVM_LAUNCHER)
if(BRIMFROST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The tests' Java VM catches its own SIGSEGV (null checks, safepoints): the sanitizer must leave
  # that signal to it. Leaks of the VM itself are listed in the suppression file. Allocations
  # too large to make return null, as the code expects of malloc, instead of ending the test.
  set(BRIMFROST_SANITIZER_LAUNCHER "${CMAKE_COMMAND}" -E env
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:allocator_may_return_null=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/LeakSuppressions.txt:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  # A program whose process is the Java launcher (the desktop host) loads the sanitized library
  # into a program built without the runtimes: they are preloaded. Leak checking cannot follow the
  # VM's threads there, so such runs check memory errors and undefined behaviour only.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
    OUTPUT_VARIABLE ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(BRIMFROST_SANITIZER_JVM_PRELOAD "${asan_runtime} ${ubsan_runtime}")
  set(BRIMFROST_SANITIZER_JVM_ASAN_OPTIONS "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:allocator_may_return_null=1")
  set(BRIMFROST_SANITIZER_JVM_LAUNCHER "${CMAKE_COMMAND}" -E env
    "LD_PRELOAD=${BRIMFROST_SANITIZER_JVM_PRELOAD}" "ASAN_OPTIONS=${BRIMFROST_SANITIZER_JVM_ASAN_OPTIONS}"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  # Tools the build runs (the asset generator) are checked for memory errors but not for leaks:
  # what a short-lived build step leaves behind is no leak of the game.
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0")
endif()
