/*
 * Turns an encoded option byte k into the derived bytes that 8051-type words keep beside it: a
 * complement in k + 1, a level with its complement in the high nibble, or a group of four. Each
 * rule also comes as a Step that captures k by value for a StepField, so it reads byte k when that
 * step runs in the field order. The rest builds choice lists and list texts for these dialogs.
 */
#include "dialogs/frame/bytes_8051.h"

namespace optdlg::b8051 {

void complement(std::array<uint8_t, 64>& option, int k) {
    option[static_cast<size_t>(k + 1)] = static_cast<uint8_t>(~option[static_cast<size_t>(k)]);
}

void protect(std::array<uint8_t, 64>& option, int k) {
    uint8_t& b = option[static_cast<size_t>(k)];
    // Worked example: b = 0x02 gives ~b = 0xFD, masked 0x0D, shifted 0xD0, so b becomes 0xD2; the
    // low nibble (the level) is kept whatever the old high nibble held.
    b = static_cast<uint8_t>((((~b) & 0x0F) << 4) | (b & 0x0F));
}

void repeat(std::array<uint8_t, 64>& option, int k) {
    // With v = 0x5A the group becomes 5A A5 A5 5A; k + 3 must stay below 64.
    const uint8_t v = option[static_cast<size_t>(k)];
    option[static_cast<size_t>(k + 1)] = static_cast<uint8_t>(~v);
    option[static_cast<size_t>(k + 2)] = static_cast<uint8_t>(~v);
    option[static_cast<size_t>(k + 3)] = v;
}

Step complement_of(int k) {
    // Byte k is read when the step runs, so the step must come after the fields that write byte k.
    return [k](EncodeContext& c) { complement(c.option, k); };
}
Step protect_of(int k) {
    return [k](EncodeContext& c) { protect(c.option, k); };
}
Step repeat_of(int k) {
    return [k](EncodeContext& c) { repeat(c.option, k); };
}
Step clear_of(int k, uint8_t mask) {
    return [k, mask](EncodeContext& c) { c.option[static_cast<size_t>(k)] &= static_cast<uint8_t>(~mask); };
}

std::vector<Choice> choices(int byte, int hi, int lo, std::vector<int> values, std::vector<std::string> texts) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i)
        out.push_back({i < texts.size() ? texts[i] : std::to_string(i + 1), {bits(byte, hi, lo, values[i])}});
    return out;
}

QStringList protection_items(int n) {
    const QString p = QStringLiteral("第%1分区加密块").arg(n);
    return {p + QStringLiteral("不加密"), p + QStringLiteral("一级加密"), p + QStringLiteral("二级加密")};
}

QString block_caption(int n) {
    // Built by concatenation: a placeholder followed by digits ("%1" then "000")
    // would be read as a larger placeholder number.
    const QString d = QString::number(n);
    return QStringLiteral("用户程序区") + d + QStringLiteral("000～") + d + QStringLiteral("FFFH操作权限控制：");
}

std::vector<Choice> protection_choices(int k, int level_two) {
    std::vector<Choice> out;
    const int levels[] = {0, 1, level_two};
    for (int i = 0; i < 3; ++i)
        out.push_back({std::to_string(i + 1), {bits(k, 1, 0, levels[i]), bits(k, 3, 2, 0)}});
    return out;
}

} // namespace optdlg::b8051
