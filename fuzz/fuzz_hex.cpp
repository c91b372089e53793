// Intel HEX readers of the three images on arbitrary text.
#include "files/image_files.h"
#include "fuzz/fuzz_common.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzing::prepare(data[0]);
    ++data;
    --size;
    const int32_t start = fuzzing::take16(data, size) - 0x100;
    const int32_t end = fuzzing::take16(data, size) * 2;  // windows may pass the end of the image
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Image before = ws().file_buf;
    FileResult r = imagefile::parse_hex(start, end, text, "fuzz.hex");
    if (!r.ok && ws().file_buf != before) __builtin_trap();
    const ProgramBytes& b = r.bytes;
    if (r.ok && (b.rom < 0 || b.rom > b.window || b.outside < 0 || b.mtp != 0)) __builtin_trap();
    // The image changed only in the ROM where the read counted ROM bytes, and
    // past it (its 15 bytes) only where it counted bytes outside, never to a
    // blank byte there (which gives nothing).
    if (r.ok)
        for (int64_t a = 0; a < int64_t(kImageSize); ++a) {
            const uint8_t now = ws().file_buf[size_t(a)];
            if (now == before[size_t(a)]) continue;
            const bool in_rom = a >= start && a <= end;
            if (in_rom ? b.rom == 0 : b.outside == 0) __builtin_trap();
            if (!in_rom && fuzzing::program_blank(a, now)) __builtin_trap();
        }
    // The EEPROM and boot-loader images have no program space: nothing is counted.
    for (const FileResult& side : {imagefile::parse_eeprom_hex(end, text, "fuzz.hex"),
                                   imagefile::parse_bootloadrom_hex(start, text, "fuzz.hex")})
        if (side.bytes.window != 0 || side.bytes.rom != 0 || side.bytes.outside != 0) __builtin_trap();
    return 0;
}
