// WRT project reader on arbitrary text: a file it refuses (false or WrtError)
// leaves the working state exactly as it was; a file it takes selects a chip of
// the list with a two-character package.
#include "files/wrt_project.h"
#include "fuzz/fuzz_project.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& models = fuzzing::project_models();
    fuzzing::prepare_project(models[data[0] % models.size()]);
    ++data;
    --size;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static auto before = std::make_unique<WorkingState>();
    *before = ws();
    bool taken = false;
    try {
        taken = read_wrt_bytes(text, "fuzz.wrt");
    } catch (const WrtError& e) {
        if (std::string_view(e.what()).empty()) __builtin_trap();  // a refusal always says why
    }
    if (!taken && !fuzzing::same_state(ws(), *before)) __builtin_trap();
    if (taken && (!current_model() || ws().pin_message.size() != 2)) __builtin_trap();
    return 0;
}
