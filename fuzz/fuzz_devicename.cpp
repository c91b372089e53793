// The chip-name list device.name on arbitrary bytes: it loads exactly when its
// lines (at LF, one CR before it dropped, GBK read as UTF-8) are kModelCount
// distinct, non-empty names without control characters, each at most 255 bytes,
// empty lines after the last slot's aside; then the slots hold those names. A
// refused file says why and leaves every slot as it was.
#include "core/startup_files.h"
#include "fuzz/fuzz_project.h"
#include "platform/gbk/gbk.h"
#include "platform/msg/msg.h"

#include <set>

namespace {

constexpr size_t kSlots = static_cast<size_t>(kModelCount);

// What the file should give: the names, or nothing when it must be refused.
std::optional<std::vector<std::string>> expected_names(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size() && lines.size() < 1001) {
        const size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kMaxChipNameLine) return std::nullopt;
        lines.push_back(gbk::to_utf8(line));
    }
    while (lines.size() > kSlots && lines.back().empty()) lines.pop_back();
    if (lines.size() != kSlots) return std::nullopt;
    std::set<std::string> seen;
    for (const std::string& n : lines)
        if (n.empty() || msg::has_control(n) || !seen.insert(n).second) return std::nullopt;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::name_models_once();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratch_dir() + "device.name";
    fuzzing::put_file(path, text);
    for (int i = 0; i < kModelCount; ++i) ws().chip_names[static_cast<size_t>(i)] = std::string(kModelNames[i]);
    const auto before = ws().chip_names;

    std::string error;
    const bool loaded = load_device_names(path, error);
    const auto want = expected_names(text);
    if (loaded != want.has_value()) __builtin_trap();
    if (!loaded) {
        if (error.empty() || error.find("device.name") == std::string::npos) __builtin_trap();
        if (ws().chip_names != before) __builtin_trap();
        return 0;
    }
    for (size_t i = 0; i < kSlots; ++i)
        if (ws().chip_names[i] != (*want)[i]) __builtin_trap();
    return 0;
}
