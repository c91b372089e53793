// About.txt on arbitrary bytes: the first `count` lines (at LF, one CR before it
// dropped) come back as UTF-8 of their GBK text, missing ones as empty text, and
// exactly `count` of them; a line among them longer than 1024 bytes refuses the
// file with a message that names it.
//
// Input: one byte for count (0 to 7), then the file's bytes.
#include "core/startup_files.h"
#include "fuzz/fuzz_project.h"
#include "platform/gbk/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int count = data[0] % 8;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = fuzzing::scratch_dir() + "About.txt";
    fuzzing::put_file(path, text);

    // The lines the reader should give.
    std::vector<std::string> want;
    bool too_long = false;
    size_t pos = 0;
    while (pos < text.size() && want.size() < static_cast<size_t>(count)) {
        const size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxAboutLine) too_long = true;
        want.push_back(gbk::to_utf8(line));
    }
    want.resize(static_cast<size_t>(count));

    std::vector<std::string> lines{"before"};
    std::string error;
    const bool ok = read_text_lines(path, count, lines, error);
    if (ok == too_long) __builtin_trap();
    if (!ok) {
        if (error.find("About.txt") == std::string::npos) __builtin_trap();
        return 0;
    }
    if (lines != want) __builtin_trap();
    return 0;
}
