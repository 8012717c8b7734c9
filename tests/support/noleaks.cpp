// Test executables that open GL contexts: Mesa leaks on its own, so leak checking is off.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
