#pragma once
// Conversion between the Chinese ANSI code page (GBK) of files shared with the
// Windows program and the UTF-8 used inside the program.
#include <string>
#include <string_view>

namespace gbk {

// Bytes that are not valid GBK are replaced by U+FFFD.
std::string to_utf8(std::string_view gbk_bytes);
// Characters that GBK cannot hold become '?', one for each character whatever
// its length in UTF-8; so does each broken UTF-8 sequence.
std::string from_utf8(std::string_view utf8);

} // namespace gbk
