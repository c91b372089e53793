/*
 * Builds the QXA305 option dialog on the shared Page8100Dialog rows: the widgets are created
 * first, then fields bind each one to a WorkingState slot and to bits of option bytes 7 through 9.
 * The eight bad-point edits are encoded by a step field into bytes 12 through 27 as two-byte
 * words. add_page_and_clock_tables supplies the page and clock rows. Two step fields with show
 * actions reset the bad-point edits and TEMPH.
 */
#include "dialogs/compat/qxa305_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

TfrmCfgQXA305* frmCfgQXA305 = nullptr;

using namespace optdlg;

TfrmCfgQXA305::TfrmCfgQXA305() : Page8100Dialog("TfrmCfgQXA305", Model::QXA305) {
    add_front_rows("lblPageSelect");
    auto* eng = group(QString());
    QStringList temps;
    // Item n shows n in binary, padded to five digits: n = 5 gives "00101", so the 32 items cover
    // every 5-bit pattern.
    for (int n = 0; n < 32; ++n) temps << QString::number(n, 2).rightJustified(5, '0');
    TEMP = list(eng, "TEMP", temps, QStringLiteral("TEMP ADJ Select"));
    auto* temph = check(eng, "TEMPH", QStringLiteral("TEMP最高位为1"));
    auto* vd = group(QStringLiteral("VDSEL"));
    auto* vd0 = radio(vd, "tbVDSEL0", QStringLiteral("1.55V"));
    auto* vd1 = radio(vd, "tbVDSEL1", QStringLiteral("1.7V"));
    auto* spds = group(QStringLiteral("SPDS"));
    auto* spL = radio(spds, "SPDS_L", QStringLiteral("快速开启"));
    auto* spH = radio(spds, "SPDS_H", QStringLiteral("慢速开启"));
    LDOCAL = list(eng, "LDOCAL", {"1000:最小", "1111：中间", "0111：最大"}, QStringLiteral("LVDCAL"));
    make_fas(eng);
    auto* vouts = group(QStringLiteral("VOUTS"));
    QRadioButton* divs[] = {radio(vouts, "rbDIVSEL00", QStringLiteral("00:关闭")),
                            radio(vouts, "rbDIVSEL01", QStringLiteral("01:2/3 BIAS")),
                            radio(vouts, "rbDIVSEL10", QStringLiteral("10:1/3 BIAS")),
                            radio(vouts, "rbDIVSEL11", QStringLiteral("11:关闭"))};
    auto* rc = group(QStringLiteral("RCSMT"));
    auto* rc0 = radio(rc, "tbRCSMT0", QStringLiteral("打开"));
    auto* rc1 = radio(rc, "tbRCSMT1", QStringLiteral("关闭"));
    auto* bad = group(QString());
    static const char* names[] = {"ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1", "ERADDR2", "ERDAT2", "ERADDR3", "ERDAT3"};
    // Even k are address edits and odd k are data edits, so names and labels alternate. badPoints
    // keeps that order, which the encode step relies on to place edit k at bytes 12 + 2k and 13 +
    // 2k.
    for (int k = 0; k < 8; ++k)
        badPoints[static_cast<size_t>(k)] =
            hexEdit(bad, names[k], k % 2 == 0 ? QStringLiteral("坏点地址：") : QStringLiteral("坏点数据："));

    std::vector<Choice> tadj;
    // Item i writes i into bits 7..3 of byte 7 and stores the text i + 1: the first item gives "1"
    // with 00000, the last gives "32" with 11111.
    for (int i = 0; i < 32; ++i) tadj.push_back({std::to_string(i + 1), {bits(7, 7, 3, i)}});
    add<TextListField>(slot(&WorkingState::tadj_message), TEMP, tadj, -1, 31);
    add<CheckField>(slot(&WorkingState::sec_message), temph, Choice{"ON", {bit(8, 0, 1)}},
                    Choice{"OFF", {bit(8, 0, 0)}});
    // The 1.55V radio stores "2" and writes 0 into bit 1 of byte 8; the 1.7V radio stores "1" and
    // writes 1.
    add<RadioField>(slot(&WorkingState::vdsel_message), std::vector<QAbstractButton*>{vd0, vd1},
                    two("2", 0, "1", 1, 8, 1), 0, 0);
    // Fast start stores "1" with bit 3 of byte 8 cleared; slow start stores "2" with it set.
    add<RadioField>(slot(&WorkingState::lvd_message), std::vector<QAbstractButton*>{spL, spH},
                    two("1", 0, "2", 1, 8, 3), 0, 0);
    // The three LDOCAL items write 1000, 1111 and 0111 into bits 7..4 of byte 8, matching the
    // binary prefix shown in each item.
    add<TextListField>(slot(&WorkingState::odsel_message), LDOCAL,
                   std::vector<Choice>{{"1", {bits(8, 7, 4, 0x8)}}, {"2", {bits(8, 7, 4, 0xF)}}, {"3", {bits(8, 7, 4, 0x7)}}},
                   2, 2);
    std::vector<Choice> fas;
    // FAS item i writes i into bits 2..0 of byte 9, so its six items use values 0 to 5 and texts
    // "1" to "6".
    for (int i = 0; i < 6; ++i) fas.push_back({std::to_string(i + 1), {bits(9, 2, 0, i)}});
    add<TextListField>(slot(&WorkingState::Fsys_message), FAS, fas, 5, 5);
    // Radio k writes k into bits 4..3 of byte 9, matching the two-digit prefix of its label.
    add<RadioField>(slot(&WorkingState::divsel_message),
                    std::vector<QAbstractButton*>{divs[0], divs[1], divs[2], divs[3]},
                    std::vector<Choice>{{"1", {bits(9, 4, 3, 0)}},
                                        {"2", {bits(9, 4, 3, 1)}},
                                        {"3", {bits(9, 4, 3, 2)}},
                                        {"4", {bits(9, 4, 3, 3)}}},
                    3, 3);
    // The 打开 radio stores "2" with bit 5 of byte 9 cleared; 关闭 stores "1" with it set.
    add<RadioField>(slot(&WorkingState::rcsmt_message), std::vector<QAbstractButton*>{rc0, rc1},
                    two("2", 0, "1", 1, 9, 5), 1, 1);
    add_page_and_clock_tables(0x00);
    // The bad-point words: no slot; every opening starts them at 0xffff.
    add<StepField>(
        [this] {
            for (QLineEdit* e : badPoints) e->setText(QStringLiteral("0xffff"));
        },
        [this](EncodeContext& ctx) {
            for (int k = 0; k < 8; ++k) {
                // Each edit is parsed in turn, and the first failure ends the step. Words parsed
                // before it are already in ctx.option; later words are not written.
                const std::string text = badPoints[static_cast<size_t>(k)]->text().toStdString();
                int32_t v = 0;
                if (!text_to_int(text, v)) {
                    ctx.checks.report(MessageKind::Error, not_an_integer(text));
                    return;
                }
                // A negative number would wrap to a word it does not name: out of range too.
                if (v < 0 || v > 0xFFFF) {
                    ctx.checks.report(MessageKind::Range, "数值不能大于0xffff");
                    return;
                }
                // The low byte comes first: 0x1234 in ERADDR1 (k = 2) puts 0x34 at byte 16 and
                // 0x12 at byte 17.
                ctx.option[static_cast<size_t>(12 + 2 * k)] = static_cast<uint8_t>(v & 0xFF);
                ctx.option[static_cast<size_t>(13 + 2 * k)] = static_cast<uint8_t>((v >> 8) & 0xFF);
            }
        });
    // TEMPH always opens cleared.
    add<StepField>([temph] { temph->setChecked(false); }, nullptr);
    buttons("OK", "btncancle");
    policy_.placement = Placement::Screen;
    policy_.title_buttons = true;
}
