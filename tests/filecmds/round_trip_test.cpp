// A saved file opens as the bytes it was saved from: for every model, every image
// its window offers (program, EEPROM, boot loader) and every image form its save
// writes (S19, and HEX and BIN where offered; the project forms aside), an image
// that begins and ends with runs of 0x00 and of 0xFF is saved, opened again, and
// the view and the information panel's check values are those before.
// The runs are those a chip's blank page holds: 0x00 on the chips whose open fills
// a page with 0x00, 0xFF on the others; a save that leaves out either kind where
// the open fills the other brings back other bytes.
#include "core/check_values.h"
#include "core/working_state.h"
#include "files/image_files.h"
#include "gui/option_roads.h"
#include "gui/password_dialog.h"
#include "link/download_command.h"
#include "link/hid_link.h"
#include "link/read_command.h"
#include "link/transfer.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/filecmds/fixture.h"
#include "tests/support/model_groups.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace filecmd_test;
using testing_support::named;

namespace {

enum class Side { Eeprom, Boot };

struct Form {
    const char* name;
    int filter_index;      // of the save dialog
    const char* suffix;    // that the save appends
};

// The forms of the program save after the project (filter 1), and of the EEPROM
// and boot-loader saves.
const Form kProgramS19{"S19", 2, ".S19"}, kProgramHex{"HEX", 3, ".hex"}, kProgramBin{"BIN", 4, ".bin"};
const Form kSideHex{"HEX", 1, ".hex"}, kSideBin{"BIN", 2, ".bin"};

// An image of n bytes: a run of head bytes, data that is neither 0x00 nor 0xFF,
// and a run of tail bytes; each run covers whole records of either form. The
// data bytes are no reserved program word of any chip (their high and low bytes
// lie below 0x40).
std::string pattern(size_t n, size_t run, uint8_t head, uint8_t tail) {
    std::string out(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(0x01 + i % 0x3D);
        if (i < run) b = head;
        if (i >= n - run) b = tail;
        out[i] = static_cast<char>(b);
    }
    return out;
}

struct Runs {
    const char* name;
    uint8_t head, tail;
};
const Runs kRuns[] = {{"00..FF", 0x00, 0xFF}, {"FF..00", 0xFF, 0x00}};

class RoundTrip : public FileCmdTest, public ::testing::WithParamInterface<Model> {
protected:
    // The panel's lines of check values (the file names aside).
    QStringList checks() const {
        QStringList out;
        for (const QString& line : frm->Memo1->toPlainText().split(QLatin1Char('\n')))
            if (!line.contains(QStringLiteral("信息："))) out << line;
        return out;
    }

    QToolButton* open_button(Side side) const { return side == Side::Eeprom ? frm->ToolButton5 : frm->ToolButton7; }
    QToolButton* save_button(Side side) const { return side == Side::Eeprom ? frm->ToolButton6 : frm->ToolButton8; }
    const hexview::HexViewBase* view(Side side) const {
        return side == Side::Eeprom ? static_cast<const hexview::HexViewBase*>(frm->HexEdit1) : frm->HexEdit2;
    }

    // The ROM view over the chip's ROM and the MTP window of the models that
    // have one: the program a program file carries.
    QByteArray rom_shown() const {
        const auto& s = ws();
        QByteArray shown = frm->HexEditor1->data().mid(s.rom_addr_start, s.rom_addr_end - s.rom_addr_start + 1);
        if (mtp_model()) shown += frm->HexEditor1->data().mid(s.mtprom_addr_start, s.mtprom_addr_end - s.mtprom_addr_start + 1);
        return shown;
    }
    static bool mtp_model() {
        const auto m = current_model();
        return m == Model::QX63P2383 || m == Model::QX63P2363;
    }

    // An EEPROM or boot-loader image opened from a plain image of the whole page,
    // saved in the form, opened again.
    void side_round_trip(Side side, const Form& form, const Runs& runs) {
        SCOPED_TRACE(std::string(side == Side::Eeprom ? "EEPROM " : "boot loader ") + form.name + " " + runs.name);
        // An empty file: the view shows the chip's page, blank.
        write_file(user("empty.bin"), "");
        click_with(open_button(side), user("empty.bin"));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const size_t page = static_cast<size_t>(view(side)->dataSize());
        ASSERT_GE(page, 64u);
        write_file(user("image.bin"), pattern(page, page / 4, runs.head, runs.tail));
        click_with(open_button(side), user("image.bin"));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const QByteArray shown = view(side)->data();
        const QStringList panel = checks();
        ASSERT_EQ(shown, QByteArray::fromStdString(pattern(page, page / 4, runs.head, runs.tail)));

        click_with(save_button(side), user("saved"), form.filter_index);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const std::string saved = user("saved") + form.suffix;
        click_with(open_button(side), saved);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(view(side)->data(), shown);
        EXPECT_EQ(checks(), panel);
    }

