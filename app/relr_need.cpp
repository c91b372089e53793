// The program's relative relocations are packed (DT_RELR). glibc's loader runs
// such a program only when it names the GLIBC_ABI_DT_RELR version of libc; newer
// linkers add that need themselves, lld 14 does not. A reference to the version's
// own symbol makes the link record it (and fails on a C library without it).
extern "C" const char GLIBC_ABI_DT_RELR;

[[gnu::used]] static const void* const relr_version_need = &GLIBC_ABI_DT_RELR;
