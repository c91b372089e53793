/*
 * Builds the QX65P4875 option page on Form7345 with its SpdsDrive variant, adding an LVR list, the
 * reset pin bit pair and a hidden engineering group. The three hidden trims pass their slot values
 * into option bytes with And writers. The analogue output list and pin radios are only loaded from
 * page slots. checks() applies only when high_clock() holds.
 */
#include "dialogs/lockpage/qx65p4875_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P4875* frmCfgQX65P4875 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX65P4875::TfrmCfgQX65P4875() : Form7345("TfrmCfgQX65P4875", Model::QX65P4875, SpdsDrive) {
    // Items 1 to 5 are LVR off, 1.8, 2.0, 2.7 and 3.6 V, written as codes 0, 1, 2, 5 and 7. 2.7 V
    // stores slot text "6".
    const QStringList vlvrs{QStringLiteral("000：LVR关闭(POR=1.5V)；"), QStringLiteral("001：1.8V；"),
                            QStringLiteral("010：2.0V；"), QStringLiteral("101：2.7V；"), QStringLiteral("111：3.6V；")};
    // The slot holds the value plus 1.
    VLVRS = choiceList(lists_, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择"), lock_slot(4),
                       valued(4, 2, 0, {"1", "2", "3", "6", "8"}, {0, 1, 2, 5, 7}), -1, -1);
    bitPair(QStringLiteral("RSTEN复位端口设置："), page_slot(4), "RSTEN_0", "RSTEN_1", QStringLiteral("0：P14用作I/O脚"),
            QStringLiteral("1：P14用作复位脚"), 6, 7);

    // Engineering controls, hidden. The three trims pass from their slots into the
    // option bytes on every OK; the ROM mode list and the analogue output are only
    // shown, and OK stores fixed texts for them.
    auto* eng = group(QString(), "engineering");
    hide_but_keep(eng);
    hiddenList(eng, "Page", 3, lock_slot(0));
    // Keeps v's low five bits and writes them into byte 0 bits 7..3. The default text is 7.
    hiddenTrim(eng, "LVRCAL", QStringLiteral("7"), lock_slot(3), [](std::array<uint8_t, 64>& o, uint32_t v) {
        write_bits(o, bits(0, 7, 3, static_cast<int>(v & 0x1F)), WriteMode::And);
    });
    hiddenTrim(eng, "OSCCAL", QStringLiteral("FF"), lock_slot(12),
               [](std::array<uint8_t, 64>& o, uint32_t v) { o[2] &= static_cast<uint8_t>(v); });
    hiddenTrim(eng, "TK_LDOCAL", QStringLiteral("FF"), page_slot(5), [](std::array<uint8_t, 64>& o, uint32_t v) {
        write_bits(o, bits(8, 3, 0, static_cast<int>(v & 0xF)), WriteMode::And);
    });
    QComboBox* vouts = list(eng, "VOUTS",
                            {QStringLiteral("000:不输出"), QStringLiteral("001: LDO 从SDO输出"),
                             QStringLiteral("010: BG从SDO输出"), QStringLiteral("100：TKOUT（数字信号）从SDO输出"),
                             QStringLiteral("其他：不输出")},
                            QStringLiteral("模拟电压输出选择："));
    QGroupBox* pins = group(QStringLiteral("模拟电压输出管脚"));
    hide_but_keep(pins);
    QRadioButton* pin0 = radio(pins, "VOUTPINS_0", QStringLiteral("0：P13"));
    QRadioButton* pin1 = radio(pins, "VOUTPINS_1", QStringLiteral("1：P15"));
    add<StepField>(
        [vouts, pin0, pin1] {
            const std::string out = page_slot(6)();
            // Slot text "1" to "4" selects items 0 to 3. Any other text, including the "5" stored
            // on OK, selects the last item.
            const int i = out.size() == 1 && out[0] >= '1' && out[0] <= '4' ? out[0] - '1' : 4;
            // Page slot 7 then picks the pin: "1" checks P13, and anything else, such as the "2"
            // stored on OK, checks P15.
            vouts->setCurrentIndex(i);
            (page_slot(7)() == "1" ? pin0 : pin1)->setChecked(true);
        },
        nullptr);
    fixedSlots({{lock_slot(0), "1"}, {page_slot(6), "5"}, {page_slot(7), "2"}});
    // Appends to the fixed bytes Form7345 set, rather than replacing them.
    fixed_.insert(fixed_.end(), {{0, 0xFD}, {9, 0x25}, {11, 0x1A}});
    buttons("OK", "btncancle");
}

// HIRCDS is Form7345's list. Example: with the high clock on, item 6 refuses LVR off through 2.7 V
// (items 1-4), leaving only 3.6 V. Items 1-3 refuse only LVR off. An empty LVR list (item 0)
// passes every row.
void TfrmCfgQX65P4875::checks(Checks& c) {
    if (!high_clock()) return;
    const int d = item(HIRCDS), v = item(VLVRS);
    auto lvr = [](const char* volts) {
        return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR模式！详见用户手册";
    };
    if (in(d, {1, 2, 3}) && v == 1)
        c.error(lvr("1.8"));
    else if (in(d, {4, 5}) && in(v, {1, 2}))
        c.error(lvr("2.0"));
    else if (d == 6 && in(v, {1, 2, 3, 4}))
        c.error(lvr("3.6"));
}
