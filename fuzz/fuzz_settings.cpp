// The settings restore on arbitrary files, with the property of read, save, read:
// what a restore gives, the program's own save writes so that the next restore
// gives it again. The one text that the save does not write back as read is the
// device-ID start, which it writes as the current ID in hexadecimal; and a byte
// that is not GBK reads as U+FFFD, which the save can only write as '?'. From the
// first save on the file is settled: a second save writes the same file and the
// restore after it gives the same state.
//
// Input: one byte choosing the restore (chip from the file, or the selected
// chip, the model chosen by the byte), then the file's bytes.
#include "core/settings.h"
#include "fuzz/fuzz_project.h"

namespace {

template <class T>
void look_for_replacement(const T& field, bool& found) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if constexpr (std::is_same_v<T, std::string>) {
        if (field.find(kReplacement) != std::string::npos) found = true;
    } else if constexpr (requires { typename T::value_type; }) {
        if constexpr (std::is_same_v<typename T::value_type, std::string>)
            for (const std::string& t : field)
                if (t.find(kReplacement) != std::string::npos) found = true;
    }
}

// True when a text of the state holds U+FFFD, the reading of a byte that is not GBK.
bool holds_replacement(const WorkingState& s) {
    bool found = false;
    std::apply([&found](const auto&... f) { (look_for_replacement(f, found), ...); }, fuzzing::fields(s));
    return found;
}

// The state of a restore from the settings file, starting from start.
void restore_from(const WorkingState& start, bool first_show) {
    ws() = start;
    Update_CM.reset();
    read_Update_CM(first_show);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool first_show = (data[0] & 1) != 0;
    const Model model = static_cast<Model>((data[0] >> 1) % kModelCount);
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);

    fuzzing::prepare_project(model);
    const std::string& dir = fuzzing::scratch_dir();
    ws().file_path = dir;
    const std::string path = dir + "Udate_CM.ini";
    fuzzing::put_file(path, content);
    static WorkingState start;  // large: kept out of the stack
    start = ws();

    restore_from(start, first_show);
    static WorkingState first;
    first = ws();
    write_Update_CM();
    const std::string saved = fuzzing::get_file(path);
    restore_from(start, first_show);
    static WorkingState second;
    second = ws();

    // What the first restore gave comes back, but for the ID start text.
    if (!holds_replacement(first)) {
        static WorkingState expected;
        expected = first;
        expected.id_start_text = second.id_start_text;
        if (!fuzzing::same_state(expected, second)) __builtin_trap();
    }

    // Settled after the first save.
    write_Update_CM();
    if (fuzzing::get_file(path) != saved) __builtin_trap();
    restore_from(start, first_show);
    if (!fuzzing::same_state(ws(), second)) __builtin_trap();
    if (fuzzing::names_in(dir) != std::vector<std::string>{"Udate_CM.ini"}) __builtin_trap();
    return 0;
}
