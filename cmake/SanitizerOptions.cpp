// Sanitizer settings built into every program of a sanitized build (tests and tools alike), so that
// running one by hand behaves as it does under ctest. ASAN_OPTIONS and UBSAN_OPTIONS in the environment
// still win.

extern "C" {

// Leaks fail a test; so do uses of a stack frame that has returned, which a coroutine that
// outlives its caller would otherwise hide.
const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The software GL driver and the desktop session libraries keep memory of their own until the process
// ends; that is not ours to free.
const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libdbus-1.so\nleak:libX11.so\n"; }
}
