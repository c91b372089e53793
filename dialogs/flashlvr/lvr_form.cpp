/*
 * Implements the shared helpers for the flash LVR dialogs. Free functions build bit placements
 * that cross a byte boundary, numbered choice tables, binary item prefixes and the hexadecimal
 * reading of trim texts. The LvrForm methods wrap FlashForm's pair, wdtm, choiceList and hexEdit
 * to add the common radio groups, fixed bytes, trims, target list and buttons. Each trim registers
 * two fields: a HexField that reads the text and places the value, and a StepField that restores
 * the form text when the slot is empty.
 */
#include "dialogs/flashlvr/lvr_form.h"

#include "core/hex_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace optdlg::flashlvr {

using flash::numbered;

// Example across(6, 1, 3, 5): the low mask is 1, so byte 6 gets 1 at bit 7, and byte 7 gets 5 >> 1
// = 2 in bits 1..0.
BitsList across(int byte, int low_width, int width, int value) {
    const int low_mask = (1 << low_width) - 1;
    return {Bits{byte, 8 - low_width, low_width, value & low_mask},
            Bits{byte + 1, 0, width - low_width, value >> low_width}};
}

// Choice names count from 1, so values[i] belongs to choice i + 1.
std::vector<Choice> across_choices(int byte, int low_width, int width, const std::vector<int>& values) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i)
        out.push_back({std::to_string(i + 1), across(byte, low_width, width, values[i])});
    return out;
}

// Digits are written most significant first, and bits above `digits` are dropped, so binary(5, 2)
// is "01".
QString binary(int value, int digits) {
    QString s;
    for (int d = digits - 1; d >= 0; --d) s += (value >> d) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QStringList divider_items(const QString& stem, int first, int count, int digits) {
    QStringList out;
    // 2 << v is 2^(v+1), so v = 7 gives 256.
    for (int v = first; v < first + count; ++v)
        out << binary(v, digits) + QStringLiteral("：") + stem + QString::number(2 << v);
    return out;
}

// trim_value has no Checks parameter, so it reports no message for any text.
uint32_t trim_value(const std::string& text) { return static_cast<uint32_t>(strtohex("0x" + text)); }

// Every LvrForm starts with ScreenOnShow placement, and a subclass may set the placement again
// after this.
LvrForm::LvrForm(const char* class_name, Model owner) : FlashForm(class_name, owner) {
    policy_.placement = Placement::ScreenOnShow;
}

void LvrForm::encryption(SlotRef slot, int byte, int bit) {
    pair(QStringLiteral("代码加密选项"), std::move(slot), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), byte, bit);
}

// Both groups share the same two texts, and PCK1/PDT1 sits one bit above PCK0/PDT0.
void LvrForm::debugPins(SlotRef pin0, SlotRef pin1, int byte, int bit) {
    const QString fixed = QStringLiteral("端口在复位时固定为编程端口，复位完成后固定为通用端口");
    const QString switched = QStringLiteral("可通过寄存器位将端口切换为编程端口或通用端口");
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), std::move(pin0), "DBGPIN0_0", "DBGPIN0_1", fixed, switched, byte,
         bit);
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), std::move(pin1), "DBGPIN1_0", "DBGPIN1_1", fixed, switched, byte,
         bit + 1);
}

void LvrForm::resetPin(SlotRef slot, const QString& pin, int byte, int bit) {
    pair(QStringLiteral("RST外部复位设置"), std::move(slot), "RSTEN_0", "RSTEN_1",
         QStringLiteral("0：") + pin + QStringLiteral("为输入/输出脚"),
         QStringLiteral("1：") + pin + QStringLiteral("为外部复位脚"), byte, bit);
}

void LvrForm::wdtMode(SlotRef slot, const QString& middle, int byte, int lo) {
    wdtm(QStringLiteral("WDT模式设置"), std::move(slot),
         {QStringLiteral("WDT始终关闭"), middle, QStringLiteral("WDT始终开启")}, byte, lo);
}

void LvrForm::lvrMode(SlotRef slot, int byte, int bit) {
    pair(QStringLiteral("LVR模式设置"), std::move(slot), "LVRMD_0", "LVRMD_1",
         QStringLiteral("0：LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), byte, bit);
}

// Item n writes n: its bit 0 goes to `byte` bit 7, and bits 2..1 go to byte + 1 bits 1..0.
// Example: "110：64ms" (n = 6) writes 0 and 3.
QComboBox* LvrForm::wdtTimes(SlotRef slot, int byte) {
    return choiceList("WDTT",
                      {QStringLiteral("000：8192ms"), QStringLiteral("001：4096ms"), QStringLiteral("010：2048ms"),
                       QStringLiteral("011：1024m"), QStringLiteral("100：512ms"), QStringLiteral("101：256ms"),
                       QStringLiteral("110：64ms"), QStringLiteral("111：16ms")},
                      QStringLiteral("WDT溢出时间选择："), std::move(slot),
                      across_choices(byte, 1, 3, {0, 1, 2, 3, 4, 5, 6, 7}), 7, -1);
}

void LvrForm::fixedBytes(int first, const std::vector<uint8_t>& values) {
    for (size_t i = 0; i < values.size(); ++i) set_byte(first + static_cast<int>(i), values[i]);
}

// The slot and text are moved into the lambda, which sets the slot on each encode and has no
// widget of its own.
void LvrForm::fixedSlot(SlotRef slot, std::string text) {
    add<StepField>(nullptr, [slot = std::move(slot), text = std::move(text)](EncodeContext&) { slot() = text; });
}

// Example: with the byte at 0xFF, mask 0x1F and value 0x15, (0x15 | 0xE0) = 0xF5, and 0xFF & 0xF5
// & 0x1F = 0x15. Bits outside the mask end up 0, and value bits above the mask are ignored.
QLineEdit* LvrForm::trim(QWidget* box, const char* name, const QString& form_text, const QString& bits, SlotRef slot,
                         int byte, uint8_t mask) {
    return trim(box, name, form_text, bits, std::move(slot), {},
                [byte, mask](std::array<uint8_t, 64>& option, uint32_t value) {
                    uint8_t& b = option[static_cast<size_t>(byte)];
                    b = static_cast<uint8_t>(b & ((value & 0xFF) | static_cast<uint8_t>(~mask)) & mask);
                });
}

QLineEdit* LvrForm::trim(QWidget* box, const char* name, const QString& form_text, const QString& bits, SlotRef slot,
                         HexField::Parse parse, HexField::Place place) {
    // box must already have a layout, because the row is added to it directly.
    auto* row = new QWidget(box);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    box->layout()->addWidget(row);
    QLineEdit* e = hexEdit(row, name, QString::fromLatin1(name));
    e->setText(form_text);
    label(row, bits);
    // Without a parse of its own, the text is read by trim_value and always accepted.
    if (!parse)
        parse = [](const std::string& text, uint32_t& value, Checks&) {
            value = trim_value(text);
            return true;
        };
    // slot is copied here rather than moved, because the show step below captures it as well.
    add<HexField>(slot, e, std::string(name), std::move(place), std::move(parse));
    // Nothing stored yet: the edit keeps its form text.
    add<StepField>([e, slot, form_text] { if (nothing_stored(slot())) e->setText(form_text); }, nullptr);
    return e;
}

QComboBox* LvrForm::targetAndButtons() {
    QComboBox* l = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                              optdlg::slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    return l;
}

} // namespace optdlg::flashlvr
