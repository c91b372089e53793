#include "platform/gbk/gbk.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace gbk {
namespace {

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string convert(std::string_view in, const char* to, const char* from, const char* replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    std::vector<char> buf(4 * in.size() + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    while (src_left > 0) {
        char* dst = buf.data();
        size_t dst_left = buf.size();
        size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buf.data(), dst - buf.data());
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: replace one input byte and go on.
            out += replacement;
            ++src;
            --src_left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string to_utf8(std::string_view s) {
    if (is_ascii(s)) return std::string(s);
    return convert(s, "UTF-8", "GBK", "\xEF\xBF\xBD");
}

std::string from_utf8(std::string_view s) {
    if (is_ascii(s)) return std::string(s);
    return convert(s, "GBK", "UTF-8", "?");
}

} // namespace gbk
