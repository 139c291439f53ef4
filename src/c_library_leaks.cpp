// Built into the sanitized programs only. glibc's newlocale keeps, for as long as
// the process lives, the list it makes of LOCPATH, which the tests set to find
// the locales they make; the leak detector is told that it is the C library's.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }
