// The EEPROM and boot-loader views show exactly what "保存EEPROM" and the
// boot-loader save write, and the information panel's EEPROM and boot-loader
// CRCs are of those bytes, whichever road of the main window came before:
// start-up, chip selection (OK and Cancel), the open commands, a read, the
// option dialog, the language switch, the rolling-code dialog, and a project
// opened from a file or in the count-limit dialog that brings its own chip.
#include "tests/gui/main_fixture.h"

#include "gui/chip_selection.h"
#include "gui/count_limit_dialog.h"
#include "gui/rolling_code_dialog.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "platform/filedialog/filedialog.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

using namespace gui_testing;

namespace {

// What a model's EEPROM and boot-loader files are: the bytes of the chip's EEPROM
// (those the panel's EEPROM CRC covers), the bytes an EEPROM and a boot-loader
// save write, and the byte an open blanks the image with.
struct ModelFacts {
    const char* name;
    int eeprom_bytes, eeprom_save;
    uint8_t eeprom_blank;
    bool boot;  // a boot-loader page of 2,048 bytes
    int boot_save;
    uint8_t boot_blank;
};

const ModelFacts kQX1141{"QX1141", 256, 256, 0xFF, false, 0, 0};
const ModelFacts kQX28F0549{"QX28F0549", 256, 256, 0x00, true, 65535, 0x00};
const ModelFacts kQX28F0939{"QX28F0939", 128, 128, 0xFF, true, 2048, 0xFF};
const ModelFacts kQX4526{"QX4526", 512, 65535, 0xFF, false, 0, 0};
const ModelFacts kQX63F0573{"QX63F0573", 256, 256, 0xFF, false, 0, 0};
const ModelFacts kQX63F4823{"QX63F4823", 128, 256, 0xFF, false, 0, 0};
const ModelFacts kQX9553{"QX9553", 128, 256, 0xFF, false, 0, 0};
constexpr int kBootBytes = 2048;

// The roads that come after start-up, in the order a case takes them. SaveProject
// and SaveCountLimited open a program and save it with the model of the moment as
// a project (.WRT) or a count-limited project (.ENWRT, the dialog then closed);
// OpenProject and OpenCountLimited open that file again (the dialog left up).
enum class Step {
    OpenFiles, Read, SelectOk, SelectCancel, OptionOk, LanguageSwitch, RollingCodeOk,
    SaveProject, OpenProject, SaveCountLimited, OpenCountLimited
};

struct RoadCase {
    const char* name;
    const ModelFacts* start;  // the model of the settings file at start-up
    std::vector<Step> steps;
    const ModelFacts* target;  // the model chosen by a chip selection step
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

// CRC-16 of the panel: polynomial 0x8005, initial value 0xFFFF, most
// significant bit first, fed a byte at a time.
uint16_t crc_feed(uint16_t crc, uint8_t byte) {
    crc ^= static_cast<uint16_t>(byte << 8);
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
    return crc;
}

// EEPROM CRC: for each pair, the odd byte first; boot-loader CRC: the even byte first.
uint16_t pair_crc(const Image& image, int bytes, bool odd_first) {
    uint16_t crc = 0xFFFF;
    for (int k = 0; k < bytes / 2; ++k) {
        const uint8_t even = image[size_t(2 * k)], odd = image[size_t(2 * k + 1)];
        crc = crc_feed(crc_feed(crc, odd_first ? odd : even), odd_first ? even : odd);
    }
    return crc;
}

QString hex4(uint16_t v) { return QString::asprintf("%04XH", unsigned(v)); }

Image filled(uint8_t value) {
    Image image;
    image.fill(value);
    return image;
}

// Recognisable file contents.
std::string counting(int n, uint8_t first) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(first + i);
    return out;
}

class SideImages : public SimWindowTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    void TearDown() override {
        FrmDynamicID = nullptr;
        delete Frmencrypt;
        Frmencrypt = nullptr;
        TFrmencrypt::chooseSaveFile = saved_choose_save;
        TFrmencrypt::chooseOpenFile = saved_choose_open;
        SimWindowTest::TearDown();
    }

