// The firmware file reader of the programmer update on arbitrary text: a file it
// refuses says why; a file it takes holds at least one S3 record and an end
// record after the last one, every record
// with 1 to 48 data bytes that stay inside 32 bits, at its line, the lines of
// the file counted; its write frames carry all the records' data once, in file order,
// each frame whole records that continue one another, 1 to 48 bytes, never past
// the top of the address space, no byte written twice, with a line count that
// never goes back; it is marked a stand-in when its bytes, each at its address,
// hold the marker. Fwpatch's reader takes and refuses the same files, for the
// same fault on the same line, and writes the same bytes at the same addresses.
#include "fuzz/fuzz_project.h"
#include "fuzz/line_count.h"
#include "files/firmware_list.h"
#include "link/firmware_file.h"
#include "tools/fwpatch/srec_file.h"

#include <map>

namespace {

// Fwpatch's refusal as the update words it for the file at path.
std::string as_update_error(const std::string& fwpatch_error, const std::string& path) {
    const std::string mark = " 行：";
    if (fwpatch_error.rfind("第 ", 0) == 0) {
        const size_t at = fwpatch_error.find(mark);
        if (at == std::string::npos) __builtin_trap();
        return "固件文件" + fwpatch_error.substr(0, at) + " 行" + fwpatch_error.substr(at + mark.size()) + "：" + path;
    }
    return "固件" + fwpatch_error + "：" + path;
}

// Fwpatch's frames as data bytes at their addresses; traps on a frame without
// data, with more than 48 bytes or writing a byte twice.
std::map<uint64_t, uint8_t> fwpatch_bytes(const std::string& text, const std::string& path, const FirmwareFile& file) {
    fwpatch::SrecData d;
    std::string error;
    const bool took = fwpatch::parse_srec(text, d, error);
    if (took != file.error.empty()) __builtin_trap();
    std::map<uint64_t, uint8_t> bytes;
    if (!took) {
        if (as_update_error(error, path) != file.error) __builtin_trap();
        return bytes;
    }
    for (const auto& pf : fwpatch::pack_frames(d)) {
        const auto& f = pf.frame;
        if (f.size() < 9 || f.size() - 8 > kMaxFirmwareRecordData) __builtin_trap();
        const uint64_t address = uint64_t{f[3]} << 24 | uint64_t{f[4]} << 16 | uint64_t{f[5]} << 8 | f[6];
        for (size_t k = 7; k + 1 < f.size(); ++k)
            if (!bytes.emplace(address + (k - 7), f[k]).second) __builtin_trap();
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratch_dir() + "fw.srec";
    fuzzing::put_file(path, text);

    const FirmwareFile file = read_firmware_file(path);
    const std::map<uint64_t, uint8_t> by_fwpatch = fwpatch_bytes(text, path, file);
    if (!file.error.empty()) {
        if (file.error.find(path) == std::string::npos) __builtin_trap();
        return 0;
    }
    const int lines = fuzzing::lines_of(text);
    if (file.line_count != lines || GetFile_line(path) != lines) __builtin_trap();
    // Every data byte with its address, in file order.
    std::vector<uint8_t> all;
    std::vector<uint64_t> address_of;
    int last_line = 0;
    for (const FirmwareRecordAt& r : file.records) {
        if (r.size == 0 || r.size > 48 || !firmware_span_fits(r.address, r.size)) __builtin_trap();
        if (r.line <= last_line || r.line > file.line_count || r.offset != all.size()) __builtin_trap();
        last_line = r.line;
        for (size_t i = 0; i < r.size; ++i) {
            all.push_back(file.data.at(r.offset + i));
            address_of.push_back(uint64_t{r.address} + i);
        }
    }
    if (file.records.empty() || all.size() != file.data.size()) __builtin_trap();
    // An end record (S7, S8 or S9) stands after the line of the last data record.
    {
        size_t at = 0;
        int line = 0;
        bool ended = false;
        while (at < text.size() && !ended) {
            // Lines end at LF, CR LF or CR alone.
            size_t end = text.find_first_of("\r\n", at);
            if (end == std::string::npos) end = text.size();
            ++line;
            if (line > last_line) {
                const size_t first = text.find_first_not_of(" \t", at);
                ended = first != std::string::npos && first + 1 < end && text[first] == 'S' &&
                        (text[first + 1] == '7' || text[first + 1] == '8' || text[first + 1] == '9');
            }
            at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        if (!ended) __builtin_trap();
    }

    const std::vector<IapWrite> frames = group_firmware(file);
    size_t offset = 0;
    int lines_read = 0;
    std::map<uint64_t, uint8_t> by_update;
    for (const IapWrite& w : frames) {
        if (w.data.empty() || w.data.size() > 48 || !firmware_span_fits(w.address, w.data.size())) __builtin_trap();
        if (w.lines_read < lines_read || w.lines_read > file.line_count) __builtin_trap();
        lines_read = w.lines_read;
        if (offset + w.data.size() > all.size()) __builtin_trap();
        for (size_t i = 0; i < w.data.size(); ++i, ++offset) {
            // The next bytes of the file, each where the frame writes it.
            if (w.data[i] != all[offset] || address_of[offset] != uint64_t{w.address} + i) __builtin_trap();
            if (!by_update.emplace(uint64_t{w.address} + i, w.data[i]).second) __builtin_trap();
        }
    }
    if (offset != all.size()) __builtin_trap();
    if (by_update != by_fwpatch) __builtin_trap();
    // The stand-in mark: the marker in bytes at consecutive addresses.
    std::string stretch;
    bool marked = false;
    uint64_t next = 0;
    for (const auto& [address, byte] : by_update) {
        if (address != next) stretch.clear();
        stretch.push_back(static_cast<char>(byte));
        next = address + 1;
        marked |= stretch.size() >= kStandInMarker.size() &&
                  std::string_view(stretch).substr(stretch.size() - kStandInMarker.size()) == kStandInMarker;
    }
    if (marked != file.stand_in) __builtin_trap();
    return 0;
}
