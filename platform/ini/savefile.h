#pragma once
// Whole-file reads and saves that never lose what was there.
//
// A save writes a new temporary file beside the target (a unique name, created
// with O_CREAT|O_EXCL|O_NOFOLLOW, so nothing planted there can redirect it),
// writes it whole, flushes it to the disk and only then renames it over the
// target. On any failure the temporary file is removed and the target is as it
// was. A target that is a symbolic link is written through: the link stays and
// the file it points to is replaced. An existing file keeps its permission bits,
// and a file without any write permission is read-only and is not replaced.
// SIGXFSZ is ignored, so a file-size limit makes a write fail instead of ending
// the program. The temporary file is named "." + the target's name + "." + ten
// lower-case letters or digits + ".tmp"; after a save, files of that pattern that
// an earlier save of the same target left beside it (killed before its rename)
// are removed, unless a running save still holds them.
//
// A read takes a regular file whole; a folder, a device or a file that is larger
// than the caller allows is refused rather than read in part.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace savefile {

enum class ReadStatus {
    Ok,
    Missing,   // no such file
    NotAFile,  // a folder, a device, a pipe
    TooLarge,  // larger than the caller's limit
    Failed,    // cannot be opened or read (error holds errno)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string data;
    unsigned long long size = 0;  // the size of the file
    int error = 0;
    explicit operator bool() const { return status == ReadStatus::Ok; }
};

inline constexpr size_t kNoLimit = static_cast<size_t>(-1);

ReadResult read(const std::string& path, size_t max_size = kNoLimit);
// The first n bytes of a regular file (all of a shorter one) and its size.
ReadResult read_head(const std::string& path, size_t n);

// Why a save failed: the file itself, or the folder in which the temporary file
// has to be made (read-only folder, no permission).
class SaveError : public std::runtime_error {
public:
    enum class Where { File, Folder };
    SaveError(Where where, std::string path, int error);
    Where where() const { return where_; }
    // The file or the folder that could not be written.
    const std::string& path() const { return path_; }
    int error() const { return error_; }
    // The system's text for error(), empty when there is none.
    std::string reason() const;

private:
    Where where_;
    std::string path_;
    int error_;
};

// Replaces the file at path with data as described above; throws SaveError, whose
// what() is "Unable to write to <file>" or "Unable to write to folder <folder>".
void write(const std::string& path, std::string_view data);

// The folder part of a path (without a trailing '/'); "." for a bare name.
std::string folder_of(const std::string& path);

// ---- fault injection for tests
enum class Step { Read, Create, Write, Sync, Rename };
// When set, the hook is asked before each read of a chunk of a file and before
// each step of a save, and fails that step with the errno it returns (0 lets the
// step run). Pass nullptr to remove it.
using FaultHook = std::function<int(Step)>;
void set_fault_hook(FaultHook hook);

} // namespace savefile
