/*
 * Builds the QX65P2865 option page from page-slot controls, three calibration edits and two
 * bad-point address/data pairs. The calibration writers AND their values into the option bytes.
 * The chip compatibility radios encode three modes in two bits held in different bytes. No slot
 * keeps the bad-point edits: they are reset to 3FFF on each show, and bad_point() parses and
 * stores them at encode.
 */
#include "dialogs/lockpage/qx65p2865_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P2865* frmCfgQX65P2865 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

namespace {

// A bad-point word: hexadecimal digits without prefix, 0 to 0x3FFF, stored low byte
// first into two option bytes. Text that is no number, or a value out of range,
// ends the OK at this edit.
void bad_point(QLineEdit* edit, int byte, const char* range_text, EncodeContext& ctx) {
    // Returning first means only the first failing edit takes focus and reports. Later edits leave
    // their bytes untouched.
    if (!ctx.checks.ok()) return;  // an earlier edit ended the OK
    const std::string text = edit->text().toStdString();
    uint32_t v = 0;
    // Empty text, and text longer than eight digits, is not a number. With at most eight hex
    // digits, v stays within 32 bits and the accumulation cannot wrap.
    bool number = !text.empty() && text.size() <= 8;
    for (char ch : text) {
        const int d = (ch >= '0' && ch <= '9') ? ch - '0'
                      : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                      : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                 : -1;
        // Any character outside 0-9, a-f and A-F marks the text as no number, including a typed 0x
        // prefix or a space. The loop still runs to the end.
        if (d < 0) number = false;
        else v = v * 16 + static_cast<uint32_t>(d);
    }
    if (!number) {
        edit->setFocus();
        ctx.checks.error("'0x" + text + "' is not a valid integer value");
        return;
    }
    if (v > 0x3FFF) {
        edit->setFocus();
        ctx.checks.report(MessageKind::Range, range_text);
        return;
    }
    // Low byte first: 1A3 stores 0xA3 at the given byte and 0x01 at the next.
    ctx.option[static_cast<size_t>(byte)] = static_cast<uint8_t>(v & 0xFF);
    ctx.option[static_cast<size_t>(byte + 1)] = static_cast<uint8_t>(v >> 8);
}

} // namespace

TfrmCfgQX65P2865::TfrmCfgQX65P2865() : LateLockDialog("TfrmCfgQX65P2865", Model::QX65P2865) {
    auto* cal = group(QStringLiteral("校准"));
    // The writer keeps v's low five bits and writes them into byte 0 bits 4..0 in And mode. 1F is
    // the edit's default text.
    trimEdit(cal, "LDO", QStringLiteral("HIRC的LDO校准位:"), QStringLiteral("1F"), page_slot(0),
             [](std::array<uint8_t, 64>& o, uint32_t v) { write_bits(o, bits(0, 4, 0, static_cast<int>(v & 0x1F)), WriteMode::And); });
    bitPair(QStringLiteral("驱动管开关速率选择"), page_slot(1), "ISEL_0", "ISEL_1", QStringLiteral("0:350ns"),
            QStringLiteral("1:500ns（上电1）"), 0, 5);
    bitPair(QStringLiteral("驱动能力选择"), page_slot(2), "DRVSEL_0", "DRVSEL_1", QStringLiteral("0：375mA"),
            QStringLiteral("1：500mA（上电1）"), 0, 6);
    // Slot "1" clears both byte 2 bit 0 and byte 6 bit 1. Slot "2" sets only byte 2 bit 0, and
    // slot "3" sets only byte 6 bit 1.
    radios(group(QStringLiteral("芯片兼容选择")), page_slot(3), {"rbMCU0", "rbMCU1", "rbMCU2"},
           {QStringLiteral("兼容义隆"), QStringLiteral("兼容菲林"), QStringLiteral("Torvano模式")},
           {{"1", {bit(2, 0, 0), bit(6, 1, 0)}}, {"2", {bit(2, 0, 1), bit(6, 1, 0)}}, {"3", {bit(2, 0, 0), bit(6, 1, 1)}}});
    bitPair(QStringLiteral("内部RC振荡器频率选择"), page_slot(4), "FOSC_0", "FOSC_1", QStringLiteral("0：2MHz"),
            QStringLiteral("1：1MHz"), 2, 1);
    bitPair(QStringLiteral("上电等待时间选择"), page_slot(5), "PWRT_0", "PWRT_1", QStringLiteral("0：PWRT=140us"),
            QStringLiteral("1：PWRT=16ms"), 2, 2);
    bitPair(QStringLiteral("加密设置"), page_slot(6), "ENCR_0", "ENCR_1", QStringLiteral("程序加密"),
            QStringLiteral("程序不加密"), 2, 3);
    // 11-bit oscillator calibration: bits 7..0 in CO4, bits 10..8 in CO5 bits 2..0.
    trimEdit(cal, "OSCCAL", QStringLiteral("OSCCAL"), QStringLiteral("7FF"), page_slot(7),
             [](std::array<uint8_t, 64>& o, uint32_t v) {
                 // ANDing means byte 4 can only lose set bits. Example: 500 ANDs 0x00 into byte 4,
                 // clearing it.
                 o[4] &= static_cast<uint8_t>(v & 0xFF);
                 write_bits(o, bits(5, 2, 0, static_cast<int>((v >> 8) & 7)), WriteMode::And);
             });
    trimEdit(cal, "VDTSTB", QStringLiteral("VDTSTB"), QStringLiteral("1"), page_slot(8),
             [](std::array<uint8_t, 64>& o, uint32_t v) { write_bits(o, bit(5, 3, static_cast<int>(v & 1)), WriteMode::And); });
    bitPair(QStringLiteral("RDPORT"), page_slot(9), "RDPORT_0", "RDPORT_1", QStringLiteral("IO作输出口时,从寄存器读"),
            QStringLiteral("IO作输出口时,从端口读"), 6, 0);

    auto* bad = group(QStringLiteral("坏点"), nullptr);
    const char* names[] = {"ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1"};
    const char* ranges[] = {"坏点地址超出范围：0000----3FFFH", "坏点数据超出范围：0000----3FFFH"};
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < 4; ++i) {
        const bool addr = i % 2 == 0;
        // Only the first address edit and the first data edit get a range label.
        if (i < 2) label(bad, addr ? QStringLiteral("坏点地址范围：0000----3FFFH") : QStringLiteral("坏点数据范围：0000----3FFFH"));
        QLineEdit* e = hexEdit(bad, names[i], addr ? QStringLiteral("坏点地址：") : QStringLiteral("坏点数据："));
        edits.push_back(e);
    }
    // No slot keeps the bad-point words: every show starts them at 3FFF.
    add<StepField>([edits] { for (QLineEdit* e : edits) e->setText(QStringLiteral("3FFF")); }, nullptr);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = edits[static_cast<size_t>(i)];
        const char* range = ranges[i % 2];
        // The four words go to bytes 14-15, 16-17, 18-19 and 20-21, in the order ERADDR0, ERDAT0,
        // ERADDR1, ERDAT1. Even i take the address range text.
        const int byte = 14 + 2 * i;
        add<StepField>(nullptr, [e, byte, range](EncodeContext& ctx) { bad_point(e, byte, range, ctx); });
    }
    // Assigned, not appended, so these four entries replace whatever fixed_ held before.
    fixed_ = {{1, 0x25}, {3, 0x1F}, {5, 0x1F}, {7, 0x1F}};
    buttons("OK", "btncancle");
}
