// The options that every program of a sanitizer build starts with, so that a test, a program that a test runs and
// a program started by hand all report alike. A variable such as TSAN_OPTIONS still adds to them.

// The sanitizers look these up by their names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __asan_default_options() {
  return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

extern "C" const char* __lsan_default_options() { return "suppressions=" KUV_LEAK_SUPPRESSIONS; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

extern "C" const char* __tsan_default_options() {
  return "second_deadlock_stack=1:suppressions=" KUV_THREAD_SUPPRESSIONS;
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
