// S-record reader and the program end taken from its records, on arbitrary text.
#include "files/program_end.h"
#include "files/image_files.h"
#include "fuzz/fuzz_common.h"

#include <cstdint>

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
    const ProgramBytes& b = r.bytes;
    if (r.ok && (b.rom < 0 || b.rom > b.window || b.mtp < 0 || b.outside < 0 || b.wide_records < 0)) __builtin_trap();
    const auto m = current_model();
    if (r.ok && m && !imagefile::is_word_model(*m)) {
        // A byte model places every data byte of a record or none: each lies in
        // the ROM, in the MTP area or outside both (a blank byte outside giving
        // nothing), and the image changed only there (where the read's ROM and
        // MTP counts allow it), never to a blank byte outside both.
        const bool mtp = chip(*m).memory.has_mtp_area();
        int64_t given = 0;
        for (const S1Span& span : records) given += span.count - 3;
        // The blank bytes outside both give nothing; every other byte counts once.
        int64_t passed = 0;
        imagefile::SrecWalk walk(text);
        imagefile::SRecord rec;
        while (walk.next_s1(rec)) {
            const int64_t a = rec.address;
            const bool main_win = a >= start && a <= int64_t(end) + 15;
            const bool mtp_win = !main_win && mtp && a >= 0x8000 && a <= 0x87FF + 15;
            for (int i = 0; i < rec.data_len; ++i) {
                const int64_t at = a + i;
                const bool in_space = main_win ? at >= start && at <= end : mtp_win && at >= 0x8000 && at <= 0x87FF;
                if (!in_space && fuzzing::program_blank(at, rec.data[i])) ++passed;
            }
        }
        if (given != int64_t(b.rom) + b.mtp + b.outside + passed) __builtin_trap();
        for (int64_t a = 0; a < int64_t(kImageSize); ++a) {
            const uint8_t now = ws().file_buf[size_t(a)];
            if (now == before[size_t(a)]) continue;
            const bool in_rom = a >= start && a <= end, in_mtp = mtp && a >= 0x8000 && a <= 0x87FF;
            if (in_rom ? b.rom == 0 : in_mtp ? b.mtp == 0 : b.outside == 0) __builtin_trap();
            if (!in_rom && !in_mtp && fuzzing::program_blank(a, now)) __builtin_trap();
        }
    }
    for (EndSource source : {EndSource::S19, EndSource::Wrt}) {
        const bool found = calc_s19_addr(records, source);
        if (found && records.empty()) __builtin_trap();
    }
    return 0;
}
