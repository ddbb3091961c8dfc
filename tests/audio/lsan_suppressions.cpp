// Leaks that are not ours, for builds with the leak sanitizer: SDL leaves
// libdbus's connection for the process to drop at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
