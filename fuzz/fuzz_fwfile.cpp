// The firmware file reader of the programmer update on arbitrary text: a file it
// refuses says why; a file it takes holds at least one S3 record, every record
// with at most 48 data bytes that stay inside 32 bits, one line for each line of
// the file; its write frames carry all the records' data once, in file order,
// each frame whole records that continue one another, at most 48 bytes, never
// past the top of the address space, with a line count that never goes back.
#include "fuzz/fuzz_project.h"
#include "link/firmware_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratch_dir() + "fw.srec";
    fuzzing::put_file(path, text);

    const FirmwareFile file = read_firmware_file(path);
    if (!file.error.empty()) {
        if (file.error.find(path) == std::string::npos) __builtin_trap();
        return 0;
    }
    if (static_cast<int>(file.lines.size()) != GetFile_line(path)) __builtin_trap();
    // Every data byte with its address, in file order.
    std::vector<uint8_t> all;
    std::vector<uint64_t> address_of;
    bool any = false;
    for (const FirmwareLine& l : file.lines) {
        if (!l.is_data) continue;
        any = true;
        if (l.record.data.size() > 48 || !firmware_span_fits(l.record.address, l.record.data.size())) __builtin_trap();
        for (size_t i = 0; i < l.record.data.size(); ++i) {
            all.push_back(l.record.data[i]);
            address_of.push_back(uint64_t{l.record.address} + i);
        }
    }
    if (!any) __builtin_trap();

    const std::vector<IapWrite> frames = group_firmware(file);
    size_t offset = 0;
    int lines_read = 0;
    for (const IapWrite& w : frames) {
        if (w.data.size() > 48 || !firmware_span_fits(w.address, w.data.size())) __builtin_trap();
        if (w.lines_read < lines_read || w.lines_read > static_cast<int>(file.lines.size())) __builtin_trap();
        lines_read = w.lines_read;
        if (offset + w.data.size() > all.size()) __builtin_trap();
        for (size_t i = 0; i < w.data.size(); ++i, ++offset) {
            // The next bytes of the file, each where the frame writes it.
            if (w.data[i] != all[offset] || address_of[offset] != uint64_t{w.address} + i) __builtin_trap();
        }
    }
    if (offset != all.size()) __builtin_trap();
    return 0;
}
