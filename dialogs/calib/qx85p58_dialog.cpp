/*
 * Builds the QX85P58 dialog. It has the engineering group with two calibration windows, plus
 * oscillator, eight-way carrier divider, IROUT logic, pull-up and protection controls on option
 * byte 0. The carrier radios and their choices come from two parallel tables. A lambda maps the
 * divider number held in cw_message back to a button index.
 */
#include "dialogs/calib/qx85p58_dialog.h"

TfrmCfgQX85P58* frmCfgQX85P58 = nullptr;

using namespace optdlg;

// Windows around 4 MHz and 4.03 MHz.
static const std::vector<IrcWindow> kWindows = {{0x0FD2, 0x0F82, 0x0FAA}, {0x0FE6, 0x0FAA, 0x0FC8}};

TfrmCfgQX85P58::TfrmCfgQX85P58()
    : CalibDialog("TfrmCfgQX85P58", Model::QX85P58, "QX35P53B", {"4MHz", "4.03MHZ"}, kWindows) {
    auto* osc = group(QStringLiteral("振荡器"));
    RadioButtonQX85P58xt = radio(osc, "RadioButtonQX85P58xt", QStringLiteral("外接晶振"));
    RadioButtonQX85P58rc = radio(osc, "RadioButtonQX85P58rc", QStringLiteral("内置RC"));
    auto* g = group(QStringLiteral("载波"));
    // dividers[i] and captions[i] describe carrier button i, which also takes choice value i.
    static const int dividers[] = {6, 36, 50, 53, 56, 61, 64, 74};
    static const char* const captions[] = {
        "6分频（约38K @455K OSC）", "36分频（约56K @4M OSC）", "50分频（约40K @4M OSC）", "53分频（约38K @4M OSC）",
        "56分频（约36K @4M OSC）", "61分频（约33K @4M OSC）", "64分频（约31.5K @4M OSC）", "74分频（约27K @4M OSC）"};
    std::vector<Choice> choices;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "RadioButtonQX85P58d" + std::to_string(dividers[i]);
        carriers.push_back(radio(g, name.c_str(), QString::fromUtf8(captions[i])));
        // Builds the divider as two digits: 6 gives "06" and 36 gives "36". This holds dividers up
        // to 99.
        char text[3] = {static_cast<char>('0' + dividers[i] / 10), static_cast<char>('0' + dividers[i] % 10), 0};
        choices.push_back({text, b0(2, 0, i)});
    }
    auto* irout = group(QStringLiteral("IROUT"));
    RadioButtonQX85P58nirout = radio(irout, "RadioButtonQX85P58nirout", QStringLiteral("IROUT输出负逻辑"));
    RadioButtonQX85P58pirout = radio(irout, "RadioButtonQX85P58pirout", QStringLiteral("IROUT输出正逻辑"));
    auto* pull = group(QStringLiteral("上拉电阻"));
    RadioButtonQX85P58pOff = radio(pull, "RadioButtonQX85P58pOff", QStringLiteral("上拉电阻无效"));
    RadioButtonQX85P58pOn = radio(pull, "RadioButtonQX85P58pOn", QStringLiteral("上拉电阻有效"));
    auto* prt = group(QStringLiteral("加密"));
    RadioButtonQX85P58prtOn = radio(prt, "RadioButtonQX85P58prtOn", QStringLiteral("数据加密"));
    RadioButtonQX85P58prtOff = radio(prt, "RadioButtonQX85P58prtOff", QStringLiteral("数据不加密"));

    pair(slot(&WorkingState::xt_message), RadioButtonQX85P58xt, RadioButtonQX85P58rc, {"XT", b0(3, 0)}, {"RC", b0(3, 1)});
    // Show reads cw_message as a decimal number.
    auto pick = [](const std::string& s) {
        // A number found in the table gives its index, so 53 gives 3. Any other number falls back
        // to index 0, the divide-by-6 button.
        const int n = slot_to_int(s);
        for (int i = 0; i < 8; ++i)
            if (dividers[i] == n) return i;
        return 0;
    };
    add<RadioField>(slot(&WorkingState::cw_message), carriers, std::move(choices), 0, 0, pick);
    pair(slot(&WorkingState::pl_message), RadioButtonQX85P58nirout, RadioButtonQX85P58pirout, {"N", b0(4, 0)},
         {"P", b0(4, 1)});
    pair(slot(&WorkingState::p12f_message), RadioButtonQX85P58pOff, RadioButtonQX85P58pOn, {"OFF", b0(5, 0)},
         {"ON", b0(5, 1)});
    // Protection here uses a pair of radios instead of a single check box.
    protection(RadioButtonQX85P58prtOn, RadioButtonQX85P58prtOff);
    buttons("ButtonQX85P58OK", "ButtonQX85P58CANCLE");
}
