#pragma once
// Password test of the customer-specific chip's lock. The password is never kept
// in clear: the settings file may hold a salted SHA-256 record under
// [ENCRYPTION] PASSWORD_HASH ("<salt hex>:<hash hex>"); without one, the record of
// the built-in password applies.
#include <string>

namespace lock {

inline constexpr const char* kSection = "ENCRYPTION";
inline constexpr const char* kKey = "PASSWORD_HASH";

// Record of password with the given salt (hex text), as stored in the settings file.
std::string make_record(const std::string& password, const std::string& salt_hex);
// The record in force: the settings file's, or the default. Throws ini::ReadError
// when the settings file exists but cannot be read.
std::string password_record();
const std::string& default_record();
// Whole-text, case-sensitive comparison through the record; nothing is trimmed.
// A settings file that cannot be read is reported in an error box and no
// password matches.
bool password_matches(const std::string& typed);

// Reads one key of the settings file Udate_CM.ini in the program's folder through
// the settings reader (ini::IniFile: its size bound, names compared without regard
// to case, the value trimmed). Empty when absent; throws ini::ReadError when the
// file exists but cannot be read.
std::string read_setting(const std::string& section, const std::string& key);

} // namespace lock
