/*
 * Builds the QX63P0528 option page on the Form0248 layout. It adds LVR and divider lists, an
 * oscillator list, two bit pairs and the oscillator drive rule, then appends one fixed byte and
 * names the buttons. checks() reads the current items of the oscillator, divider and LVR lists and
 * refuses LVR levels too low for that pair.
 */
#include "dialogs/lockpage/qx63p0528_dialog.h"

TFrmCfgQX63P0528* FrmCfgQX63P0528 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TFrmCfgQX63P0528::TFrmCfgQX63P0528() : Form0248("TFrmCfgQX63P0528", Model::QX63P0528, QStringLiteral("P13")) {
    // LVR and divider slots hold the item's value plus 1 ("2" to "8").
    const std::vector<std::string> plus1{"2", "3", "4", "5", "6", "7", "8"};
    const QStringList lvrvs{QStringLiteral("001：3.6 V"), QStringLiteral("010：3.0 V"), QStringLiteral("011：2.7 V"),
                            QStringLiteral("100：2.4 V"), QStringLiteral("101：2.0 V"), QStringLiteral("110：1.8 V"),
                            QStringLiteral("111：1.5V")};
    // Items 1 to 7 carry the prefixes 001 to 111, and the value list {1..7} writes those same
    // codes. The slot text is the code plus 1, so 2.4 V (100) is stored as "5".
    LVRVS = choiceList(lists_, "LVRVS", lvrvs, QStringLiteral("LVR复位电压选择："), lock_slot(4),
                       valued(2, 6, 4, plus1, {1, 2, 3, 4, 5, 6, 7}), 6, 6);
    // The 000 code (LVR off) is not an item. It shows only while nothing is selected, when item()
    // gives 0.
    LVRVS->setPlaceholderText(QStringLiteral("000：LVR关闭"));
    const QStringList fcpus{"001：FCPU=FHOSC/128", "010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32", "100：FCPU=FHOSC/16",
                            "101：FCPU=FHOSC/8",   "110：FCPU=FHOSC/4",  "111：FCPU=FHOSC/2"};
    FCPUS = choiceList(lists_, "FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择"), lock_slot(6),
                       valued(3, 4, 2, plus1, {1, 2, 3, 4, 5, 6, 7}), 6, 6);
    const QStringList oscs = oscillator_items();
    OSCS = choiceList(lists_, "OSCS", oscs, QStringLiteral("系统时钟振荡模式设置"), page_slot(3),
                      from_prefixes(4, 2, 0, oscs), 6, 6);
    bitPair(QStringLiteral("端口施密特阈值选择"), page_slot(6), "SMTVS_0", "SMTVS_1", QStringLiteral("0：2.0V/0.8V"),
            QStringLiteral("1：0.8VDD/0.2VDD"), 5, 0);
    bitPair(QStringLiteral("PMOS驱动能力选择"), info_slot(0), "DRVS_0", "DRVS_1", QStringLiteral("0：3mA"),
            QStringLiteral("1：12mA"), 5, 1);
    // Drive and filter follow the oscillator; without a selection they stay 11 and 111.
    oscillatorDrive(OSCS, false);
    hiddenControls({}, {"XTDRVS", "FILS"}, {"VOUTPINS_0", "VOUTPINS_1"});
    // Appends byte 5 = 0x7F to whatever fixed bytes Form0248 set, rather than replacing them.
    fixed_.push_back({5, 0x7F});
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}

// Item numbers follow list order. For LVR, 1 = 3.6 V through 7 = 1.5 V; for the divider, 1 = /128
// through 7 = /2. The first matching row reports and the rest are skipped.
void TFrmCfgQX63P0528::checks(Checks& c) {
    const int o = item(OSCS), f = item(FCPUS), v = item(LVRVS);
    auto lvr = [](const char* volts) {
        return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR或分频！详见用户手册";
    };
    // Example: oscillator item 1, divider 7 (/2) and LVR 5 (2.0 V) match this first row and report
    // 2.4 V as the minimum. The rows after the divider test apply to any selected divider.
    if (in(o, {1, 2}) && f == 7 && in(v, {5, 6, 7}))
        c.error(lvr("2.4"));
    else if (in(o, {1, 2}) && f == 6 && in(v, {6, 7}))
        c.error(lvr("2.0"));
    else if (o == 1 && f == 5 && v == 7)
        c.error(lvr("1.8"));
    else if (o == 2 && in(f, {1, 2, 3, 4, 5}) && v == 7)
        c.error(lvr("1.8"));
    else if (f == 0)
        return;  // the rows below need a divider selected
    else if (o == 3 && in(v, {4, 5, 6, 7}))
        c.error(lvr("2.7"));
    else if (o == 4 && in(v, {5, 6, 7}))
        c.error(lvr("2.4"));
    else if (in(o, {5, 6}) && in(v, {6, 7}))
        c.error(lvr("2.0"));
    else if (o == 7 && v == 7)
        c.error(lvr("1.8"));
}
