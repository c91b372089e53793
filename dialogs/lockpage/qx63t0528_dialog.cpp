/*
 * Builds the QX63T0528 option page from lists only, bound to lock slots with set-in-place writing.
 * checks() refuses LVR levels too low for the oscillator and divider. Parts with no control are
 * filled by fixed slot texts and by the bit fields encode_extra() writes. Drive and filter follow
 * the oscillator list, and the listed calibration and test controls are hidden.
 */
#include "dialogs/lockpage/qx63t0528_dialog.h"

#include <QGroupBox>

TfrmCfgQX63T0528* frmCfgQX63T0528 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX63T0528::TfrmCfgQX63T0528() : LateLockDialog("TfrmCfgQX63T0528", Model::QX63T0528) {
    policy_.placement = Placement::ScreenOnShow;
    policy_.write_mode = WriteMode::Set;
    auto* box = group(QString());
    // Every list: shown from the first character of its slot, item 1 for anything
    // else; OK without a selection takes item 1.
    auto add_list = [&](const char* name, const QStringList& items, const QString& caption, SlotRef s,
                        std::vector<Choice> choices) {
        // Every list passes its own item count to first_char_or_first and the same 0, 0 to
        // choiceList. Lists therefore differ only in name, items, caption, slot and choices.
        const int n = static_cast<int>(items.size());
        return choiceList(box, name, items, caption, std::move(s), std::move(choices), 0, 0, first_char_or_first(n));
    };
    WDTM = add_list("WDTM",
                    {QStringLiteral("00：WDT始终关闭"), QStringLiteral("01：WDT 在运行模式下开启，在低功耗模式下关闭"),
                     QStringLiteral("11：WDT始终开启")},
                    QStringLiteral("WDT模式设置"), lock_slot(3), numbered(2, 1, 0, {0, 1, 3}));
    RSTEN = add_list("RSTEN", {QStringLiteral("0：P13为输入/输出脚"), QStringLiteral("1：P13为外部复位脚")},
                     QStringLiteral("RST外部复位端口设置"), lock_slot(4), numbered(2, 2, 2, {0, 1}));
    LVRMD = add_list("LVRMD",
                     {QStringLiteral("0：LVR 在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启")},
                     QStringLiteral("LVR低功耗模式设置"), lock_slot(5), numbered(2, 3, 3, {0, 1}));
    const QStringList lvrvs{QStringLiteral("001：3.6 V"), QStringLiteral("010：3.0 V"), QStringLiteral("011：2.7 V"),
                            QStringLiteral("100：2.4 V"), QStringLiteral("101：2.0 V"), QStringLiteral("110：1.8 V")};
    // Six items run from 3.6 V down to 1.8 V, coded 001 to 110 from their prefixes. checks() uses
    // these item numbers.
    LVRVS = add_list("LVRVS", lvrvs, QStringLiteral("LVR复位电压选择"), lock_slot(6), from_prefixes(2, 6, 4, lvrvs));
    const QStringList wdtt{QStringLiteral("000：4096ms "), QStringLiteral("001：2048ms"), QStringLiteral("010：1024ms"),
                           QStringLiteral("100：256ms"),   QStringLiteral("110：64ms"),   QStringLiteral("111：16ms")};
    WDTT = add_list("WDTT", wdtt, QStringLiteral("WDT时间选择"), lock_slot(7), split_wdt(wdtt));
    const QStringList fcpus{"001：FCPU=FHOSC/128", "010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32", "100：FCPU=FHOSC/16",
                            "101：FCPU=FHOSC/8",   "110：FCPU=FHOSC/4",  "111：FCPU=FHOSC/2"};
    FCPUS = add_list("FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择"), lock_slot(8),
                     from_prefixes(3, 4, 2, fcpus));
    FCPUS->setPlaceholderText(QStringLiteral("FCUPS"));
    ENCR = add_list("ENCR", {QStringLiteral("0：程序代码加密"), QStringLiteral("1：程序代码不加密")},
                    QStringLiteral("代码加密设置"), lock_slot(9), numbered(3, 5, 5, {0, 1}));
    const QStringList oscs = oscillator_items();
    OSCS = add_list("OSCS", oscs, QStringLiteral("系统时钟振荡模式设置"), lock_slot(10), from_prefixes(4, 2, 0, oscs));
    SMTVS = add_list("SMTVS", {QStringLiteral("0：2.0V/0.8V  "), QStringLiteral("1：0.8VDD/0.2VDD")},
                     QStringLiteral("端口施密特阈值选择"), lock_slot(13), numbered(5, 0, 0, {0, 1}));
    DRVS = add_list("DRVS", {QStringLiteral("0：3mA"), QStringLiteral("1：12mA")}, QStringLiteral("PMOS驱动能力选择"),
                    lock_slot(14), numbered(5, 1, 1, {0, 1}));
    // Drive and filter follow the oscillator (item 1 without a selection).
    oscillatorDrive(OSCS, true);
    // These slots receive fixed texts instead of a control: lock slots 0, 1, 2 and 15, and page
    // slot 0.
    fixedSlots({{lock_slot(0), "2"}, {lock_slot(1), "1"}, {lock_slot(2), "1"}, {lock_slot(15), "1"},
                {page_slot(0), "2"}});
    hiddenControls({"HIRCCAL", "BGTADJ", "VREFCAL", "LVRCAL"},
                   {"Page", "VOUTS", "IOFIL", "IORD", "XTDRVS", "FILS", "VOUTPINS"});
    buttons("OK", "btncancle");
}

