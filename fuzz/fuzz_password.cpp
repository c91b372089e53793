// The password check's read of its record from the settings file, on arbitrary
// files: it is the settings reader's value of [ENCRYPTION] PASSWORD_HASH, trimmed
// as that reader trims, and reads the same after the program's own save of the
// settings; the record in force is that value in lower case when it holds a ':',
// else the built-in one. A file beyond the reader's bound is an error, never read
// in part.
//
// Input: one byte (0xFF: the file is made larger than the reader takes), then the
// file's bytes.
#include "catalogue/password_check.h"
#include "core/settings.h"
#include "fuzz/fuzz_project.h"
#include "platform/ini/ini.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool oversize = data[0] == 0xFF;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzing::prepare_project(Model::QX4589);
    const std::string& dir = fuzzing::scratch_dir();
    ws().file_path = dir;
    const std::string path = dir + "Udate_CM.ini";
    fuzzing::put_file(path, content);

    if (oversize) {
        std::filesystem::resize_file(path, (16u << 20) + 1);
        try {
            (void)lock::read_setting(lock::kSection, lock::kKey);
        } catch (const ini::ReadError&) {
            return 0;
        }
        __builtin_trap();
    }

    const std::string value = lock::read_setting(lock::kSection, lock::kKey);
    if (value != ini::IniFile(path).ReadString(lock::kSection, lock::kKey, "")) __builtin_trap();
    if (!value.empty()) {
        const char first = value.front(), last = value.back();
        if (first == ' ' || first == '\t' || last == ' ' || last == '\t' || last == '\r') __builtin_trap();
    }
    if (value.find('\n') != std::string::npos) __builtin_trap();

    const std::string record = lock::password_record();
    if (value.find(':') == std::string::npos) {
        if (record != lock::default_record()) __builtin_trap();
    } else {
        if (record.size() != value.size()) __builtin_trap();
        for (size_t i = 0; i < value.size(); ++i) {
            const char v = value[i];
            const char want = v >= 'A' && v <= 'Z' ? static_cast<char>(v - 'A' + 'a') : v;
            if (record[i] != want) __builtin_trap();
        }
    }

    // The program's own save of the settings changes nothing in the record.
    write_Update_CM();
    if (lock::read_setting(lock::kSection, lock::kKey) != value) __builtin_trap();
    return 0;
}