    // Start-up with a fresh settings file that names the model.
    void start_with(const ModelFacts& m) {
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", std::string("[CHIP]\r\nCHIP_NAME=") + m.name + "\r\n");
        start(folder);
        ASSERT_EQ(ws().chip_message, m.name);
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        model = &m;
    }

    // An EEPROM file and a boot-loader file of 16 bytes each, then a program.
    void open_files() {
        auto& s = ws();
        testing_support::write_file(dir + "e.BIN", counting(16, 0xA0));
        dialogs.choose(dir + "e.BIN");
        frm->Open_EEPROM->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        std::fill_n(eeprom.begin(), model->eeprom_bytes, model->eeprom_blank);
        for (int i = 0; i < 16; ++i) eeprom[size_t(i)] = uint8_t(0xA0 + i);
        if (model->boot) {
            testing_support::write_file(dir + "b.BIN", counting(16, 0xB0));
            dialogs.choose(dir + "b.BIN");
            QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
            ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
            std::fill_n(boot.begin(), kBootBytes, model->boot_blank);
            for (int i = 0; i < 16; ++i) boot[size_t(i)] = uint8_t(0xB0 + i);
        }
        open_program();
    }

    void open_program() {
        auto& s = ws();
        testing_support::write_file(dir + "p.S19", s19_file(s.rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        ASSERT_EQ(s.file_buf[size_t(s.rom_addr_start)], 0x12);
    }

    void save_project(bool count_limited) {
        open_program();
        if (HasFatalFailure()) return;
        if (count_limited) {
            frm->Num_Limit->trigger();
            ASSERT_NE(Frmencrypt, nullptr);
            TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Save_EmFile"), Qt::LeftButton);
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
            ASSERT_TRUE(std::filesystem::exists(dir + "job.ENWRT"));
        } else {
            dialogs.choose(dir + "project", 1);
            frm->SaveAs1->trigger();
            ASSERT_TRUE(std::filesystem::exists(dir + "project.WRT"));
        }
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        project_model = model;
    }

    // The project brings its chip; the EEPROM image keeps what it held within that
    // chip's EEPROM and is blank past it, as is the boot-loader image past its page.
    void open_project(bool count_limited) {
        ASSERT_NE(project_model, nullptr);
        if (count_limited) {
            frm->Num_Limit->trigger();
            ASSERT_NE(Frmencrypt, nullptr);
            TFrmencrypt::chooseOpenFile = [this](QWidget*, const QString&) {
                return QString::fromStdString(dir + "job.ENWRT");
            };
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Open_EmFile"), Qt::LeftButton);
        } else {
            dialogs.choose(dir + "project.WRT");
            frm->Open1->trigger();
        }
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        ASSERT_EQ(ws().chip_message, project_model->name);
        model = project_model;
        std::fill(eeprom.begin() + model->eeprom_bytes, eeprom.end(), uint8_t{0xFF});
        if (model->boot) std::fill(boot.begin() + kBootBytes, boot.end(), uint8_t{0xFF});
    }

    // A read of a chip whose EEPROM holds a pattern of its own.
    void read_chip() {
        match_firmware();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(current_model().has_value());
        reader->render(*current_model());
        reader->chip.from_download = false;
        for (int i = 0; i < model->eeprom_bytes; ++i) reader->chip.eeprom[size_t(i)] = uint8_t(0x31 + 7 * i);
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << (boxes.shown.empty() ? "" : boxes.texts().back());
        for (int i = 0; i < model->eeprom_bytes; ++i) eeprom[size_t(i)] = uint8_t(0x31 + 7 * i);
    }

    void select_chip(const ModelFacts& target, bool ok) {
        QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
        ASSERT_NE(frmDevSel, nullptr);
        int node = -1;
        for (int i = 0; frmDevSel->node(i); ++i)
            if (frmDevSel->node(i)->text(0) == QLatin1String(target.name)) node = i;
        ASSERT_GE(node, 0);
        click_node(node);
        if (!ok) {
            QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
            ASSERT_TRUE(frm->isEnabled());
            return;
        }
        confirmed = 0;
        confirm_option_dialog();
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(confirmed, 1);
        ASSERT_EQ(ws().chip_message, target.name);
        ASSERT_TRUE(frm->isEnabled());
        // A fresh program image: no EEPROM file; the boot-loader file stays.
        model = &target;
        eeprom = filled(0xFF);
    }

    void option_ok() {
        confirmed = 0;
        confirm_option_dialog();
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_EQ(confirmed, 1);
        ASSERT_TRUE(frm->isEnabled());
    }

    void rolling_code_ok() {
        QTest::mouseClick(frm->btnVerify, Qt::LeftButton);
        ASSERT_NE(FrmDynamicID, nullptr);
        auto* ok = FrmDynamicID->findChild<QPushButton*>("btOK");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_TRUE(frm->isEnabled());
    }

    void take(Step step, const RoadCase& c) {
        switch (step) {
        case Step::OpenFiles: open_files(); break;
        case Step::Read: read_chip(); break;
        case Step::SelectOk: select_chip(*c.target, true); break;
        case Step::SelectCancel: select_chip(*c.target, false); break;
        case Step::OptionOk: option_ok(); break;
        case Step::LanguageSwitch:
            frm->LanguageEnglish->trigger();
            frm->LanguageChinese->trigger();
            break;
        case Step::RollingCodeOk: rolling_code_ok(); break;
        case Step::SaveProject: save_project(false); break;
        case Step::OpenProject: open_project(false); break;
        case Step::SaveCountLimited: save_project(true); break;
        case Step::OpenCountLimited: open_project(true); break;
        }
    }

    // The bytes a save writes as a plain image: the image from byte 0 to its last
    // byte that is not blank, within the save's range; checked against expected.
    void expect_saved(const std::string& file, const Image& expected, int save_bytes) {
        const std::string bytes = testing_support::read_file(file);
        ASSERT_LE(int(bytes.size()), save_bytes) << file;
        for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(uint8_t(bytes[i]), expected[i]) << file << " byte " << i;
        for (int i = int(bytes.size()); i < save_bytes; ++i)
            ASSERT_EQ(expected[size_t(i)], 0xFF) << file << " leaves out byte " << i;
    }

    static void expect_shown(const hexview::HexViewBase* view, const Image& expected, int bytes) {
        ASSERT_EQ(view->dataSize(), bytes) << view->objectName().toStdString();
        const QByteArray& shown = view->data();
        for (int i = 0; i < bytes; ++i)
            ASSERT_EQ(uint8_t(shown.at(i)), expected[size_t(i)]) << view->objectName().toStdString() << " byte " << i;
    }

    // The panel's line of CRC values.
    QString crc_line() const {
        for (const QString& line : frm->Memo1->toPlainText().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("CRC Value="))) return line;
        return {};
    }

    const ModelFacts* model = nullptr;
    const ModelFacts* project_model = nullptr;  // the model a saved project names
    std::function<QString(QWidget*, const QString&)> saved_choose_save = TFrmencrypt::chooseSaveFile;
    std::function<QString(QWidget*, const QString&)> saved_choose_open = TFrmencrypt::chooseOpenFile;
    Image eeprom = filled(0xFF), boot = filled(0xFF);  // what each image should hold
};

TEST_P(SideImages, ViewsShowWhatTheSavesWriteAndThePanelTheirCrcs) {
    const RoadCase& c = GetParam();
    start_with(*c.start);
    if (HasFatalFailure()) return;
    for (Step step : c.steps) {
        take(step, c);
        if (HasFatalFailure()) return;
    }
    boxes.clear();

    // The pages and tools of the model's memories (every model here has an EEPROM).
    EXPECT_TRUE(frm->PageControl1->isTabVisible(frm->PageControl1->indexOf(frm->TabSheet2)));
    EXPECT_TRUE(frm->isToolButtonVisible(frm->ToolButton5));
    EXPECT_TRUE(frm->Save_EEPROM->isVisible());
    EXPECT_EQ(frm->PageControl1->isTabVisible(frm->PageControl1->indexOf(frm->TabSheet3)), model->boot);
    EXPECT_EQ(frm->isToolButtonVisible(frm->ToolButton8), model->boot);

    // The EEPROM: the view, the saved file and the panel.
    expect_shown(frm->HexEdit1, eeprom, model->eeprom_bytes);
    dialogs.choose(dir + "eeprom_out", 2);
    frm->Save_EEPROM->trigger();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    expect_saved(dir + "eeprom_out.bin", eeprom, model->eeprom_save);
    const QString line = crc_line();
    EXPECT_TRUE(line.contains(hex4(pair_crc(eeprom, model->eeprom_bytes, true)) + "(EEPROM)")) << line.toStdString();

    // The boot-loader image of the models that have one.
    if (!model->boot) return;
    expect_shown(frm->HexEdit2, boot, kBootBytes);
    dialogs.choose(dir + "boot_out", 2);
    QTest::mouseClick(frm->ToolButton8, Qt::LeftButton);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    expect_saved(dir + "boot_out.bin", boot, model->boot_save);
    EXPECT_TRUE(line.contains(hex4(pair_crc(boot, kBootBytes, false)) + "(Bootloader)")) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SideImages,
    ::testing::Values(
        RoadCase{"StartUp_QX1141", &kQX1141, {}, nullptr},
        RoadCase{"StartUp_QX28F0549", &kQX28F0549, {}, nullptr},
        RoadCase{"OpenFiles_QX28F0549", &kQX28F0549, {Step::OpenFiles}, nullptr},
        RoadCase{"OpenFiles_QX28F0939", &kQX28F0939, {Step::OpenFiles}, nullptr},
        RoadCase{"Read_QX1141", &kQX1141, {Step::Read}, nullptr},
        RoadCase{"ReadThenSelectOk_QX1141_QX28F0549", &kQX1141, {Step::Read, Step::SelectOk}, &kQX28F0549},
        RoadCase{"OpenFilesThenSelectOk_QX28F0939_QX28F0549", &kQX28F0939, {Step::OpenFiles, Step::SelectOk},
                 &kQX28F0549},
        RoadCase{"OpenFilesThenSelectCancel_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::SelectCancel},
                 &kQX1141},
        RoadCase{"OpenFilesThenOptionOk_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::OptionOk}, nullptr},
        RoadCase{"OpenFilesThenLanguageSwitch_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::LanguageSwitch},
                 nullptr},
        RoadCase{"OpenFilesThenRollingCodeOk_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::RollingCodeOk},
                 nullptr},
        RoadCase{"ProjectOpenBringsChip_QX63F0573_QX9553", &kQX9553,
                 {Step::SaveProject, Step::SelectOk, Step::Read, Step::OpenProject}, &kQX63F0573},
        RoadCase{"ProjectOpenBringsChip_QX4526_QX63F4823", &kQX63F4823,
                 {Step::SaveProject, Step::SelectOk, Step::Read, Step::OpenProject}, &kQX4526},
        RoadCase{"ProjectOpenBringsChip_QX28F0549_QX9553", &kQX9553,
                 {Step::SaveProject, Step::SelectOk, Step::OpenFiles, Step::OpenProject}, &kQX28F0549},
        RoadCase{"CountLimitedOpenBringsChip_QX28F0549_QX9553", &kQX9553,
                 {Step::SaveCountLimited, Step::SelectOk, Step::Read, Step::OpenCountLimited}, &kQX28F0549}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

} // namespace
