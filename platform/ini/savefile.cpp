#include "platform/ini/savefile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <random>
#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savefile {
namespace {

FaultHook& fault_hook() {
    static FaultHook hook;
    return hook;
}

int injected(Step step) {
    const FaultHook& h = fault_hook();
    return h ? h(step) : 0;
}

void ignore_file_size_signal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The file that a save of path really replaces: path itself, or the end of the
// chain of symbolic links that starts at path (which need not exist yet).
std::string resolve_links(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char buf[PATH_MAX];
        ssize_t n = ::readlink(p.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return p;
        std::string target(buf, static_cast<size_t>(n));
        if (target.front() != '/') {
            const size_t slash = p.rfind('/');
            if (slash != std::string::npos) target = p.substr(0, slash + 1) + target;
        }
        p = target;
    }
    return p;  // a loop: the rename below fails or replaces the last link seen
}

std::string random_suffix() {
    static std::mt19937_64 gen{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 10; ++i) s += kChars[gen() % (sizeof kChars - 1)];
    return s;
}

bool folder_problem(int e) { return e == EACCES || e == EPERM || e == EROFS; }

// Writes all of data; false with errno set on failure.
bool write_all(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        if (int e = injected(Step::Write)) {
            errno = e;
            return false;
        }
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    return true;
}

constexpr size_t kSuffixLength = 10;

bool suffix_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// True when name is a temporary file of a save of base: "." base "." ten
// lower-case letters or digits ".tmp".
bool temporary_of(const std::string& name, const std::string& base) {
    const std::string head = "." + base + ".";
    const std::string tail = ".tmp";
    if (name.size() != head.size() + kSuffixLength + tail.size()) return false;
    if (name.compare(0, head.size(), head) != 0 || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(head.size()),
                       name.end() - static_cast<std::ptrdiff_t>(tail.size()), suffix_char);
}

// Removes what saves of base that never finished left in folder (a save that was
// killed, or lost its power): the regular files of the temporary pattern that no
// running save holds. A save holds a lock on its temporary file for as long as it
// runs, and the lock ends with the process.
void remove_stale_temporaries(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!temporary_of(name, base)) continue;
        const std::string path = folder + "/" + name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat now {};
            // Still the same file at that name: nothing replaced it meanwhile.
            if (::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
                ::unlink(path.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

SaveError::SaveError(Where where, std::string path, int error)
    : std::runtime_error((where == Where::Folder ? "Unable to write to folder " : "Unable to write to ") + path),
      where_(where), path_(std::move(path)), error_(error) {}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string SaveError::reason() const { return error_ ? std::strerror(error_) : std::string(); }

void set_fault_hook(FaultHook hook) { fault_hook() = std::move(hook); }

namespace {

// Reads a regular file: the whole of it up to max_size (a larger one is TooLarge),
// or with head_only its first max_size bytes.
ReadResult read_file(const std::string& path, size_t max_size, bool head_only) {
    ReadResult r;
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.error = errno;
        r.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        r.status = ReadStatus::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotAFile;
        r.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    } else if (!head_only && static_cast<unsigned long long>(st.st_size) > max_size) {
        r.status = ReadStatus::TooLarge;
        r.error = EFBIG;
    } else {
        r.size = static_cast<unsigned long long>(st.st_size);
        r.data.reserve(std::min<size_t>(static_cast<size_t>(st.st_size), max_size));
        char buf[65536];
        while (!(head_only && r.data.size() >= max_size)) {
            size_t want = sizeof buf;
            if (head_only) want = std::min(want, max_size - r.data.size());
            ssize_t n;
            if (int e = injected(Step::Read)) {
                errno = e;
                n = -1;
            } else {
                n = ::read(fd, buf, want);
            }
            if (n < 0) {
                if (errno == EINTR) continue;
                r.error = errno;
                r.status = ReadStatus::Failed;
                break;
            }
            if (n == 0) break;
            if (r.data.size() + static_cast<size_t>(n) > max_size) {  // grew while read
                r.status = ReadStatus::TooLarge;
                r.error = EFBIG;
                break;
            }
            r.data.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (r.status != ReadStatus::Ok) r.data.clear();
    return r;
}

} // namespace

ReadResult read(const std::string& path, size_t max_size) { return read_file(path, max_size, false); }

ReadResult read_head(const std::string& path, size_t n) { return read_file(path, n, true); }

void write(const std::string& path, std::string_view data) {
    ignore_file_size_signal();
    const std::string target = resolve_links(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) throw SaveError(SaveError::Where::File, path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // A file without any write permission is read-only, whoever runs the program.
    if (exists && (st.st_mode & 0222) == 0) throw SaveError(SaveError::Where::File, path, EACCES);

    const std::string folder = folder_of(target);
    const size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." + base + "." +
              random_suffix() + ".tmp";
        if (int e = injected(Step::Create)) {
            errno = e;
            break;
        }
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int e = errno;
        if (folder_problem(e)) throw SaveError(SaveError::Where::Folder, folder, e);
        throw SaveError(SaveError::Where::File, path, e);
    }
    // The lock tells a later save that this temporary file is in use; a second
    // descriptor keeps it until the rename is done.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    const int hold = ::dup(fd);
    struct Release {
        int fd;
        ~Release() {
            if (fd >= 0) ::close(fd);
        }
    } release{hold};

    auto give_up = [&](int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw SaveError(SaveError::Where::File, path, e);
    };
    if (exists) {
        (void)::fchmod(fd, st.st_mode & 07777);
        (void)::fchown(fd, st.st_uid, st.st_gid);  // allowed only to the owner's own group, or to root
    }
    if (!write_all(fd, data)) give_up(errno);
    if (int e = injected(Step::Sync)) give_up(e);
    if (::fsync(fd) != 0) give_up(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw SaveError(SaveError::Where::File, path, e);
    }
    int rename_error = injected(Step::Rename);
    if (rename_error == 0 && ::rename(tmp.c_str(), target.c_str()) != 0) rename_error = errno;
    if (rename_error != 0) {
        ::unlink(tmp.c_str());
        if (folder_problem(rename_error)) throw SaveError(SaveError::Where::Folder, folder, rename_error);
        throw SaveError(SaveError::Where::File, path, rename_error);
    }
    // The new name is on the disk too.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    remove_stale_temporaries(folder, base);
}

} // namespace savefile
