// The EEPROM and boot-loader views show exactly what "保存EEPROM" and the
// boot-loader save write, and the information panel's EEPROM and boot-loader
// CRCs are of those bytes, whichever road of the main window came before:
// start-up, chip selection (OK and Cancel), the open commands, a read, the
// option dialog, the language switch, the rolling-code dialog, and a project
// opened from a file or in the count-limit dialog that brings its own chip. The
// panel names the file each image holds; it says no file is open only where none
// is.
// At the end of each road "下载程序" to the EEPROM and boot-loader targets leaves
// the simulated programmer holding exactly the bytes the views show, or is
// refused before any frame.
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
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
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

// What "下载程序" does at the end of a road, the chip's EEPROM and boot-loader
// area chosen as targets: it sends the images, or refuses before any frame with
// one of these texts. kNotTaken: the road ends in the count-limit dialog, which
// holds the main window, so no target is chosen and no download taken.
constexpr const char* kSent = nullptr;
constexpr const char* kNotTaken = "";
constexpr const char* kNoEepromFile = "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！";
// The name of the program and of the EEPROM file while no file of theirs is open.
constexpr const char* kNoFile = "尚未打开程序";

struct RoadCase {
    const char* name;
    const ModelFacts* start;  // the model of the settings file at start-up
    std::vector<Step> steps;
    const ModelFacts* target;  // the model chosen by a chip selection step
    const char* download;      // kSent, kNotTaken or the box that refuses the download
    bool boot_only = false;    // the download's target is the boot-loader area alone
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
        program_name = eeprom_name = kNoFile;
    }

    // An EEPROM file and a boot-loader file of 16 bytes each, then a program.
    void open_files() {
        testing_support::write_file(dir + "e.BIN", counting(16, 0xA0));
        dialogs.choose(dir + "e.BIN");
        frm->Open_EEPROM->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        std::fill_n(eeprom.begin(), model->eeprom_bytes, model->eeprom_blank);
        for (int i = 0; i < 16; ++i) eeprom[size_t(i)] = uint8_t(0xA0 + i);
        eeprom_name = dir + "e.BIN";
        if (model->boot) {
            testing_support::write_file(dir + "b.BIN", counting(16, 0xB0));
            dialogs.choose(dir + "b.BIN");
            QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
            ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
            std::fill_n(boot.begin(), kBootBytes, model->boot_blank);
            for (int i = 0; i < 16; ++i) boot[size_t(i)] = uint8_t(0xB0 + i);
            boot_name = dir + "b.BIN";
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
        program_name = dir + "p.S19";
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
            program_name.reset();
        } else {
            dialogs.choose(dir + "project.WRT");
            frm->Open1->trigger();
            program_name = dir + "project.WRT";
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
        // QX63F0573's first options, its LVR of 1.8V with the oscillator its
        // option bytes hold, are refused by its checks: the user picks the
        // internal RC.
        confirm_option_dialog([](QDialog* dialog) {
            if (auto* osc = dialog->findChild<QComboBox*>("OSCM")) osc->setCurrentIndex(0);
        });
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(confirmed, 1);
        ASSERT_EQ(ws().chip_message, target.name);
        ASSERT_TRUE(frm->isEnabled());
        // A fresh program image: no EEPROM file; the boot-loader file stays.
        model = &target;
        eeprom = filled(0xFF);
        program_name = eeprom_name = kNoFile;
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

    // The option dialog's "烧写模式选择：" set to the chip's side memories: the
    // target list to EEPROM, or on the boot-loader chips the EEPROM and
    // BootLoader boxes ticked, FLASH not, with a boot-loader area of 2k. The
    // program image goes out all the same; its capacity is not in question here.
    void choose_side_memories(bool boot_only) {
        confirmed = 0;
        confirm_option_dialog([this, boot_only](QDialog* dialog) {
            auto* list = dialog->findChild<QComboBox*>("MTP_MODE");
            // The dialog of QX1141 refuses an LVR below 4.1V at its fastest clock.
            if (auto* lvr = dialog->findChild<QComboBox*>("VLVRS")) lvr->setCurrentIndex(lvr->findText("4.1V"));
            if (!model->boot) {
                ASSERT_NE(list, nullptr);
                ASSERT_TRUE(list->isVisible());
                list->setCurrentIndex(list->findText("EEPROM"));
                EXPECT_EQ(list->currentText(), "EEPROM");
                return;
            }
            const std::pair<const char*, bool> wanted[] = {
                {"MTP_MODE_Flash", false}, {"MTP_MODE_EEPROM", !boot_only}, {"MTP_MODE_Boot", true}, {"BLSIZE_1", true}};
            for (const auto& [name, on] : wanted) {
                auto* button = dialog->findChild<QAbstractButton*>(name);
                ASSERT_NE(button, nullptr) << name;
                if (button->isChecked() != on) QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
                EXPECT_EQ(button->isChecked(), on) << name;
            }
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        ASSERT_EQ(confirmed, 1);
        ASSERT_TRUE(frm->isEnabled());
    }

    // What the programmer keeps of an image: the bytes the view shows over the
    // chip's page, nothing past it.
    static void expect_received(const sim::ErasedImage& memory, const hexview::HexViewBase* view, int bytes) {
        const std::string name = view->objectName().toStdString();
        ASSERT_EQ(view->dataSize(), bytes) << name;
        const QByteArray& shown = view->data();
        for (int i = 0; i < bytes; ++i) ASSERT_EQ(memory[size_t(i)], uint8_t(shown.at(i))) << name << " byte " << i;
        for (size_t i = size_t(bytes); i < memory.size(); ++i) ASSERT_EQ(memory[i], 0xFF) << name << " past the page, byte " << i;
    }

    // "下载程序" against the simulated programmer: what it keeps is what the
    // views show, or the download is refused before any frame.
    void download(const char* refusal, bool boot_only) {
        if (refusal == kNotTaken) return;
        match_firmware();
        if (HasFatalFailure()) return;
        choose_side_memories(boot_only);
        if (HasFatalFailure()) return;
        boxes.clear();
        programmer->frames.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        EXPECT_TRUE(frm->isEnabled());
        EXPECT_FALSE(frmDownload->isVisible());
        if (refusal) {
            EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!", refusal}));
            EXPECT_TRUE(programmer->frames.empty());
            return;
        }
        ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().back();
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
        if (!boot_only) {
            expect_shown(frm->HexEdit1, eeprom, model->eeprom_bytes);
            expect_received(programmer->eeprom, frm->HexEdit1, model->eeprom_bytes);
        }
        if (!model->boot) {
            EXPECT_TRUE(programmer->frames_with(cmd::BootRow).empty());
            return;
        }
        expect_shown(frm->HexEdit2, boot, kBootBytes);
        expect_received(programmer->boot, frm->HexEdit2, kBootBytes);
    }

    // The bytes a save writes as a plain image: the image from byte 0 to its last
    // byte that is not blank, within the save's range; checked against expected.
    // Blank are the bytes an open of the file fills the chip's page with, and
    // past the page 0xFF: what the save leaves out, the open gives back.
    void expect_saved(const std::string& file, const Image& expected, int save_bytes, int page_bytes, uint8_t fill) {
        const std::string bytes = testing_support::read_file(file);
        ASSERT_LE(int(bytes.size()), save_bytes) << file;
        for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(uint8_t(bytes[i]), expected[i]) << file << " byte " << i;
        for (int i = int(bytes.size()); i < save_bytes; ++i)
            ASSERT_EQ(expected[size_t(i)], i < page_bytes ? fill : 0xFF) << file << " leaves out byte " << i;
    }

    static void expect_shown(const hexview::HexViewBase* view, const Image& expected, int bytes) {
        ASSERT_EQ(view->dataSize(), bytes) << view->objectName().toStdString();
        const QByteArray& shown = view->data();
        for (int i = 0; i < bytes; ++i)
            ASSERT_EQ(uint8_t(shown.at(i)), expected[size_t(i)]) << view->objectName().toStdString() << " byte " << i;
    }

    // The panel's names of the program, EEPROM and boot-loader files: each the
    // file its image holds, or that none is open.
    void expect_names() const {
        const QStringList lines = frm->Memo1->toPlainText().split(QLatin1Char('\n'));
        auto expect_line = [&lines](const QString& head, const std::string& name) {
            for (const QString& line : lines)
                if (line.startsWith(head)) {
                    EXPECT_EQ(line.mid(head.size()).toStdString(), name) << head.toStdString();
                    return;
                }
            ADD_FAILURE() << "no line " << head.toStdString();
        };
        if (program_name) expect_line(QStringLiteral("程序信息："), *program_name);
        expect_line(QStringLiteral("EEPROM程序信息："), eeprom_name);
        if (model->boot) expect_line(QStringLiteral("BootLoader程序信息："), boot_name);
    }

    // The panel's line of CRC values.
    QString crc_line() const {
        for (const QString& line : frm->Memo1->toPlainText().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("CRC Value="))) return line;
        return {};
    }

    const ModelFacts* model = nullptr;
    const ModelFacts* project_model = nullptr;  // the model a saved project names
    // The names the panel should give; no program name is expected while the
    // count-limit dialog holds a project, whose name it does not show.
    std::optional<std::string> program_name;
    std::string eeprom_name, boot_name;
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
    expect_names();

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
    expect_saved(dir + "eeprom_out.bin", eeprom, model->eeprom_save, model->eeprom_bytes, model->eeprom_blank);
    const QString line = crc_line();
    EXPECT_TRUE(line.contains(hex4(pair_crc(eeprom, model->eeprom_bytes, true)) + "(EEPROM)")) << line.toStdString();

    // The boot-loader image of the models that have one.
    if (model->boot) {
        expect_shown(frm->HexEdit2, boot, kBootBytes);
        dialogs.choose(dir + "boot_out", 2);
        QTest::mouseClick(frm->ToolButton8, Qt::LeftButton);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        expect_saved(dir + "boot_out.bin", boot, model->boot_save, kBootBytes, model->boot_blank);
        EXPECT_TRUE(line.contains(hex4(pair_crc(boot, kBootBytes, false)) + "(Bootloader)")) << line.toStdString();
    }

    // "下载程序" with the EEPROM and the boot-loader area chosen as targets.
    download(c.download, c.boot_only);
}

// A chip selection (OK) gives a fresh program image with no EEPROM file, and a
// project brings the EEPROM end it was saved with (none in these projects): the
// download is refused before any frame, whatever the EEPROM view still shows.
INSTANTIATE_TEST_SUITE_P(
    Roads, SideImages,
    ::testing::Values(
        RoadCase{"StartUp_QX1141", &kQX1141, {}, nullptr, kNoEepromFile},
        RoadCase{"StartUp_QX28F0549", &kQX28F0549, {}, nullptr, kNoEepromFile},
        RoadCase{"OpenFiles_QX28F0549", &kQX28F0549, {Step::OpenFiles}, nullptr, kSent},
        RoadCase{"OpenFiles_QX28F0939", &kQX28F0939, {Step::OpenFiles}, nullptr, kSent},
        RoadCase{"Read_QX1141", &kQX1141, {Step::Read}, nullptr, kSent},
        RoadCase{"ReadThenSelectOk_QX1141_QX28F0549", &kQX1141, {Step::Read, Step::SelectOk}, &kQX28F0549,
                 kNoEepromFile},
        RoadCase{"OpenFilesThenSelectOk_QX28F0939_QX28F0549", &kQX28F0939, {Step::OpenFiles, Step::SelectOk},
                 &kQX28F0549, kNoEepromFile},
        // The boot-loader file is kept with its name through the chip selection,
        // and with it the end its download needs.
        RoadCase{"OpenFilesThenSelectOkBootOnly_QX28F0939_QX28F0549", &kQX28F0939, {Step::OpenFiles, Step::SelectOk},
                 &kQX28F0549, kSent, true},
        RoadCase{"OpenFilesThenSelectCancel_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::SelectCancel},
                 &kQX1141, kSent},
        // The panel drawn again after the Cancel still names the kept files.
        RoadCase{"OpenFilesThenSelectCancelThenOptionOk_QX28F0549", &kQX28F0549,
                 {Step::OpenFiles, Step::SelectCancel, Step::OptionOk}, &kQX1141, kSent},
        RoadCase{"OpenFilesThenOptionOk_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::OptionOk}, nullptr, kSent},
        RoadCase{"OpenFilesThenLanguageSwitch_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::LanguageSwitch},
                 nullptr, kSent},
        RoadCase{"OpenFilesThenRollingCodeOk_QX28F0549", &kQX28F0549, {Step::OpenFiles, Step::RollingCodeOk},
                 nullptr, kSent},
        RoadCase{"ProjectOpenBringsChip_QX63F0573_QX9553", &kQX9553,
                 {Step::SaveProject, Step::SelectOk, Step::Read, Step::OpenProject}, &kQX63F0573, kNoEepromFile},
        RoadCase{"ProjectOpenBringsChip_QX4526_QX63F4823", &kQX63F4823,
                 {Step::SaveProject, Step::SelectOk, Step::Read, Step::OpenProject}, &kQX4526, kNoEepromFile},
        RoadCase{"ProjectOpenBringsChip_QX28F0549_QX9553", &kQX9553,
                 {Step::SaveProject, Step::SelectOk, Step::OpenFiles, Step::OpenProject}, &kQX28F0549, kNoEepromFile},
        // A project saved with EEPROM and boot-loader files brings their ends: the
        // download sends what the views show after the open (the EEPROM just
        // read), not the files the project was saved with.
        RoadCase{"ProjectWithFilesOpenBringsChip_QX63F0573_QX28F0549", &kQX28F0549,
                 {Step::OpenFiles, Step::SaveProject, Step::SelectOk, Step::Read, Step::OpenProject}, &kQX63F0573,
                 kSent},
        RoadCase{"CountLimitedOpenBringsChip_QX28F0549_QX9553", &kQX9553,
                 {Step::SaveCountLimited, Step::SelectOk, Step::Read, Step::OpenCountLimited}, &kQX28F0549,
                 kNotTaken}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

} // namespace
