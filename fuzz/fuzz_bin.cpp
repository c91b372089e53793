// Plain image reader, and the three writers read back by their readers: what is
// written must read back as the same image.
#include "files/image_files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzing::prepare(data[0]);
    ++data;
    --size;
    const int32_t start = fuzzing::take16(data, size) - 0x100;
    const int32_t end = start + fuzzing::take16(data, size) % 0x500 - 0x20;  // short ranges, some empty
    auto& s = ws();
    std::string_view content(reinterpret_cast<const char*>(data), size);
    imagefile::parse_bin(s.file_buf, static_cast<int64_t>(end) + 1, content);
    imagefile::parse_bin(s.file_eeprom_buf, start, content);

    const uint8_t blank = imagefile::program_blank_byte();
    const Image image = s.file_buf;
    const std::string hex = imagefile::format_hex(image, start, end, blank);
    const std::string s19 = imagefile::format_s19(image, start, end, blank);
    const std::string bin = imagefile::format_bin(image, start, end, blank);
    if (bin.size() > kImageSize) __builtin_trap();

    // Read both texts back over a blank image: inside the range every byte comes
    // back, and no record reaches past it.
    const int64_t lo = start < 0 ? 0 : start;
    const int64_t hi = end > 0xFFFF ? 0xFFFF : end;
    auto check = [&](const Image& back) {
        for (int64_t a = 0; a <= 0xFFFF; ++a) {
            const uint8_t got = back[static_cast<size_t>(a)], want = image[static_cast<size_t>(a)];
            if (a >= lo && a <= hi ? got != want : got != blank) __builtin_trap();
        }
    };
    // A byte model of the same blank byte.
    s.chip_message = slot(fuzzing::first_model([blank](const Chip& c) {
        return !c.files.word_records && c.files.zero_blank == (blank == 0x00);
    }));
    s.file_buf.fill(blank);
    if (!imagefile::parse_hex(0, 0xFFFF, hex, "fuzz.hex").ok) __builtin_trap();
    check(s.file_buf);
    s.file_buf.fill(blank);
    if (!imagefile::parse_s19(0, 0xFFFF, s19, "fuzz.s19").ok) __builtin_trap();
    check(s.file_buf);
    for (size_t i = 0; i < bin.size(); ++i)
        if (static_cast<uint8_t>(bin[i]) != image[i]) __builtin_trap();
    return 0;
}
