// .ENWRT open on arbitrary files: the file's own text, or a clear project text
// enciphered with the built-in key (so that the deciphered side is reached too).
// A file that is refused leaves the working state exactly as it was.
#include "files/enwrt.h"
#include "fuzz/fuzz_project.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    const auto& models = fuzzing::project_models();
    fuzzing::prepare_project(models[(mode >> 1) % models.size()]);
    ++data;
    --size;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string content = (mode & 1) ? enwrt_encode(input, kEnwrtDefaultKey) : std::string(input);
    static auto before = std::make_unique<WorkingState>();
    *before = ws();
    if (!open_enwrt_text(content, "fuzz.ENWRT") && !fuzzing::same_state(ws(), *before)) __builtin_trap();
    return 0;
}
