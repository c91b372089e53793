#pragma once
// Firmware files for the tests of both firmware readers (Quillon's update and
// Fwpatch): paths that are no firmware file to read (special files, files past
// the size bound), a bounded wait for a step that reads one, and the shipped
// stand-in firmware cut into records of other sizes and given in other orders.
#include "platform/ini/savefile.h"
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace firmware_files {

// ---- what no reader may read ------------------------------------------------------

struct Kind {
    const char* name;                             // the file kind, as the test names it
    std::string (*make)(const std::string& dir);  // makes it in dir; its path
    const char* refusal;                          // the refusal's text before "：" and the path
};

inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

inline std::string sparse_file(const std::string& path, unsigned long long size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (::ftruncate(fd, static_cast<off_t>(size)) != 0) std::perror("ftruncate");
        ::close(fd);
    }
    return path;
}

inline const Kind kKinds[] = {
    {"NamedPipeWithoutWriter",
     [](const std::string& dir) {
         const std::string path = dir + "fifo.srec";
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     "固件文件不是普通文件（是命名管道）"},
    {"DevZero", [](const std::string&) { return std::string("/dev/zero"); }, "固件文件不是普通文件（是设备）"},
    {"Folder",
     [](const std::string& dir) {
         std::filesystem::create_directory(dir + "folder.srec");
         return dir + "folder.srec";
     },
     "固件文件不是普通文件（是文件夹）"},
    // Files of zero bytes without a line end anywhere (sparse: they take no disk).
    {"OneByteOver16MiB", [](const std::string& dir) { return sparse_file(dir + "over.srec", (16ull << 20) + 1); },
     "固件文件过大（超过 16 MiB）"},
    {"NoLineEnd256MiB", [](const std::string& dir) { return sparse_file(dir + "256m.srec", 256ull << 20); },
     "固件文件过大（超过 16 MiB）"},
    // 4 GiB + 1 is 1 in 32 bits.
    {"NoLineEnd4GiBAndOneByte", [](const std::string& dir) { return sparse_file(dir + "4g.srec", (4ull << 30) + 1); },
     "固件文件过大（超过 16 MiB）"},
};

// Counts the reads of file chunks by the bounded file reader while it lives: a
// refusal before reading leaves it at 0.
class ReadCounter {
public:
    ReadCounter() {
        savefile::set_fault_hook([this](savefile::Step step) {
            if (step == savefile::Step::Read) ++reads;
            return 0;
        });
    }
    ~ReadCounter() { savefile::set_fault_hook(nullptr); }
    ReadCounter(const ReadCounter&) = delete;
    ReadCounter& operator=(const ReadCounter&) = delete;
    int reads = 0;
};

// Runs `step` on this thread, as the program runs it, while a watchdog waits for
// its return up to a deadline far above anything a refusal takes. True when it
// returned by then. Past the deadline the watchdog opens and closes the writing
// end of the named pipe `fifo` (when given), which lets a read that waits for a
// writer go on to its end.
inline bool returns_by_deadline(const std::function<void()>& step, const std::string& fifo = {}) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false, late = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        if (cv.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) return;
        late = true;
        lock.unlock();
        if (!fifo.empty()) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    });
    step();
    {
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_all();
    watchdog.join();
    return !late;
}

// ---- the stand-in re-cut ----------------------------------------------------------

inline int hex_byte(const std::string& s, size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16); }

// An S-record of the firmware files (4-byte addresses: S3, S7), with its CR LF.
inline std::string record(char type, uint32_t address, const std::vector<uint8_t>& data) {
    return testing_support::srecord(type, address, data) + "\r\n";
}

enum class Order { AsInTheFile, Reversed, OddThenEven };

// The S3 data of an S-record text, each byte at its address; its other lines are
// kept in `header` (the lines before the first S3 record) and `trailer` (after).
struct Image {
    std::map<uint32_t, uint8_t> bytes;
    std::string header, trailer;
};

inline Image image_of(const std::string& text) {
    Image image;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        start = end;
        if (line.rfind("S3", 0) != 0) {
            (image.bytes.empty() ? image.header : image.trailer) += line;
            continue;
        }
        const std::string body = line.substr(0, line.find_last_not_of("\r\n") + 1);
        const size_t count = static_cast<size_t>(hex_byte(body, 2));
        uint32_t address = 0;
        for (size_t k = 0; k < 4; ++k) address = address << 8 | static_cast<uint32_t>(hex_byte(body, 4 + 2 * k));
        for (size_t k = 0; k + 5 < count; ++k) image.bytes[address + static_cast<uint32_t>(k)] = static_cast<uint8_t>(hex_byte(body, 12 + 2 * k));
    }
    return image;
}

// The same bytes at the same addresses, in S3 records of `size` bytes (each
// stretch of consecutive addresses cut from its start), given in `order`, with
// the text's other lines around them as they were.
inline std::string recut(const std::string& text, size_t size, Order order) {
    const Image image = image_of(text);
    std::vector<std::string> records;
    uint32_t first = 0;
    std::vector<uint8_t> data;
    auto flush = [&] {
        if (!data.empty()) records.push_back(record('3', first, data));
        data.clear();
    };
    uint64_t next = ~0ull;
    for (const auto& [address, byte] : image.bytes) {
        if (address != next || data.size() == size) {
            flush();
            first = address;
        }
        data.push_back(byte);
        next = uint64_t{address} + 1;
    }
    flush();
    std::vector<std::string> ordered;
    switch (order) {
    case Order::AsInTheFile: ordered = records; break;
    case Order::Reversed: ordered.assign(records.rbegin(), records.rend()); break;
    case Order::OddThenEven:
        for (size_t parity : {1u, 0u})
            for (size_t i = parity; i < records.size(); i += 2) ordered.push_back(records[i]);
        break;
    }
    std::string out = image.header;
    for (const std::string& r : ordered) out += r;
    return out + image.trailer;
}

struct Cut {
    size_t size;
    Order order;
    const char* name;
};

inline void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

// Records of 12, 8, 5 and 1 bytes, each in two orders.
inline const Cut kCuts[] = {
    {12, Order::AsInTheFile, "12BytesInOrder"}, {12, Order::Reversed, "12BytesReversed"},
    {8, Order::AsInTheFile, "8BytesInOrder"},   {8, Order::OddThenEven, "8BytesOddThenEven"},
    {5, Order::Reversed, "5BytesReversed"},     {5, Order::OddThenEven, "5BytesOddThenEven"},
    {1, Order::AsInTheFile, "1ByteInOrder"},    {1, Order::Reversed, "1ByteReversed"},
};

// The stand-in firmware files shipped in Update/ beside the test programs.
inline std::vector<std::string> shipped_stand_ins(const std::string& bin_dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(bin_dir + "Update"))
        if (e.path().extension() == ".srec") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace firmware_files
