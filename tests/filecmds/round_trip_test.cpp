// A saved file opens as the bytes it was saved from: for every model, every image
// its window offers (program, EEPROM, boot loader) and every image form its save
// writes (S19, and HEX and BIN where offered; the project forms aside), an image
// that begins and ends with runs of 0x00 and of 0xFF is saved, opened again, and
// the view and the information panel's check values are those before.
// The runs are those a chip's blank page holds: 0x00 on the chips whose open fills
// a page with 0x00, 0xFF on the others; a save that leaves out either kind where
// the open fills the other brings back other bytes.
#include "core/working_state.h"
#include "tests/filecmds/fixture.h"
#include "tests/support/model_groups.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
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

    // The ROM view over the chip's ROM and the MTP window of the two models that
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
            // The MTP window holds the same runs and data.
            const int first = s.mtprom_addr_start;
            for (size_t i = 0; i < n; ++i) image[first + i] = static_cast<uint8_t>(bytes[i]);
            const std::string window = s19_text(image, first, first + static_cast<int>(n));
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
