// SN8 import of arbitrary files for each model it serves (sn8_models()): the code
// it keeps is the file's first 4352 bytes with 0xFF for what a short file lacks;
// the project it writes opens in the WRT reader for the same chip, or, when the
// clock setting is refused, no project is written and the program area is blank.
#include "files/sn8_import.h"
#include "files/wrt_project.h"
#include "fuzz/fuzz_project.h"

#include <filesystem>

namespace {
// Every model that imports .SN8 files.
const std::vector<Model>& sn8_models() {
    static const std::vector<Model> models = [] {
        std::vector<Model> list;
        for (const Chip& c : chip_table())
            if (c.files.sn8 != Sn8Form::None) list.push_back(c.model);
        return list;
    }();
    return models;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& models = sn8_models();
    const Model model = models[data[0] % models.size()];
    fuzzing::prepare_project(model);
    ++data;
    --size;
    const std::string& dir = fuzzing::scratch_dir();
    const std::string file = dir + "in.SN8";
    fuzzing::put_file(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string project = sn8::project_name(file, dir);
    std::filesystem::remove(project);

    auto& s = ws();
    s.CodArr.fill(0x5A);  // an earlier import's bytes must not show through
    const FileResult r = load_sn8(file, dir);
    if (!r.ok) __builtin_trap();  // a readable file for a model it serves always imports
    for (size_t i = 0; i < kSn8Size; ++i)
        if (s.CodArr[i] != (i < size ? data[i] : 0xFF)) __builtin_trap();
    if (s.flag_1T) {
        if (std::filesystem::exists(project)) __builtin_trap();
        for (int32_t a = 0; a <= s.rom_addr_end + 15 && a < static_cast<int32_t>(kImageSize); ++a)
            if (s.file_buf[static_cast<size_t>(a)] != 0xFF) __builtin_trap();
        return 0;
    }
    const std::string text = fuzzing::get_file(project);
    bool opened = false;
    try {
        opened = read_wrt_bytes(text, project);
    } catch (const WrtError&) {
    }
    if (!opened || !chip_is(model)) __builtin_trap();
    return 0;
}
