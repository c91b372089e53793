#pragma once
// A folder of this process's own in the temporary folder, for the files a
// benchmark writes: two runs on one machine at once never share a file. Made by
// use_private_temp() (or at the first call of temp_folder()), removed with what
// it holds at exit, so that a run leaves nothing in the temporary folder.
//
// use_private_temp() also sends there what the program, Qt and the programs it
// starts would leave in the temporary folder themselves: TMPDIR names the
// private folder from then on, and Qt's runtime folder (XDG_RUNTIME_DIR, which Qt
// otherwise makes as <temporary folder>/runtime-<user>) is a folder in it unless
// the environment names one.
//
// A temporary folder that cannot be used (TMPDIR naming a folder that does not
// exist, say) ends the program with exit code 1 and a message that names it,
// before any benchmark runs.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace bench_support {

namespace temp_detail {

// The temporary folder as std::filesystem::temp_directory_path finds it: the
// first of TMPDIR, TMP, TEMP and TEMPDIR that is set, else /tmp; and the variable
// that named it (empty for /tmp).
struct TempRoot {
    std::string path, variable;
};

inline TempRoot temp_root() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* v = std::getenv(name); v && *v) return {v, name};
    return {"/tmp", {}};
}

[[noreturn]] inline void fail(const TempRoot& root, const std::string& reason) {
    std::fprintf(stderr, "%s: cannot use the temporary folder %s%s: %s\n", program_invocation_short_name,
                 root.path.c_str(), root.variable.empty() ? "" : (" (" + root.variable + ")").c_str(), reason.c_str());
    std::fflush(stderr);
    std::exit(1);
}

} // namespace temp_detail

// The folder, ending in '/'.
inline const std::string& temp_folder() {
    // Never destroyed, so that the removal at exit still has the name.
    static const std::string* const dir = [] {
        using namespace temp_detail;
        const TempRoot root = temp_root();
        std::error_code ec;
        if (!std::filesystem::is_directory(root.path, ec))
            fail(root, ec ? ec.message() : "not a folder");
        std::string pattern = (std::filesystem::path(root.path) / "quillon-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) fail(root, std::strerror(errno));
        auto* made = new std::string(pattern + "/");
        static const pid_t owner = ::getpid();
        std::atexit([] {
            // A child that was forked and exits the normal way leaves the folder
            // to the process that made it.
            if (::getpid() != owner) return;
            std::error_code ignored;
            std::filesystem::remove_all(temp_folder(), ignored);
        });
        return made;
    }();
    return *dir;
}

// The private folder made now, and named as the temporary folder of the program
// and of what it starts (see above). Call it before Qt or any thread starts.
inline void use_private_temp() {
    static bool done = false;  // the environment is set once, before any thread
    if (done) return;
    done = true;
    const std::string& dir = temp_folder();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); !runtime || !*runtime) {
        const std::string path = dir + "runtime";
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) temp_detail::fail({dir, {}}, std::strerror(errno));
        ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    }
    ::setenv("TMPDIR", dir.c_str(), 1);
}

} // namespace bench_support
