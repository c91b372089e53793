/*
 * Form1198 builds the option form shared by QX1198, QX1144 and QX1170, with a flag choosing
 * whether the LVR list ends in an off item. Lists and radio groups each read a lock or page slot
 * and write bit fields of bytes 0 to 6, and the watchdog period is split across bytes 2 and 3. The
 * crystal trim edit is the one field with its own fill and encode steps, and it stores its text in
 * lock_message[10]. fixed_ masks the odd bytes 1 to 15, and checks warns when a fast divider meets
 * a low LVR, with rules that depend on the flag.
 */
#include "dialogs/lockpage/qx1198_dialog.h"

#include "core/hex_text.h"

#include <QGroupBox>
#include <algorithm>

TfrmCfgQX1198* frmCfgQX1198 = nullptr;

namespace optdlg {

using namespace lockpage;

Form1198::Form1198(const char* class_name, Model model, bool lvr_off_item)
    : LockPageDialog(class_name, model), lvr_off_item_(lvr_off_item) {
    auto* lists = group(QString());
    // The ROM mode and watchdog lists fall back to their third item, on show and on OK.
    Page = list(lists, "Page",
                {QStringLiteral("4K容量OTP模式"), QStringLiteral("2K容量MTP模式，第1次烧录"),
                 QStringLiteral("2K容量MTP模式，第2次烧录")},
                QStringLiteral("ROM烧录模式设置"));
    // The three items write 5, 3 and 2 into bits 2..0 of byte 0.
    add<ListField>(lock_slot(0), Page, numbered(0, 2, 0, {5, 3, 2}), 2, 2);
    WDT = list(lists, "WDT",
               {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在低功耗模式下关闭"), QStringLiteral("WDT始终开启")},
               QStringLiteral("WDT模式设置"));
    // The values skip 2: the items write 0, 1 and 3 into bits 1..0 of byte 2, which RSTEN, LVRSLP
    // and VLVRS share at bits 2, 3 and 6..4.
    add<ListField>(lock_slot(3), WDT, numbered(2, 1, 0, {0, 1, 3}), 2, 2);
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(4), {"RSTEN_0", "RSTEN_1"},
           {QStringLiteral("P30为输入/输出脚"), QStringLiteral("P30为外部复位脚")}, numbered(2, 2, 2, {0, 1}));
    radios(group(QStringLiteral("LVR模式设置")), lock_slot(5), {"LVRSLP_0", "LVRSLP_1"},
           {QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("LVR始终开启")},
           numbered(2, 3, 3, {0, 1}));
    QStringList lvr{"4.2V", "3.6V", "3.0V", "2.7V", "2.2V", "2.0V", "1.7V"};
    std::vector<int> lvr_codes{1, 2, 3, 4, 5, 6, 7};
    // The off item is appended last with code 0, so with the flag item 8 writes 0; without it,
    // item 7 (1.7 V) is the last.
    if (lvr_off_item) {
        lvr << QStringLiteral("LVR关闭");
        lvr_codes.push_back(0);
    }
    VLVRS = numberedList(lists, "VLVRS", lvr, QStringLiteral("LVR复位电压选择"), lock_slot(6),
                         numbered(2, 6, 4, lvr_codes));
    // Period value: low bit in CO2 bit 7, high two bits in CO3 bits 1..0.
    std::vector<Choice> periods;
    // Example: item 4 ("256ms") has period 4, binary 100, so byte 2 bit 7 gets 0 and byte 3 bits
    // 1..0 get 2; item 6 ("16ms") gives 1 and 3.
    const int period[] = {0, 1, 2, 4, 6, 7};
    for (int i = 0; i < 6; ++i)
        periods.push_back({std::to_string(i + 1), {bit(2, 7, period[i] & 1), bits(3, 1, 0, period[i] >> 1)}});
    WDTT = numberedList(lists, "WDTT", {"4096ms", "2048ms", "1024ms", "256ms", "64ms", "16ms"},
                        QStringLiteral("WDT溢出时间选择："), lock_slot(7), periods);
    // The codes start at 2: item 1 (FOSC/64) writes 2 and item 6 (FOSC/2) writes 7 into bits 4..2
    // of byte 3.
    FCPUS = numberedList(lists, "FCPUS",
                         {"FCPU=FOSC/64", "FCPU=FOSC/32", "FCPU=FOSC/16", "FCPU=FOSC/8", "FCPU=FOSC/4", "FCPU=FOSC/2"},
                         QStringLiteral("高频时钟下Fcpu分频选择："), lock_slot(8), numbered(3, 4, 2, {2, 3, 4, 5, 6, 7}));
    radios(group(QStringLiteral("代码加密设置")), lock_slot(9), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 5, 5, {0, 1}));
    // The crystal load trim: hexadecimal as typed, without a check; the byte takes
    // its low 8 bits.
    auto* xtal = group(QStringLiteral("XTAL内置电容微调初始值："));
    LXTCAL = hexEdit(xtal, "LXTCAL");
    LXTCAL->setText(QStringLiteral("80"));
    label(xtal, QStringLiteral("00H ~ FFH"));
    add<StepField>(
        [this] {
            // On a read failure the edit keeps its text, initially "80", instead of showing the
            // error text.
            const std::string& text = ws().lock_message[10];
            if (text != "READ ERROR") LXTCAL->setText(QString::fromStdString(text));
        },
        [this](EncodeContext& c) {
            const std::string text = LXTCAL->text().toStdString();
            // The AND can only clear bits: "80" gives 0x80, which clears bits 6..0 of byte 4 and
            // leaves bit 7 as it was.
            c.option[4] &= static_cast<uint8_t>(strtohex("0x" + text) & 0xFF);
            // The slot keeps the typed text, not the masked byte, for the next fill.
            ws().lock_message[10] = text;
        });
    // Fallback 3 shows 500mA for unknown slot text; the items write 0, 5, 10 and 11 into bits 3..0
    // of byte 5.
    IRDRV = numberedList(lists, "IRDRV", {"125mA", "250mA", "375mA", "500mA"},
                         QStringLiteral("P31输出灌点流选择："), lock_slot(11), numbered(5, 3, 0, {0, 5, 10, 11}), 3);
    radios(group(QStringLiteral("LCD/DKS时钟源选择：")), lock_slot(13), {"LDCKS_0", "LDCKS_1"},
           {QStringLiteral("LCD/DKS时钟源固定为Flirc"), QStringLiteral("LCD/DKS时钟源为Flirc/Fxtal")},
           numbered(5, 4, 4, {0, 1}));
    radios(group(QStringLiteral("端口上下拉电阻选择")), lock_slot(14), {"RESS_0", "RESS_1"},
           {QStringLiteral("100KΩ"), QStringLiteral("50KΩ")}, numbered(5, 5, 5, {0, 1}));
    radios(group(QStringLiteral("系统低频时钟选择")), lock_slot(15), {"LOSCS_0", "LOSCS_1"},
           {QStringLiteral("Flosc=内部低频RC振荡器时钟Flirc"), QStringLiteral("Flosc=外部32768Hz晶体振荡器时钟Fxtal")},
           numbered(6, 0, 0, {0, 1}));
    // From here the pairs use page slots 0 and 8 instead of lock slots.
    radios(group(QStringLiteral("XTAL内置电容选择")), page_slot(0), {"XTICSEL_0", "XTICSEL_1"},
           {QStringLiteral("6.25pF"), QStringLiteral("12.5pF")}, numbered(6, 1, 1, {0, 1}));
    radios(group(QStringLiteral("P31端口模式选择")), page_slot(8), {"P32PMS_0", "P32PMS_1"},
           {QStringLiteral("P31为输入/推挽输出口"), QStringLiteral("P31为高阻/开漏输出口")}, numbered(6, 2, 2, {0, 1}));