    // The program: opened from an S-record file of the first KiB of the ROM (a
    // program that every chip takes; the open fills the rest) and, on the MTP
    // models, of their MTP window; saved in the form, opened again.
    void program_round_trip(const Form& form, const Runs& runs) {
        SCOPED_TRACE(std::string("program ") + form.name + " " + runs.name);
        const auto& s = ws();
        const size_t n = std::min<size_t>(0x400, static_cast<size_t>(s.rom_addr_end - s.rom_addr_start + 1));
        const std::string bytes = pattern(n, 64, runs.head, runs.tail);
        Image image = s.file_buf;
        for (size_t i = 0; i < n; ++i) image[s.rom_addr_start + i] = static_cast<uint8_t>(bytes[i]);
        std::string file = s19_text(image, s.rom_addr_start, s.rom_addr_start + static_cast<int>(n));
        if (mtp_model()) {
            // The MTP area holds the same runs and data, as far as it reaches.
            const int first = s.mtprom_addr_start;
            const size_t m = std::min<size_t>(n, static_cast<size_t>(s.mtprom_addr_end - first + 1));
            for (size_t i = 0; i < m; ++i) image[first + i] = static_cast<uint8_t>(bytes[i]);
            const std::string window = s19_text(image, first, first + static_cast<int>(m));
            file.insert(file.rfind("S9"), window, 0, window.rfind("S9"));
        }
        write_file(user("image.S19"), file);
        open_with(frm->Open1, user("image.S19"));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const QByteArray shown = rom_shown();
        const QStringList panel = checks();

        save_with(frm->SaveAs1, user("saved"), form.filter_index);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        open_with(frm->Open1, user("saved") + form.suffix);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(rom_shown(), shown);
        EXPECT_EQ(checks(), panel);
    }
};

TEST_P(RoundTrip, SavedFileOpensAsTheBytesItWasSavedFrom) {
    using namespace model_groups;
    const Model m = GetParam();
    choose_with_pages(m);
    std::vector<Form> program_forms{kProgramS19};
    if (named(kFlash, m)) program_forms = {kProgramS19, kProgramHex, kProgramBin};
    for (const Runs& runs : kRuns) {
        for (const Form& form : program_forms) {
            program_round_trip(form, runs);
            if (HasFatalFailure()) return;
        }
        for (const Form& form : {kSideHex, kSideBin}) {
            if (named(kEepromPage, m)) side_round_trip(Side::Eeprom, form, runs);
            if (HasFatalFailure()) return;
            if (named(kBootloaderPage, m)) side_round_trip(Side::Boot, form, runs);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, RoundTrip, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace

// ---- projects
// A project saved on every road opens as the images it was saved from: the chip
// as it comes up (no file opened), after opening a program, EEPROM and
// boot-loader file, and after a download of those and a read of the chip back.
// Compared are the parts of the program image a project carries (the ROM and
// everything up to the end of the option copy, the chip page, and the whole
// special area with its program end and target byte); the EEPROM and
// boot-loader images as their views show them; the chip and the package; and
// what the download's program check makes of the image (no program opened, too
// large, fits), also on the chips whose project carries no program end. A
// read's landing slots past the option copy and the parameter page are no part
// of a project: the open rebuilds the page from the chip's parameter file.

namespace {

enum class Road { FirstUse, AfterFiles, AfterRead };

struct ProjectCase {
    Model model;
    Road road;
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << model_name(c.model); }

const char* road_name(Road r) {
    switch (r) {
    case Road::FirstUse: return "FirstUse";
    case Road::AfterFiles: return "AfterFiles";
    case Road::AfterRead: return "AfterRead";
    }
    return "";
}

std::vector<ProjectCase> project_cases() {
    std::vector<ProjectCase> out;
    for (Model m : testing_support::all_models())
        for (Road r : {Road::FirstUse, Road::AfterFiles, Road::AfterRead}) out.push_back({m, r});
    return out;
}

// The built-in password of the customer-specific chip's lock.
constexpr const char* kLockPassword = "947.kit";

class ProjectRoundTrip : public FileCmdTest, public ::testing::WithParamInterface<ProjectCase> {
protected:
    // The window comes up with a simulated programmer attached, which answers
    // the download and the read; its firmware version is not compared.
    void SetUp() override {
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory([this] { return bus.make_controller(); });
        programmer = std::make_shared<sim::Programmer>();
        sim::install_read(*programmer);
        programmer->faults.reply_code_for[0x45] = 0x47;
        bus.plug(programmer);
        FileCmdTest::SetUp();
    }
    void TearDown() override {
        *alive_ = false;
        FileCmdTest::TearDown();
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory({});
    }

    // The chip as chip selection brings it up: the fresh image of its road (stored
    // targets, blank images, parameter file, options), the EEPROM and boot-loader
    // tools of its pages.
    void first_use(Model m) {
        testing_support::select_model(m);
        ASSERT_TRUE(roads::fresh_image({.stop_on_parameter_error = true, .between = {}}))
            << (boxes.shown.empty() ? std::string() : boxes.texts().front());
        frm->setToolButtonVisible(frm->ToolButton5, has_eeprom_page(m));
        frm->setToolButtonVisible(frm->ToolButton6, has_eeprom_page(m));
        frm->setToolButtonVisible(frm->ToolButton7, has_bootloader_page(m));
        frm->setToolButtonVisible(frm->ToolButton8, has_bootloader_page(m));
        boxes.clear();
    }

    // A program of the first KiB of the ROM (a run of 0x00, data, a run of 0xFF:
    // its last record holds only 0xFF), and the EEPROM and boot-loader pages.
    void open_files(Model m) {
        using namespace model_groups;
        const auto& s = ws();
        const size_t n = std::min<size_t>(0x400, static_cast<size_t>(s.rom_addr_end - s.rom_addr_start + 1));
        const std::string bytes = pattern(n, 64, 0x00, 0xFF);
        Image image = s.file_buf;
        for (size_t i = 0; i < n; ++i) image[s.rom_addr_start + i] = static_cast<uint8_t>(bytes[i]);
        write_file(user("program.S19"), s19_text(image, s.rom_addr_start, s.rom_addr_start + static_cast<int>(n)));
        open_with(frm->Open1, user("program.S19"));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        if (named(kEepromPage, m)) {
            const size_t page = static_cast<size_t>(frm->HexEdit1->dataSize());
            write_file(user("eeprom.bin"), pattern(page, page / 4, 0x00, 0xFF));
            click_with(frm->ToolButton5, user("eeprom.bin"));
            ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        }
        if (named(kBootloaderPage, m)) {
            write_file(user("boot.bin"), pattern(kBootloaderPageBytes, 256, 0xFF, 0x00));
            click_with(frm->ToolButton7, user("boot.bin"));
            ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        }
    }

    // The images downloaded to the simulated programmer, and the chip read back.
    void download_and_read(Model m) {
        using namespace model_groups;
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        ASSERT_TRUE(down_load()) << ::testing::PrintToString(boxes.texts());
        if (named(kEepromPage, m)) { ASSERT_TRUE(eeprom_down_load()); }
        if (named(kBootloaderPage, m)) { ASSERT_TRUE(bootloader_down_load()); }
        boxes.clear();
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << ::testing::PrintToString(boxes.texts());
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // Answers the customer-specific chip's lock with its password.
    void answer_lock(int tries = 200) {
        QTimer::singleShot(tries == 200 ? 0 : 10, [this, alive = alive_, tries] {
            if (!*alive) return;
            if (!frmEncryption || !frmEncryption->isVisible()) {
                if (tries > 0) answer_lock(tries - 1);
                return;
            }
            QTest::keyClicks(frmEncryption->edPassword, QString::fromLatin1(kLockPassword));
            QTest::mouseClick(frmEncryption->btOK, Qt::LeftButton);
        });
    }

    std::shared_ptr<sim::Programmer> programmer;
    sim::Bus bus;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The parts of the program image that a project carries: the program section
// (from the ROM up to the end of the option copy), the chip page and, for the
// models with an EEPROM page, the whole special area, program end included.
std::vector<std::pair<int32_t, int32_t>> project_parts(Model m, const WorkingState& s) {
    std::vector<std::pair<int32_t, int32_t>> parts{{s.rom_addr_start, s.config_pwaddr_end - 1},
                                                   {s.chip_addr_start, s.chip_addr_end - 1}};
    if (testing_support::named(model_groups::kEepromPage, m)) parts.push_back({s.spec_cfg_start, s.spec_cfg_end - 1});
    return parts;
}

// What the download's program check makes of the image as it stands: the
// program end that no file has set (0xFFFF) says that no program was opened.
std::string program_check(Model m) {
    const ProgramCapacity c = program_capacity(m);
    if (!c.checked) return "no check";
    if (c.end == 0xFFFF) return "no program opened";
    return c.end > c.limit ? "too large" : "fits";
}

// The option bits that the project reader of QX3088 and QX63P0568 derives from
// the others: bit 2 of option byte 2, bits 5 and 6 of byte 3, bits 0, 6 and 7 of
// byte 6, and the same in the option copy.
uint8_t derived_bits(Model m, const WorkingState& s, int32_t a) {
    if (m != Model::QX3088 && m != Model::QX63P0568) return 0;
    for (int32_t base : {s.config_addr_start, s.config_pwaddr_start}) {
        if (a == base + 2) return 0x04;
        if (a == base + 3) return 0x60;
        if (a == base + 6) return 0xC1;
    }
    return 0;
}

// Where the saved and the opened image differ in the parts a project carries;
// the first few, as hex text.
std::string image_differences(Model m, const WorkingState& before, const WorkingState& after) {
    std::string out;
    int count = 0;
    for (const auto& [first, last] : project_parts(m, before)) {
        for (int32_t a = std::max(first, 0); a <= last && a < static_cast<int32_t>(kImageSize); ++a) {
            const uint8_t keep = static_cast<uint8_t>(~derived_bits(m, before, a));
            if ((before.file_buf[size_t(a)] & keep) == (after.file_buf[size_t(a)] & keep)) continue;
            if (++count <= 8) {
                char t[32];
                std::snprintf(t, sizeof t, " %04X:%02X->%02X", a, before.file_buf[size_t(a)], after.file_buf[size_t(a)]);
                out += t;
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " bytes differ:" + out;
}

} // namespace

TEST_P(ProjectRoundTrip, SavedProjectOpensAsTheImagesItWasSavedFrom) {
    const auto [m, road] = GetParam();
    first_use(m);
    if (HasFatalFailure()) return;
    if (road != Road::FirstUse) open_files(m);
    if (HasFatalFailure()) return;
    if (road == Road::AfterRead) download_and_read(m);
    if (HasFatalFailure()) return;

    const auto& s = ws();
    const WorkingState before = s;
    const std::string check_before = program_check(m);
    const size_t eeprom_shown = eeprom_view_length(), boot_shown = bootloader_view_length();

    save_with(frm->SaveAs1, user("project"), 1);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    ASSERT_TRUE(exists(user("project.WRT")));
    if (m == Model::QX4589) answer_lock();
    open_with(frm->Open1, user("project.WRT"));

    // Only the open's notices of what the project asks for, no refusal.
    for (const auto& box : boxes.shown) EXPECT_NE(box.kind, msg::Kind::Error) << box.text;
    EXPECT_EQ(s.chip_message, before.chip_message);
    EXPECT_EQ(s.pin_message, before.pin_message);
    EXPECT_EQ(s.ProgFileName, user("project.WRT"));
    EXPECT_EQ(image_differences(m, before, s), "");
    EXPECT_EQ(program_check(m), check_before) << "the download's program check";
    EXPECT_TRUE(std::equal(s.file_eeprom_buf.begin(), s.file_eeprom_buf.begin() + eeprom_shown,
                           before.file_eeprom_buf.begin()))
        << "EEPROM image";
    EXPECT_TRUE(std::equal(s.file_bootloadrom_buf.begin(), s.file_bootloadrom_buf.begin() + boot_shown,
                           before.file_bootloadrom_buf.begin()))
        << "boot-loader image";
}

INSTANTIATE_TEST_SUITE_P(EveryModelAndRoad, ProjectRoundTrip, ::testing::ValuesIn(project_cases()),
                         [](const ::testing::TestParamInfo<ProjectCase>& info) {
                             return std::string(model_name(info.param.model)) + "_" + road_name(info.param.road);
                         });
