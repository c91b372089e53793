#pragma once
// A folder of this process's own in the temporary folder, for the files a
// benchmark writes: two runs on one machine at once never share a file. Made at
// the first call, removed with what it holds at exit.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace bench_support {

// The folder, ending in '/'.
inline const std::string& temp_folder() {
    // Never destroyed, so that the removal at exit still has the name.
    static const std::string* const dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror(("cannot make the folder " + pattern).c_str());
            std::abort();
        }
        auto* made = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(temp_folder(), ignored);
        });
        return made;
    }();
    return *dir;
}

} // namespace bench_support
