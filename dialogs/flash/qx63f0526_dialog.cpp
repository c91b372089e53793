/*
 * Builds the QX63F0526 dialog on a zero-filled option buffer. The target list comes first; after
 * it each option becomes either a list in one group box or a hexadecimal trim edit in another,
 * tied to a settings slot and a routine that writes its bits. field pairs a list with its bit
 * choices and a show rule that reads the slot's first character. trim parses the edit's hex text
 * and hands the number to a byte or bit placer. Option bytes that no field writes, such as CO1,
 * CO3 and CO5, keep the zero prefill.
 */
#include "dialogs/flash/qx63f0526_dialog.h"

#include <QGroupBox>

#include "dialogs/frame/programming_target.h"
#include "core/hex_text.h"

TfrmCfgQX63F0526* frmCfgQX63F0526 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;

TfrmCfgQX63F0526::TfrmCfgQX63F0526() : FlashForm("TfrmCfgQX63F0526", Model::QX63F0526) {
    policy_.prefill = 0x00;
    policy_.write_mode = WriteMode::Set;
    policy_.placement = Placement::ScreenOnShow;
    // Both boxes must exist before the field and trim calls below, because those calls add their
    // widgets into them.
    lists_box_ = group(QString());
    trims_box_ = group(QString());

    // The target first: its byte lies in the image, not in the option buffer.
    MTP_MODE = list(lists_box_, "MTP_MODE",
                    {QStringLiteral("0：flash"), QStringLiteral("1：eeprom"), QStringLiteral("2：flash+eeprom")},
                    QStringLiteral("烧录目标选择"));
    // The items begin with the digits 0, 1 and 2, which is the character the FirstCharacter rule
    // reads.
    add<TargetList>(slot(&WorkingState::freq_message), MTP_MODE, TargetList::Rule::FirstCharacter);
    // Fields in the order OK encodes them.
    field("COPTVS", {QStringLiteral("0：校验"), QStringLiteral("1：不校验")}, QStringLiteral("COPTBIT校验选择"),
          lock_slot(0), numbered(0, 0, 0, indexes(2)));
    field("UOPTVS", {QStringLiteral("0：校验"), QStringLiteral("1：不校验")}, QStringLiteral("UOPTBIT校验选择"),
          lock_slot(1), numbered(0, 1, 1, indexes(2)));
    field("DOPTVS", {QStringLiteral("0：校验"), QStringLiteral("1：不校验")}, QStringLiteral("DOPTBIT校验选择"),
          lock_slot(2), numbered(0, 2, 2, indexes(2)));
    field("SIZE", {QStringLiteral("0：8K "), QStringLiteral("1：4K")}, QStringLiteral("FLASH容量选择"), lock_slot(3),
          numbered(2, 0, 0, indexes(2)));
    field("OPTION", {QStringLiteral("0：配置字不可程序修改"), QStringLiteral("1：配置字可程序修改")},
          QStringLiteral("配置字修改方式选择"), lock_slot(4), numbered(2, 1, 1, indexes(2)));
    field("IOFIL", {QStringLiteral("0：滤波"), QStringLiteral("1：不滤波")}, QStringLiteral("端口滤波选择"),
          lock_slot(5), numbered(2, 2, 2, indexes(2)));
    field("IORD", {QStringLiteral("0：读寄存器"), QStringLiteral("1：读端口")}, QStringLiteral("读端口选择"),
          lock_slot(6), numbered(2, 3, 3, indexes(2)));
    field("SWDMASK", {QStringLiteral("0：用作SWD通讯口的PAD，其用户输入被锁定为0"), QStringLiteral("1：不作屏蔽")},
          QStringLiteral("SWD PAD输入的用户功能屏蔽"), lock_slot(7), numbered(2, 4, 4, indexes(2)));
    field("CORES", {QStringLiteral("0：UPIC14有效 "), QStringLiteral("1：CPIC14有效")},
          QStringLiteral("内核兼容控制位选择"), lock_slot(8), numbered(4, 0, 0, indexes(2)));
    field("CPIC14", {QStringLiteral("0：QX63兼容"), QStringLiteral("1：PIC14兼容")},
          QStringLiteral("内核兼容选择CPIC14"), lock_slot(9), numbered(4, 1, 1, indexes(2)));
    field("ENCR", {QStringLiteral("0：程序代码不加密"), QStringLiteral("1：程序代码加密")},
          QStringLiteral("程序代码加密设置"), lock_slot(10), numbered(6, 0, 0, indexes(2)));
    field("ENDR", {QStringLiteral("0：EEPROM数据不加密"), QStringLiteral("1：EEPROM数据加密")},
          QStringLiteral("EEPROM数据加密设置"), lock_slot(11), numbered(6, 1, 1, indexes(2)));
    field("DBGPIN0",
          {QStringLiteral("0：端口在复位时固定为编程端口，复位完成后固定为通用端口；"),
           QStringLiteral("1：可通过寄存器位将端口切换为编程端口或通用端口；")},
          QStringLiteral("PCK0/PDT0编程扩展设置"), lock_slot(12), numbered(6, 2, 2, indexes(2)));
    field("DBGPIN1",
          {QStringLiteral("0：端口在复位时固定为编程端口，复位完成后固定为通用端口；"),
           QStringLiteral("1：可通过寄存器位将端口切换为编程端口或通用端口；")},
          QStringLiteral("PCK1/PDT1编程扩展设置："), lock_slot(13), numbered(6, 3, 3, indexes(2)));
    field("RSTEN", {QStringLiteral("0：P17为输入/输出脚；"), QStringLiteral("1：P17为外部复位脚；")},
          QStringLiteral("RST外部复位端口设置"), lock_slot(14), numbered(6, 4, 4, indexes(2)));
    // With patterns {0, 1, 3}, item 2 writes 11 into CO6 bits 6..5, and no item writes 10.
    field("WDTM",
          {QStringLiteral("00：WDT始终关闭"), QStringLiteral("01：WDT低功耗模式下关闭"),
           QStringLiteral("11：WDT始终开启")},
          QStringLiteral("WDT模式设置"), lock_slot(15), numbered(6, 6, 5, {0, 1, 3}));
    // wdtt_choices splits the three bits over CO6 bit 7 and CO7 bits 1..0, because CO6 bits 6..0
    // are already taken.
    field("WDTT",
          {QStringLiteral("000：8192ms"), QStringLiteral("001：4096ms"), QStringLiteral("010：2048ms"),
           QStringLiteral("011：1024ms"), QStringLiteral("100：512ms"), QStringLiteral("101：256ms"),
           QStringLiteral("110：64ms"), QStringLiteral("111：16ms")},
          QStringLiteral("WDT溢出时间选择"), page_slot(0), wdtt_choices());
    field("SMTVS", {QStringLiteral("0: 2.0/0.8V"), QStringLiteral("1：0.8VDD/0.2VDD;")},
          QStringLiteral("端口施密特阈值选择 @VDD=5V"), page_slot(1), numbered(7, 2, 2, indexes(2)));
    field("FSYSS",
          {QStringLiteral("000：FCPU=FHOSC/2"), QStringLiteral("001：FCPU=FHOSC/4"),
           QStringLiteral("010：FCPU=FHOSC/8"), QStringLiteral("011：FCPU=FHOSC/16"),
           QStringLiteral("100：FCPU=FHOSC/32"), QStringLiteral("101：FCPU=FHOSC/64"),
           QStringLiteral("110：FCPU=FHOSC/128"), QStringLiteral("111：FCPU=FHOSC/256")},
          QStringLiteral("高频时钟下FCPU分频选择"), page_slot(2), numbered(8, 2, 0, indexes(8)));
    field("LVRMD", {QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭；"), QStringLiteral("1：LVR始终开启；")},
          QStringLiteral("LVR模式设置"), page_slot(3), numbered(8, 3, 3, indexes(2)));
    field(
        "LVRVS",
        {QStringLiteral("000：LVR关闭（POR电压=1.5V）"), QStringLiteral("001：LVR电压=4.1V"),
         QStringLiteral("010：LVR电压=3.6V"), QStringLiteral("011：LVR电压=2.7V"), QStringLiteral("100：LVR电压=2.4V"),
         QStringLiteral("101：LVR电压=2.2V"), QStringLiteral("110：LVR电压=2.0V"), QStringLiteral("111：LVR电压=1.8V")},
        QStringLiteral("LVR复位电压选择"), page_slot(4), numbered(8, 6, 4, indexes(8)));
    field("LOSCS",
          {QStringLiteral("0：FLOSC=内部低频RC振荡器时钟FLIRC "),
           QStringLiteral("1：FLOSC=外部32768Hz晶体振荡器时钟FXTAL")},
          QStringLiteral("系统低频时钟选择"), page_slot(5), numbered(8, 7, 7, indexes(2)));
    field("XTDRVS",
          {QStringLiteral("0：FLOSC=内部低频RC振荡器时钟FLIRC "),
           QStringLiteral("1：FLOSC=外部32768Hz晶体振荡器时钟FXTAL")},
          QStringLiteral("晶体振荡器驱动能力选择"), page_slot(6), numbered(9, 0, 0, indexes(2)));
    field("UPIC14", {QStringLiteral("0：QX63兼容"), QStringLiteral("1：PIC14兼容")},
          QStringLiteral("内核兼容选择UPIC14"), page_slot(7), numbered(10, 0, 0, indexes(2)));
    // Patterns {0, 1, 2, 4} make item 3 write 0100 into CO12 bits 3..0, as its label says.
    field("VOUTS",
          {QStringLiteral("0000：不输出"), QStringLiteral("0001：BG"), QStringLiteral("0010：VREF"),
           QStringLiteral("0100：V2V")},
          QStringLiteral("模拟电压输出选择"), page_slot(8), numbered(12, 3, 0, {0, 1, 2, 4}));
    // The trims start at CO14; for example, PTIME text 0B places 0x0B in CO14 bits 4..0.
    trim("PTIME", QStringLiteral("[4:0] EERPOM编程时间:   (PTIME+1)* 32us *4     默认0BH(1.5ms)"), page_slot(9),
         byte_field(14, 5));
    trim("ETIME", QStringLiteral("[12:8] EERPOM擦除时间:  (ETIME+1)* 32us *4   默认13H（2.5ms）\n"), page_slot(10),
         byte_field(15, 5));
    // HIRCCAL bypasses byte_field, which keeps only eight bits. Its ten-bit value, typically 200
    // hex, is written as a ten-bit field from bit 0 of CO16.
    trim("HIRCCAL", QStringLiteral("[9:0] HIRC频率校准位，典型值200H"), page_slot(11),
         [](Bytes& o, uint32_t v) { SetBitValue(&o[16], 0, 10, static_cast<int>(v)); });
    trim("LVRCAL", QStringLiteral("[3:0] LVR电压校准位，典型值8H"), page_slot(12), byte_field(18, 4));
    trim("BGTCAL", QStringLiteral("[4:0] 带隙基准温度校准位，默认值10H"), page_slot(13), byte_field(20, 5));
    trim("VREF20CAL", QStringLiteral("[6:0] ADC内部基准2.0V校准位，典型值40H"), page_slot(14), byte_field(22, 7));
    trim("VREF15CAL", QStringLiteral("[14:8] ADC内部基准1.5V校准位，典型值40H"), page_slot(15), byte_field(23, 7));
    trim("SCCICAL", QStringLiteral("[7:0] SCC输出电流修调位，典型值80H"), info_slot(0), byte_field(24, 7));
    trim("LIRCCAL", QStringLiteral("[7:0] LIRC频率校准位，典型值80H"), info_slot(1), byte_field(26, 8));
    // SCCTEN goes back to a list after the trims and places one bit at CO27 bit 0.
    field("SCCTEN", {QStringLiteral("0：正常"), QStringLiteral("1：减弱")}, QStringLiteral("[8]SCC输出电流档位选择位"),
          info_slot(2), numbered(27, 0, 0, indexes(2)));
    buttons("OK", "CANCLE");
}

// Returns 0, 1, ..., n-1, the map in which each item equals its pattern, as numbered takes it; an
// n of zero or less gives an empty vector.
std::vector<int> TfrmCfgQX63F0526::indexes(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

// A three-bit field from bit 7 of CO6 on: value bit 0 in CO6 bit 7, bits 2..1 in CO7 bits 1..0.
std::vector<Choice> TfrmCfgQX63F0526::wdtt_choices() {
    // Item v gets slot text v+1 to fit field's first-character rule. For example, v = 5 (256ms)
    // gets "6", sets CO6 bit 7 from v & 1 = 1, and writes v >> 1 = 10 into CO7 bits 1..0.
    std::vector<Choice> out;
    for (int v = 0; v < 8; ++v) out.push_back({std::to_string(v + 1), {bit(6, 7, v & 1), bits(7, 1, 0, v >> 1)}});
    return out;
}

void TfrmCfgQX63F0526::field(const char* name, const QStringList& items, const QString& caption, SlotRef slot,
                             std::vector<Choice> choices) {
    // n bounds the index taken from the slot, so a digit past the last item falls back to item 0.
    const int n = static_cast<int>(items.size());
    // '1' shows the first item, '2' the second ...; any other first character the first.
    ShowPick first_char = [n](const std::string& text) {
        // Slot "3" gives index 2, WDTM's third item. "3" on a two-item list, "0", or an empty slot
        // all give item 0. Only one character is read, which is enough for the eight items of the
        // longest lists.
        const int i = text.empty() ? -1 : text[0] - '1';
        return i >= 0 && i < n ? i : 0;
    };
    QComboBox* l = list(lists_box_, name, items, caption);
    add<ListField>(std::move(slot), l, std::move(choices), 0, 0, first_char);
}

// The field writer does not cut the value to the field's width: a byte field alone
// in its byte takes the value's low eight bits.
TfrmCfgQX63F0526::Place TfrmCfgQX63F0526::byte_field(int byte, int width) {
    // LIRCCAL, byte_field(26, 8), writes 80 hex as 0x80 into CO26, and a value such as 1FF is
    // masked to 0xFF before the call.
    return [byte, width](Bytes& o, uint32_t v) {
        SetByteBitValue(o[static_cast<size_t>(byte)], 0, width, static_cast<uint8_t>(v & 0xFF));
    };
}

void TfrmCfgQX63F0526::trim(const char* name, const QString& caption, SlotRef slot, Place place) {
    QLineEdit* e = hexEdit(trims_box_, name, caption);
    // The settings reader's placeholder for a value never stored shows as an empty edit.
    add<StepField>(
        [e, slot] {
            const std::string& text = slot();
            e->setText(text == "READ ERROR" ? QString() : QString::fromStdString(text));
        },
        [e, slot, place](EncodeContext& ctx) {
            const std::string text = e->text().toStdString();
            place(ctx.option, static_cast<uint32_t>(strtohex("0x" + text)));
            slot() = text;
        });
}
