/*
 * Builds the QX62P0595 form. Its fields bind groups and lists to numbered lock or page slots and
 * to codes in the option bytes. With clock_source true the form adds the undivided CPU clock and
 * the HOSCS list. With it false the form adds the CHGS group instead and leaves HOSCS null. checks
 * uses that null to choose its rule set, then refuses LVR and divider combinations by clock
 * source.
 */
#include "dialogs/mtp/qx62p0595_dialog.h"

#include <QGroupBox>
#include <algorithm>

TfrmCfgQX62P0595* frmCfgQX62P0595 = nullptr;

namespace optdlg {

using namespace lockpage;

namespace {
const char* const k27 = "错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册";
const char* const k1T = "错误：当前配置下不支持1T分频，请重新选择！详见用户手册";

// Clock sources: CO3 bits 2..0, CO12 bit 7, CO22 bits 7..5.
struct Source {
    const char* text;
    int co3, co12, co22;
};
// Entry i becomes HOSCS item i with slot i + 1 and writes all three places at once; for example,
// the 32768Hz crystal writes 3, 0 and 6.
const Source kSources[] = {
    {"外部RC振荡器<8MHz", 0, 1, 0},        {"外部RC振荡器<4MHz", 0, 1, 1},     {"外部RC振荡器<2MHz", 0, 1, 2},
    {"外部RC振荡器<1MHz", 0, 1, 3},        {"外部16MHz晶体振荡器时钟", 1, 1, 0}, {"外部8MHz晶体振荡器时钟", 2, 1, 0},
    {"外部4MHz晶体振荡器时钟", 2, 0, 1},   {"外部32768Hz晶体振荡器时钟", 3, 0, 6},
    {"内部高频RC振荡器时钟FHIRC", 7, 1, 7},
};
} // namespace

Form0595::Form0595(const char* class_name, Model owner, bool clock_source)
    : LockPageDialog(class_name, owner) {
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(0), {"WDT_00", "WDT_01", "WDT_10"},
           {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")},
           numbered(2, 1, 0, {0, 1, 2}));
    auto* lists = group(QString());
    // The four LVR levels write codes 2, 4, 5 and 7 into CO2 bits 4..2, not their positions.
    VLVRS = numberedList(lists, "VLVRS", {"3.6V", "2.4V", "2.7V", "2.0V"}, QStringLiteral("LVR复位电压选择："),
                         lock_slot(1), numbered(2, 4, 2, {2, 4, 5, 7}));
    QStringList fcpus{"Fcpu=Fhosc/16", "Fcpu=Fhosc/8", "Fcpu=Fhosc/4", "Fcpu=Fhosc/2"};
    // Dividers /16 to /2 write codes 3 to 6 into CO2 bits 7..5. The undivided clock, offered only
    // with clock_source, writes 7 and is the fallback; without it the list has no fallback (-1).
    std::vector<int> divider{3, 4, 5, 6};
    if (clock_source) {
        fcpus << "Fcpu=Fhosc";
        divider.push_back(7);
    }
    FCPUS = numberedList(lists, "FCPUS", fcpus, QStringLiteral("CPU高速模式时钟频率选择:"), lock_slot(2),
                         numbered(2, 7, 5, divider), clock_source ? 4 : -1);
    if (clock_source) {
        QStringList items;
        std::vector<Choice> sources;
        for (int i = 0; i < 9; ++i) {
            const Source& s = kSources[i];
            items << QString::fromUtf8(s.text);
            sources.push_back({std::to_string(i + 1), {bits(3, 2, 0, s.co3), bit(12, 7, s.co12), bits(22, 7, 5, s.co22)}});
        }
        // The fallback item 8 is the internal FHIRC source.
        HOSCS = numberedList(lists, "HOSCS", items, QStringLiteral("系统高频时钟源选择:"), lock_slot(3), sources, 8);
    }
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(4), {"RSTEN_0", "RSTEN_1"},
           {clock_source ? QStringLiteral("P04用作I/O脚") : QStringLiteral("P04用作输入脚"), QStringLiteral("P04用作复位脚")},
           numbered(3, 3, 3, {0, 1}));
    radios(group(QStringLiteral("代码加密设置")), lock_slot(5), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 4, 4, {0, 1}));
    radios(group(QStringLiteral("P04端口模式设置")), lock_slot(6), {"ODSEL_0", "ODSEL_1"},
           {QStringLiteral("P04为单输入口"), QStringLiteral("P04为输入/开漏输出口")}, numbered(4, 0, 0, {0, 1}));
    if (!clock_source)
        radios(group(QStringLiteral("CHGS")), lock_slot(7), {"CHGS_0", "CHGS_1"},
               {QStringLiteral("端口映射"), QStringLiteral("端口不映射")}, numbered(4, 1, 1, {0, 1}));
    radios(group(QStringLiteral("LVD检测电压选择")), lock_slot(9), {"lvd_0", "lvd_1", "lvd_2"},
           {QStringLiteral("LVD关闭"), QStringLiteral("2.4V"), QStringLiteral("3.6V")}, numbered(4, 3, 2, {0, 2, 3}));
    radios(group(QStringLiteral("ADC转换周期选择位")), page_slot(7), {"STIME_0", "STIME_1"},
           {QStringLiteral("兼容模式"), QStringLiteral("通用模式")}, numbered(20, 3, 2, {0, 3}));

    // In these masks, 0xBF clears bit 6 and 0x7F clears bit 7 of the listed bytes.
    fixed_ = {{3, 0xBF},  {5, 0x7F},  {11, 0x7F}, {15, 0x7F}, {19, 0x7F},
              {23, 0x7F}, {13, 0xBF}, {17, 0xBF}, {21, 0xBF}};
    buttons("OK", "CANCLE");
    policy_.placement = Placement::MainWindow;
}

