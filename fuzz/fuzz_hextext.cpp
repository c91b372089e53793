// The hex-text converters on arbitrary text, checked against their definition.
#include "core/hex_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool all_hex = ishex(text);
    int32_t h = strtohex(text);
    int32_t b = StrToBin(text);
    (void)b;
    // For hex digits alone (no NUL, no prefix), strtohex is the plain base-16 value.
    if (all_hex && text.find('\0') == std::string_view::npos && !(text.size() > 1 && text[1] == 'x')) {
        uint32_t v = 0;
        for (char c : text) v = v * 16u + static_cast<uint32_t>(chartohex(c));
        if (static_cast<int32_t>(v) != h) __builtin_trap();
    }
    for (char c : text) {
        int32_t d = chartohex(c);
        if (d < -48 || d > 0xFF) __builtin_trap();
    }
    return 0;
}
