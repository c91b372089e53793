// Reading a chip and checking it for blankness from the main window's buttons,
// against the programmer simulator.
#include "tests/gui/main_fixture.h"

#include "files/firmware_list.h"
#include "link/hid_link.h"
#include "link/read_back.h"
#include "link/read_command.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace gui_testing;

namespace {

class ReadButton : public MainWindowTest {
protected:
    // The read simulator is installed on the programmer before it is plugged into the bus and the
    // window is started, so the first connection already finds it; the boxes are cleared last so
    // each test sees only the messages its own clicks raise.
    void SetUp() override {
        MainWindowTest::SetUp();
        programmer = std::make_shared<sim::Programmer>();
        sim::install_firmware(*programmer, bus);
        reader = sim::install_read(*programmer);
        bus.plug(programmer);
        start();
        ASSERT_NE(hid_link().CurrentDevice, nullptr);
        ASSERT_TRUE(current_model().has_value());
        match_firmware();
        boxes.clear();
    }
    // Handle to the programmer's read simulator, through which tests shape what the chip gives
    // back, such as a bad block.
    std::shared_ptr<sim::ReadSim> reader;
};

TEST_F(ReadButton, ReadsTheDownloadedChipIntoTheViews) {
    auto& s = ws();
    // The & 0xFFFF keeps the option address within 16 bits before indexing the image.
    s.file_buf[s.pin_addr_start + 0x80] = s.file_buf[s.pin_addr_start + 0x81] = 0;
    s.file_buf[(s.spec_cfg_start + 0) & 0xFFFF] = s.file_buf[(s.spec_cfg_start + 1) & 0xFFFF] = 0;
    // Fills up to 256 ROM bytes, stopping at rom_addr_end, with a*3 cut to a byte, e.g. address
    // 0x100 gives 0x300, stored as 0x00, so the pattern differs from the zero fill below.
    for (int a = s.rom_addr_start; a <= std::min(s.rom_addr_start + 0xFF, s.rom_addr_end); ++a)
        s.file_buf[size_t(a)] = static_cast<uint8_t>(a * 3);
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    // The download must send exactly one frame of command 0x05.
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    // Copy of the image as downloaded, compared byte by byte after the read.
    const Image downloaded = s.file_buf;

    // The user's image changes; the read brings the chip's back.
    for (int a = s.rom_addr_start; a <= s.rom_addr_start + 0xFF; ++a) s.file_buf[size_t(a)] = 0x00;
    boxes.clear();
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Done);
    for (int a = s.rom_addr_start; a <= s.rom_addr_start + 0xFF; ++a)
        ASSERT_EQ(s.file_buf[size_t(a)], downloaded[size_t(a)]) << a;
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnRead->isEnabled());
    EXPECT_TRUE(frmRead == nullptr || !frmRead->isVisible());
    // After a read the go-to field holds the text optionaddr_temp() returns.
    EXPECT_EQ(frm->edtGoto->text().toStdString(), optionaddr_temp());
    EXPECT_EQ(frm->HexEditor1->data(), QByteArray(reinterpret_cast<const char*>(s.file_buf.data()), int(s.file_buf.size())));
    EXPECT_TRUE(frm->Memo1->toPlainText().startsWith(QString::fromUtf8("芯片信息：")));
}

TEST_F(ReadButton, FailedReadKeepsTheViewAndHandsTheWindowBack) {
    const QByteArray view = frm->HexEditor1->data();
    const Image before = ws().file_buf;
    // The simulator fails at block 1, so the read stops midway; the image and hex view must stay
    // as they were, not half filled.
    reader->bad_block_at = 1;
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.texts().back(), kReadIncomplete);
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_EQ(frm->HexEditor1->data(), view);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnRead->isEnabled());
}

TEST_F(ReadButton, BlankCheckOfAnEmptyChip) {
    // A disabled button ignores the mouse click, so the blank-check button is enabled first.
    frm->btnBlkChk->setEnabled(true);
    QTest::mouseClick(frm->btnBlkChk, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kChipBlank});
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnBlkChk->isEnabled());
}

// A read whose firmware catalogue is missing, or has no file for the model, says
// so instead of reporting a version mismatch.
enum class Catalogue { Missing, NoLineForModel };