void Form0595::checks(Checks& c) {
    // Read against the messages, item() counts from 1. For VLVRS, 2 and 4 are 2.4V and 2.0V. For
    // FCPUS, 4 is /2 and 5 is the undivided clock. For HOSCS, 5 is the 16MHz crystal and 9 the
    // internal oscillator.
    const int v = item(VLVRS), f = item(FCPUS);
    auto in = [](int x, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), x) != set.end(); };
    // Without a clock source list only one rule applies: /2 with 2.4V or 2.0V needs 2.7V.
    if (!HOSCS) {
        if (f == 4 && in(v, {2, 4})) c.error(k27);
        return;
    }
    const int h = item(HOSCS);
    // One chain by clock source: the first row that fires ends the testing.
    if (h == 1 && f == 5 && in(v, {2, 4}))
        c.error(k27);
    else if (h == 5 && f == 5)
        c.error(k1T);
    else if (h == 5 && in(v, {2, 3, 4}))
        c.error("错误：当前配置下LVR最低为3.6V，请重新选择LVR或分频！详见用户手册");
    else if (h == 6 && f == 5 && in(v, {2, 4}))
        c.error(k27);
    else if (h == 6 && f != 5 && v == 4)
        c.error("错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册");
    else if (h == 9 && f == 5)
        c.error(k1T);
    else if (h == 9 && f == 4 && in(v, {2, 4}))
        c.error(k27);
}

} // namespace optdlg

TfrmCfgQX62P0595::TfrmCfgQX62P0595() : Form0595("TfrmCfgQX62P0595", Model::QX62P0595, true) {}

// The title is set on every show because one dialog serves both QX1120 and QX62P0595.
void TfrmCfgQX62P0595::show_extra() {
    // QX1120 is recognised by its fixed name, not by its chip-name slot.
    const Model named = ws().chip_message == "QX1120" ? Model::QX1120 : Model::QX62P0595;
    setWindowTitle(QStringLiteral("配置 ") + QString::fromStdString(slot(named)));
}