    // Engineering controls, hidden: neither filled nor read.
    hiddenControls({"HIRCCAL", "TADJ", "LVRCAL", "VDCAL", "LIRCCAL", "LVDCAL", "LDOCAL", "ERADDR0", "ERDAT0",
                    "ERADDR1", "ERDAT1"},
                   {"IRSPDS", "VOUTS"}, {"LXTSCEN_0", "LXTSCEN_1"});

    // Byte 1 is ANDed with 0xA5, bytes 3, 7, 11 and 15 lose bit 6, and bytes 5, 9 and 13 lose bit
    // 7.
    fixed_ = {{1, 0xA5}, {3, 0xBF}, {5, 0x7F}, {7, 0xBF}, {11, 0xBF}, {15, 0xBF}, {9, 0x7F}, {13, 0x7F}};
    buttons("OK", "btncancle");
    policy_.placement = Placement::ScreenOnShow;
}

void Form1198::checks(Checks& c) {
    // With the flag, items 1..8 are 4.2, 3.6, 3.0, 2.7, 2.2, 2.0, 1.7 V and off; for f, item 6 is
    // FOSC/2 and items 4 and 5 are /8 and /4.
    const int f = item(FCPUS), v = item(VLVRS);
    auto in = [](int x, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), x) != set.end(); };
    // The divider conditions don't overlap, so one check gives at most one warning; item 8 exists
    // only with the off item, so it is tested only in this branch.
    if (lvr_off_item_) {
        if (f == 6 && in(v, {4, 5, 6, 7, 8}))
            c.warning("警告：当前配置下建议选择不小于3.0V的LVR电压！详见用户手册");
        if (in(f, {4, 5}) && in(v, {7, 8})) c.warning("警告：当前配置下建议选择不小于2.0V的LVR电压！详见用户手册");
        if (in(f, {1, 2, 3}) && v == 8) c.warning("警告：当前配置下建议选择不小于1.7V的LVR电压！详见用户手册");
    } else {
        if (f == 6 && in(v, {4, 5, 6, 7}))
            c.warning("警告：当前配置下建议选择不小于3.0V的LVR电压！详见用户手册");
        if (in(f, {4, 5}) && v == 7) c.warning("警告：当前配置下建议选择不小于2.0V的LVR电压！详见用户手册");
    }
}

} // namespace optdlg

// QX1198 keeps the "LVR关闭" item.
TfrmCfgQX1198::TfrmCfgQX1198() : Form1198("TfrmCfgQX1198", Model::QX1198, true) {}