// The fixed rows, written in place.
void TfrmCfgQX63T0528::encode_extra(EncodeContext& ctx) {
    // Each entry is byte, high bit, low bit and value. Byte 0 bits 2..0 get 101 and bits 3 and 4
    // get 0; byte 1 gets 0xA5; byte 8's low nibble gets 0xF. The top two bits get 10 in bytes 3,
    // 11 and 15, and 01 in bytes 5, 9, 13 and 17. All are written with the context's mode.
    for (const Bits& b : {bits(0, 2, 0, 5), bit(0, 3, 0), bit(0, 4, 0), bits(1, 7, 0, 0xA5), bits(3, 7, 6, 2),
                          bits(5, 7, 6, 1), bits(8, 3, 0, 0xF), bits(9, 7, 6, 1), bits(13, 7, 6, 1), bits(17, 7, 6, 1),
                          bits(11, 7, 6, 2), bits(15, 7, 6, 2)})
        write_bits(ctx.option, b, ctx.mode);
}

// LVR items 1 to 6 are 3.6 V to 1.8 V, and divider items 1 to 7 are /128 to /2. The first matching
// row reports. Example: oscillator item 4 with 2.0 V (item 5) reports 2.4 V whatever the divider,
// since the rows for oscillator items 3 to 6 never test it.
void TfrmCfgQX63T0528::checks(Checks& c) {
    const int o = item(OSCS), f = item(FCPUS), v = item(LVRVS);
    auto lvr = [](const char* volts) {
        return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR模式！详见用户手册";
    };
    // The divider rows apply only to oscillator items 1 and 2: /4 refuses 1.8 V, and /2 refuses
    // 2.0 V and 1.8 V.
    if (in(o, {1, 2}) && f == 6 && v == 6)
        c.error(lvr("2.0"));
    else if (in(o, {1, 2}) && f == 7 && in(v, {5, 6}))
        c.error(lvr("2.4"));
    else if (o == 3 && in(v, {4, 5, 6}))
        c.error(lvr("2.7"));
    else if (o == 4 && in(v, {5, 6}))
        c.error(lvr("2.4"));
    else if (in(o, {5, 6}) && v == 6)
        c.error(lvr("2.0"));
}