class ReadWithoutCatalogue : public ReadButton, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(ReadWithoutCatalogue, SaysTheCatalogueIsMissing) {
    const std::string path = dir + "firmware.name";
    // Missing removes the catalogue; otherwise the model's line is blanked in place.
    if (GetParam() == Catalogue::Missing) {
        std::filesystem::remove(path);
    } else {
        // The model's line is there but empty.
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        // The file is read in binary, so each line keeps its trailing '\r' and writing it back
        // with '\n' keeps CRLF endings.
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        in.close();
        // firmware_line is 1-based, hence line - 1 below; the assertion makes sure that line
        // exists.
        const int line = firmware_line(*current_model());
        ASSERT_GE(int(lines.size()), line);
        lines[size_t(line - 1)] = "\r";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << l << '\n';
    }
    const Image before = ws().file_buf;
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);

    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& text = boxes.shown[0].text;
    EXPECT_NE(text, kReadVersionMismatch);
    // rfind from position 0 is a prefix test: the message must start with the read-failure text.
    EXPECT_EQ(text.rfind("读取失败！", 0), 0u) << text;
    EXPECT_NE(text.find("firmware.name"), std::string::npos) << text;
    EXPECT_EQ(last_read_outcome(), ReadOutcome::NoCatalogue);
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnRead->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ReadWithoutCatalogue,
                         ::testing::Values(Catalogue::Missing, Catalogue::NoLineForModel));

// One failure, one message: a programmer pulled out during a command is
// reported once, whichever step notices it first.
struct PulledOut {
    const char* button;
    // Frames the simulator answers before it unplugs; 1 pulls it out at the first frame, larger
    // counts later in the command.
    int frames_before;  // frames the programmer still takes
};

class PulledOutDuringCommand : public ReadButton, public ::testing::WithParamInterface<PulledOut> {};

TEST_P(PulledOutDuringCommand, ReportedOnce) {
    frm->btnBlkChk->setEnabled(true);
    // The unplug is armed before the click, so it strikes inside the command the button starts.
    programmer->faults.unplug_after_frames = GetParam().frames_before;
    auto* button = find<QPushButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    std::vector<std::string> errors;
    // Question boxes are prompts, not failures, so only the other kinds count toward the single
    // error.
    for (const auto& b : boxes.shown)
        if (b.kind != msg::Kind::Question) errors.push_back(b.text);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Whichever step notices the loss, the one message is either the communication error or a read
    // failure.
    EXPECT_TRUE(errors[0] == kCommError2 || errors[0].rfind("读取失败！", 0) == 0) << errors[0];
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Commands, PulledOutDuringCommand,
                         ::testing::Values(PulledOut{"btnBlkChk", 1}, PulledOut{"btnBlkChk", 3},
                                           PulledOut{"btnRead", 1}, PulledOut{"btnRead", 6},
                                           PulledOut{"btnMakeMC", 1}, PulledOut{"btnMakeMC", 12}));

// Paint events that reach the read window's text, and pauses that let the
// event loop run as the application's own do.
struct ReadWindowPaints : QObject {
    int paints = 0;
    // Counts paints of Label1 only when its parent is frmRead; returning false lets every event go
    // on to its widget.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == "Label1" && o->parent() &&
            o->parent()->objectName() == "frmRead")
            ++paints;
        return false;
    }
};

// Pauses run the event loop instead of only waiting, so painting and timers happen during the
// read.
struct EventLoopPause : delay::RecordingPause {
    void process_events() override { QCoreApplication::processEvents(); }
};

TEST_F(ReadButton, StatusBoxDrawnBeforeTheFirstFrameAndWindowLiveDuringTheRead) {
    ReadWindowPaints counter;
    qApp->installEventFilter(&counter);
    EventLoopPause pause;
    // The pause backend stays installed for this test's scope only.
    delay::ScopedBackend scoped(&pause);

    int frames = 0;
    int paints_at_first_frame = -1;
    bool box_shown = false;
    QString box_text;
    bool tick_ran = false, tick_before_end = false;
    programmer->on_frame = [&](const sim::Request& q) {
        if (++frames == 1) {
            paints_at_first_frame = counter.paints;
            // Sampled at the first frame: the status box must already be visible, drawn and
            // holding its text, with the main window and read button disabled.
            box_shown = frmRead && frmRead->isVisible();
            if (auto* label = frmRead ? frmRead->findChild<QLabel*>("Label1") : nullptr) box_text = label->text();
            EXPECT_FALSE(frm->isEnabled());
            EXPECT_FALSE(frm->btnRead->isEnabled());
        }
        // Posted as the chip's first bytes are asked for; handled before the read ends.
        if (q.command == 0x38 && programmer->frames_with(0x38).size() == 1)
            QTimer::singleShot(0, &counter, [&] { tick_ran = true; });
        if (q.command == 0x40) tick_before_end = tick_ran;
    };
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);
    // The filter and the callback are removed before the locals they reference go out of scope.
    qApp->removeEventFilter(&counter);
    programmer->on_frame = nullptr;

    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_TRUE(box_shown);
    EXPECT_EQ(box_text, QString::fromUtf8("数据正在传输中。。。。"));
    // A count above zero at the first frame shows the box was painted before any frame was sent.
    EXPECT_GT(paints_at_first_frame, 0) << "the box was not drawn before the first frame";
    EXPECT_TRUE(tick_before_end) << "no event ran during the read";
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnRead->isEnabled());
}

} // namespace
