// S-record reader and the program end taken from its records, on arbitrary text.
#include "files/program_end.h"
#include "files/image_files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzing::prepare(data[0]);
    ++data;
    --size;
    const int32_t start = fuzzing::take16(data, size) - 0x100;  // windows may start below 0
    const int32_t end = fuzzing::take16(data, size);
    ws().rom_addr_end = end;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Image before = ws().file_buf;
    S1Spans records;
    FileResult r = imagefile::parse_s19(start, end, text, "fuzz.s19", nullptr, &records);
    if (!r.ok && ws().file_buf != before) __builtin_trap();  // a failed read must change nothing
    if (r.ok && (r.rom < 0 || r.rom > r.value || r.value > r.stored || r.wide < 0)) __builtin_trap();
    for (EndSource source : {EndSource::S19, EndSource::Wrt}) {
        const bool found = calc_s19_addr(records, source);
        if (found && records.empty()) __builtin_trap();
    }
    return 0;
}
