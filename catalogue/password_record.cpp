#include "catalogue/password_check.h"

#include "core/settings.h"

namespace lock {

const std::string& default_record() {
    // Salted SHA-256 of the built-in password.
    static const std::string record =
        "5a1c0e93b47d2f68a0c3e5179b2d4f86:36b8aaac493d3a627ab2e7bc767e0c5f331827dfdbb5993e26099f35c3f76cca";
    return record;
}

std::string read_setting(const std::string& section, const std::string& key) {
    // The settings file's own reader, with its size bound and its reading of names
    // and values; a private object, so that the settings object stays as bound.
    const ini::IniFile file(settings_path());
    return file.ReadString(section, key, "");
}

std::string password_record() {
    std::string r = read_setting(kSection, kKey);
    // A record is hexadecimal text: its letters are compared in lower case.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r.find(':') == std::string::npos ? default_record() : r;
}

} // namespace lock
