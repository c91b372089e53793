/*
 * Builds the Form7345B list body and the QX65P7345B dialog on it. The add_list and prefixed
 * helpers capture box by reference, so box must be set before the first list is added. The Trims
 * variant first adds calibration and bad-point edits that write into the option image, then LIRCFS
 * and an eight-level LVR list. The other variants add the ROM mode list and a five-level LVR list
 * and hide those edits. The shared lists and fixed pairs follow, and checks refuses low LVR levels
 * only when OSCM is at item 2.
 */
#include "dialogs/lockpage/qx65p7345b_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7345B* frmCfgQX65P7345B = nullptr;

using namespace optdlg::lockpage;

namespace optdlg {

Form7345B::Form7345B(const char* class_name, Model model, Variant variant) : LateLockDialog(class_name, model) {
    policy_.placement = Placement::ScreenOnShow;
    QWidget* box = nullptr;
    auto add_list = [&](const char* name, const QStringList& items, const QString& caption, SlotRef s,
                        std::vector<Choice> choices, int blanks = 0) {
        // Pads the shown items with empty strings and hands the same count to with_blanks for the
        // choices.
        QStringList shown = items;
        for (int i = 0; i < blanks; ++i) shown << QString();
        return firstItemList(box, name, shown, caption, std::move(s), with_blanks(std::move(choices), blanks));
    };
    auto prefixed = [&](const char* name, const QStringList& items, const QString& caption, SlotRef s, int byte,
                        int hi, int lo, int blanks = 0) {
        // Turns each item's bit prefix into its choice through from_prefixes before passing
        // everything to add_list.
        return add_list(name, items, caption, std::move(s), from_prefixes(byte, hi, lo, items), blanks);
    };

    if (variant == Trims) {
        // Trims, each set in place from the low bits of its value.
        auto* trims = group(QStringLiteral("校准值"), nullptr);
        // The writer keeps only the field's width of v. For put(0, 7, 2) the mask is (1 << 6) - 1
        // = 0x3F, so v = 0x45 writes 0x05 into bits 7..2 of byte 0.
        auto put = [](int byte, int hi, int lo) {
            return [=](std::array<uint8_t, 64>& o, uint32_t v) {
                write_bits(o, bits(byte, hi, lo, static_cast<int>(v & ((1u << (hi - lo + 1)) - 1))), WriteMode::Set);
            };
        };
        // Each trim has two labels: its name, then the bits it fills.
        auto named = [&](QWidget* parent, const char* name, const QString& title, const QString& range,
                         const QString& form_text, SlotRef slot, HexField::Place place) {
            label(parent, title);
            trimEdit(parent, name, range, form_text, std::move(slot), std::move(place));
        };
        named(trims, "IBPCAL", QStringLiteral("IBPCAL"), QStringLiteral("BIT[1:0]"), QStringLiteral("IBPCAL"), lock_slot(0),
              put(0, 1, 0));
        named(trims, "LIRCCAL", QStringLiteral("LIRCCAL"), QStringLiteral("BIT[7:2]"), QStringLiteral("7"), lock_slot(1),
              put(0, 7, 2));
        named(trims, "OSCCAL", QStringLiteral("OSCCAL"), QStringLiteral("BIT[7:0]"), QStringLiteral("7"), lock_slot(2),
              put(2, 7, 0));
        named(trims, "LVRCAL", QStringLiteral("LVRCAL"), QStringLiteral("BIT[5:0]"), QStringLiteral("7"), lock_slot(3),
              put(4, 5, 0));
        // Bad-point address and data: a 16-bit word, low byte first, AND-ed in.
        auto word = [](int byte) {
            // For word(28) with v = 0x1234, 0x34 is AND-ed into byte 28 and 0x12 into byte 29, so
            // these writes can clear bits but never set them.
            return [=](std::array<uint8_t, 64>& o, uint32_t v) {
                o[static_cast<size_t>(byte)] &= static_cast<uint8_t>(v & 0xFF);
                o[static_cast<size_t>(byte + 1)] &= static_cast<uint8_t>((v >> 8) & 0xFF);
            };
        };
        auto* bad = group(QStringLiteral("坏点"), nullptr);
        named(bad, "BADDOTADDR", QStringLiteral("坏点地址0x800E"), QStringLiteral("BIT[13:0]"), QStringLiteral("7"),
              page_slot(1), word(28));
        named(bad, "BADDOTDATA", QStringLiteral("坏点数据0x800F"), QStringLiteral("BIT[13:0]"), QStringLiteral("7"),
              page_slot(2), word(30));
        // Set only after the trim and bad-point groups exist, so the lists are placed after them.
        box = group(QString());
        prefixed("LIRCFS", {QStringLiteral("0：32K"), QStringLiteral("1：40K")},
                 QStringLiteral("内部低频振荡器频率选择位"), lock_slot(4), 4, 6, 6);
        const QStringList lvrvs{QStringLiteral("000：LVR关闭(POR=1.5V)"), "001：1.8V", "010：2.0V", "011：2.2V",
                                "100：2.4V", "101：2.7V", "110：3.0V", "111：3.6V"};
        LVRVS = prefixed("LVRVS", lvrvs, QStringLiteral("LVR复位电压选择"), lock_slot(5), 6, 2, 0);
    } else {
        // Must come before the first prefixed call, because the helpers read box at call time.
        box = group(QString());
        prefixed("Page",
                 {QStringLiteral("101：1K容量OTP模式"), QStringLiteral("011：0.5K容量MTP模式，第1次烧录"),
                  QStringLiteral("010：0.5K容量MTP模式，第2次烧录")},
                 QStringLiteral("ROM烧录模式设置"), lock_slot(0), 0, 2, 0);
        // The slot holds the value plus 1.
        LVRVS = add_list("LVRVS",
                         {QStringLiteral("000：LVR关闭(POR=1.5V)"), QStringLiteral("001：1.8V"),
                          QStringLiteral("010：2.0V"), QStringLiteral("101：2.7V"), QStringLiteral("111：3.6V")},
                         QStringLiteral("LVR复位电压选择"), lock_slot(5), valued(6, 2, 0, {"1", "2", "3", "6", "8"}, {0, 1, 2, 5, 7}));
        // These are the edit names and the LIRCFS list that the Trims branch builds itself.
        hiddenControls({"LVRCAL", "OSCCAL", "LIRCCAL", "BADDOTADDR", "BADDOTDATA"}, {"LIRCFS"});
    }
    // Two blank entries follow the two real items; checks acts only on item 2.
    OSCM = prefixed("OSCM",
                    {QStringLiteral("0：FOSC=内部低频RC振荡器时钟FLIRC"),
                     QStringLiteral("1：FOSC=内部高频RC振荡器时钟FHIRC的后分频时钟")},
                    QStringLiteral("振荡器模式设置"), lock_slot(6), 6, 3, 3, 2);
    prefixed("SMTVS", {QStringLiteral("0：2.0V/0.8V  "), QStringLiteral("1：0.8VDD/0.2VDD")},
             QStringLiteral("端口施密特阈值选择"), lock_slot(7), 6, 4, 4);
    prefixed("WDTM", {QStringLiteral("0：WDT始终关闭"), QStringLiteral("1：WDT始终开启")}, QStringLiteral("WDT模式设置"),
             lock_slot(8), 6, 5, 5);
    prefixed("IOHS", {QStringLiteral("0：限流驱动 "), QStringLiteral("1：正常驱动")},
             QStringLiteral("端口驱动拉电流选择"), lock_slot(9), 6, 6, 6);
    prefixed("ENCR", {QStringLiteral("0：程序代码加密"), QStringLiteral("1：程序代码不加密")},
             QStringLiteral("代码加密设置"), lock_slot(10), 6, 7, 7);
    HIRCDS = prefixed("HIRCDS",
                      {QStringLiteral("010：FHIRC/32"), QStringLiteral("011：FHIRC/16"), QStringLiteral("100：FHIRC/8"),
                       QStringLiteral("101：FHIRC/4"), QStringLiteral("110：FHIRC/2"), QStringLiteral("111：FHIRC/1")},
                      QStringLiteral("HIRC后分频输出选择"), lock_slot(11), 8, 2, 0);
    prefixed("MCUSEL", {QStringLiteral("0：C编译模式"), QStringLiteral("1：汇编模式")}, QStringLiteral("芯片模式选择"),
             lock_slot(12), 8, 3, 3);
    // Each Lirc40K time is 0.8 of the standard one, the ratio of 32K to 40K. For example, 72 ms ×
    // 0.8 = 57.6 ms.
    const QStringList wdtt = variant == Lirc40K
        ? QStringList{QStringLiteral("00：TWDT=57.6ms"), QStringLiteral("01：TWDT=230.4ms"),
                      QStringLiteral("10：TWDT=3.6ms"), QStringLiteral("11：TWDT=14.4ms")}
        : QStringList{QStringLiteral("00：TWDT=72ms"), QStringLiteral("01：TWDT=288ms"), QStringLiteral("10：TWDT=4.5ms"),
                      QStringLiteral("11：TWDT=18ms")};
    prefixed("WDTT", wdtt, QStringLiteral("WDT时间选择"), lock_slot(13), 8, 5, 4);
    prefixed("SMTEN", {QStringLiteral("0：输入SMT功能关闭"), QStringLiteral("1：输入SMT功能开启")},
             QStringLiteral("端口输入施密特功能设置"), lock_slot(14), 8, 6, 6);
    // The Lirc40K pair is 40K/80K where the other variants have 32K/64K.
    prefixed("LIRCS",
             variant == Lirc40K ? QStringList{QStringLiteral("0：40K"), QStringLiteral("1：80K")}
                                : QStringList{QStringLiteral("0：32K"), QStringLiteral("1：64K")},
             QStringLiteral("OSCM选FLIRC时LIRC频率选择"), lock_slot(15), 8, 7, 7);
    prefixed("VPPOMS", {QStringLiteral("0：开漏输出"), QStringLiteral("1：推挽输出")}, QStringLiteral("VPP输出模式选择"),
             page_slot(0), 10, 0, 0);
    // Assigns the whole pair list: the odd bytes 1 to 11, alternating 0x25 and 0x1A.
    fixed_ = {{1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}, {9, 0x25}, {11, 0x1A}};
    // Only Standard also fixes byte 4 to 0xBF; Trims writes bit 6 of byte 4 through the LIRCFS
    // list instead.
    if (variant == Standard) fixed_.push_back({4, 0xBF});
    buttons("OK", "btncancle");
}

void Form7345B::checks(Checks& c) {
    const int o = item(OSCM), d = item(HIRCDS), v = item(LVRVS);
    // Returns for OSCM item 1 and for the blank entries alike.
    if (o != 2) return;
    auto lvr = [](const char* volts) {
        return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR模式！详见用户手册";
    };
    // The middle row refuses every level below the 2.2 V its message names, so
    // "010：2.0V" as well.
    if (in(d, {1, 2, 3}) && v == 1)
        c.error(lvr("1.8"));
    else if (in(d, {4, 5}) && in(v, {1, 2, 3}))
        c.error(lvr("2.2"));
    else if (d == 6 && in(v, {1, 2, 3}))
        c.error(lvr("2.7"));
}

} // namespace optdlg

// Uses the Standard variant and keeps Form7345B's own LVR checks.
TfrmCfgQX65P7345B::TfrmCfgQX65P7345B() : Form7345B("TfrmCfgQX65P7345B", Model::QX65P7345B, Standard) {}
