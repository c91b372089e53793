// Fwpatch's window against the simulated boot loader.
#include "link/firmware_file.h"
#include "tests/support/firmware_files.h"
#include "tests/support/test_support.h"
#include "tests/tools/srec_helpers.h"
#include "tests/tools/tools_fixture.h"
#include "tools/common/hid_update_form.h"
#include "tools/fwpatch/dev_reader.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace tools_test;
using sim::BootProgrammer;

namespace {

// Fixture for the window against the simulated boot loader; files are picked through the static
// choose_file hook, so no dialog opens.
class FwpatchTest : public FormTest<fwpatch::TMainForm> {
protected:
    // Every call writes the same fw.srec, replacing the previous file; a failed open is reported
    // but the test goes on, and QFile closes the file when it goes out of scope, before the path
    // is used.
    std::string write_file(const std::string& text) {
        const std::string path = testing_support::temp_dir() + "fw.srec";
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
        return path;
    }
    void choose(const std::string& path) {
        // choose_file is static, so the lambda captures the path by value to keep it valid after
        // choose returns.
        fwpatch::TMainForm::choose_file = [path](QWidget*) { return QString::fromStdString(path); };
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    }
    void start() { QTest::mouseClick(child<QPushButton>("WriteBtn"), Qt::LeftButton); }
};

TEST_F(FwpatchTest, WindowListsTheProgrammer) {
    auto& p = plug(BootProgrammer::Road::Hid);
    // Three devices are plugged, but only two rows are expected: the 046D:C077 mouse is not
    // listed, and 8037:3509 with an empty name gets the generic VID/PID text.
    other_device(0x046D, 0xC077, "Mouse", "");
    auto second = other_device(0x8037, 0x3509, "", "42");
    open_window();
    EXPECT_EQ(form->windowTitle().toStdString(), "固件更新");
    auto* list = child<QListWidget>("DevListBox");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Halden IAP (Serial=IAP0001)");
    EXPECT_EQ(list->item(1)->text().toStdString(), "Device VID=8037 PID=3509 (Serial=42)");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(form->SelectedDevice, p.hid_device());
    EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
    EXPECT_EQ(child<QLabel>("Lab_sche")->text().toStdString(), "0.00%");
    EXPECT_TRUE(child<QLineEdit>("file_path")->text().isEmpty());

    // After both listed devices go, settle waits for the list to empty, and the selection must
    // drop to nullptr.
    p.unplug();
    bus->unplug(second);
    ASSERT_TRUE(settle([&] { return list->count() == 0; }));
    EXPECT_EQ(form->SelectedDevice, nullptr);
}

TEST_F(FwpatchTest, OnTheSerialRoadSaysWhatItWaitsFor) {
    // With only a serial boot loader, nothing is listed, WriteBtn stays disabled and the waiting
    // hint shows.
    plug(BootProgrammer::Road::Serial);  // the boot loader is the USB serial type
    open_window();
    auto* list = child<QListWidget>("DevListBox");
    auto* hint = child<QLabel>("lblWaiting");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(child<QPushButton>("WriteBtn")->isEnabled());
    EXPECT_TRUE(hint->isVisibleTo(form.get()));
    EXPECT_EQ(hint->text().toStdString(), fwpatch::kWaitingForHidBootLoader);

    // The programmer comes back with a HID boot loader: listed, hint gone.
    plug(BootProgrammer::Road::Hid);
    // Plugging in arrives through events, so settle waits for the row before the hint and button
    // are checked.
    ASSERT_TRUE(settle([&] { return list->count() == 1; }));
    EXPECT_FALSE(hint->isVisibleTo(form.get()));
    EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());

    // Pulled out: the hint again.
    programmer->unplug();
    ASSERT_TRUE(settle([&] { return list->count() == 0; }));
    EXPECT_TRUE(hint->isVisibleTo(form.get()));
}

TEST_F(FwpatchTest, DeviceWithoutOutputReportLeavesTheButtonDisabled) {
    // A listed device does not by itself enable WriteBtn.
    other_device(0x8037, 0x3509, "P", "", 0);
    open_window();
    EXPECT_EQ(child<QListWidget>("DevListBox")->count(), 1);
    EXPECT_FALSE(child<QPushButton>("WriteBtn")->isEnabled());
}

TEST_F(FwpatchTest, GoodFileIsWrittenWhole) {
    auto& p = plug(BootProgrammer::Road::Hid);
    // 809 bytes is 50 full 16-byte records plus one of 9, so the last record is a short one.
    const size_t n = 16 * 50 + 9;
    open_window();
    choose(write_file(srec_file(n)));
    EXPECT_EQ(fwpatch::FirmwareFileName, child<QLineEdit>("file_path")->text().toStdString());

    bool buttons_ever_enabled = false;
    // Runs during each pause of the update; it records whether either button was ever enabled
    // while writing.
    pauses.on_events = [&] {
        buttons_ever_enabled |= child<QPushButton>("WriteBtn")->isEnabled() || child<QPushButton>("Button1")->isEnabled();
    };
    start();
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"固件更新成功"});
    EXPECT_EQ(boxes.shown[0].caption, "提示信息");
    auto& bl = p.loader();
    EXPECT_EQ(bl.erase_count, 1);
    EXPECT_EQ(bl.written(), firmware_bytes(n));
    EXPECT_EQ(bl.written_count, 17); // 51 records in frames of three
    EXPECT_EQ(bl.restart_count, 1);
    EXPECT_EQ(bl.bad_frames, 0);
    ASSERT_FALSE(pauses.durations.empty());
    // The first pause of the update must be 100.
    EXPECT_EQ(pauses.durations.front(), 100);
    EXPECT_FALSE(buttons_ever_enabled);
    EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(child<QLabel>("Lab_sche")->text().toStdString(), "100.00%");
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), child<QProgressBar>("ProgressBar1")->maximum());
    // The programmer comes back after its restart.
    EXPECT_TRUE(settle([&] { return child<QListWidget>("DevListBox")->count() == 1; }));
}

TEST_F(FwpatchTest, BadFileErasesNothing) {
    // Nine good records, then one that the boot loader would refuse mid-way.
    struct Case {
        const char* what;
        std::string last;
    };
    // After nine 16-byte records ending at base + 144: the first case leaves a gap to base + 160,
    // the second starts at base + 136 inside the ninth record, and the third carries 49 bytes.
    const Case cases[] = {
        {"empty record at a gap", srecord('3', 0x08004000 + 16 * 10, {})},
        {"over the record before", srecord('3', 0x08004000 + 16 * 8 + 8, firmware_bytes(16))},
        {"49 data bytes", srecord('3', 0x08004000 + 16 * 9, firmware_bytes(49))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        auto& p = plug(BootProgrammer::Road::Hid);
        open_window();
        choose(write_file(srec_file(16 * 9, 0x08004000, true, false) + c.last + "\r\n"));
        start();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("第 11 行"), std::string::npos) << boxes.shown[0].text;
        // No frame at all, not even the erase, may go out for a file refused mid-way.
        EXPECT_TRUE(p.loader().frames.empty());
        EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
        EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
        // Reset so the next case's open_window builds a fresh window for a freshly plugged
        // programmer.
        form.reset();
    }
}

// A shipped firmware file cut at a line end (its first 25 lines: every line
// sound, the end record gone) is half a firmware: refused, naming the file,
// before the erase; no success box.
TEST_F(FwpatchTest, CutFileIsRefusedBeforeTheErase) {
    const auto shipped = firmware_files::shipped_stand_ins(testing_support::bin_dir());
    ASSERT_FALSE(shipped.empty());
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        const std::string text = testing_support::read_file(file);
        size_t end = 0;
        // If the file had fewer than 25 lines, find returns npos and npos + 1 wraps to 0, which
        // the assertion below catches.
        for (int i = 0; i < 25; ++i) end = text.find('\n', end) + 1;
        ASSERT_NE(end, 0u);
        boxes.clear();
        auto& p = plug(BootProgrammer::Road::Hid);
        open_window();
        const std::string path = write_file(text.substr(0, end));
        choose(path);
        start();
        // The box gives the general refusal, then kNoEndRecordFault and the path.
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{std::string("固件文件有误，未做任何更新。\n") +
                                                          kNoEndRecordFault + "：" + path});
        EXPECT_EQ(boxes.shown.at(0).kind, msg::Kind::Error);
        EXPECT_TRUE(p.loader().frames.empty());
        EXPECT_EQ(p.loader().erase_count, 0);
        EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
        EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
        form.reset();
    }
}

TEST_F(FwpatchTest, RefusedFrameStopsWithoutRestart) {
    auto& p = plug(BootProgrammer::Road::Hid);
    p.loader().write_fault = sim::Fault::Refuse;
    // The third write is refused: write_count 3 shows nothing more was sent after it, and there is
    // no restart.
    p.loader().write_fault_at = 3;
    open_window();
    choose(write_file(srec_file(16 * 30)));
    start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
    EXPECT_EQ(p.loader().write_count, 3);
    EXPECT_EQ(p.loader().restart_count, 0);
    EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
}

TEST_F(FwpatchTest, RefusedEraseAndRestart) {
    struct Case {
        sim::Fault erase, restart;
        const char* text;
        int writes;
    };
    // 16 * 6 bytes is six records, two frames of three, so a refused restart comes after 2 writes;
    // a silent erase is reported the same as a refused one.
    for (Case c : {Case{sim::Fault::Refuse, sim::Fault::None, "Update Eraser Error!", 0},
                   Case{sim::Fault::None, sim::Fault::Refuse, "Update Reset Error!", 2},
                   Case{sim::Fault::Silent, sim::Fault::None, "Update Eraser Error!", 0}}) {
        boxes.clear();
        auto& p = plug(BootProgrammer::Road::Hid);
        p.loader().erase_fault = c.erase;
        p.loader().restart_fault = c.restart;
        open_window();
        choose(write_file(srec_file(16 * 6)));
        start();
        ASSERT_FALSE(boxes.shown.empty());
        // Only the last box is checked, since other boxes may come before it.
        EXPECT_EQ(boxes.texts().back(), c.text);
        EXPECT_EQ(p.loader().write_count, c.writes);
        EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
        form.reset();
    }
}

TEST_F(FwpatchTest, UnplugMidwayEndsTheUpdate) {
    auto& p = plug(BootProgrammer::Road::Hid);
    // The programmer goes away at the second write; the next frame fails with a communication
    // error, then the update error.
    p.loader().write_fault = sim::Fault::Unplug;
    p.loader().write_fault_at = 2;
    open_window();
    choose(write_file(srec_file(16 * 30)));
    bool list_changed_midway = false;
    // The list must not refresh while the update runs; only afterwards does settle see it empty.
    pauses.on_events = [&] { list_changed_midway |= child<QListWidget>("DevListBox")->count() != 1; };
    start();
    // The frame after the unplug cannot be written: no read, no restart.
    ASSERT_EQ(boxes.texts(), (std::vector<std::string>{"通信错误2请检查烧写器是否连接正确！", "Srec Update Error!"}));
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(p.loader().write_count, 2);
    EXPECT_EQ(p.loader().restart_count, 0);
    EXPECT_FALSE(list_changed_midway);
    EXPECT_TRUE(settle([&] { return child<QListWidget>("DevListBox")->count() == 0; }));
}

// The file is checked before the programmer: with neither, the box asks for a program; with a file
// chosen, it asks for the programmer.
TEST_F(FwpatchTest, RefusesWithoutProgrammerOrFile) {
    auto& p = plug(BootProgrammer::Road::Hid);
    open_window();
    p.unplug(); // the list empties, the button stays as it was
    ASSERT_TRUE(settle([&] { return child<QListWidget>("DevListBox")->count() == 0; }));
    start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"请加载需要下载的程序"});
    boxes.clear();
    choose(write_file(srec_file(32)));
    start();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"请确保烧录器连接正常再进行更新!"});
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
}

TEST_F(FwpatchTest, StandInFirmwareIsNeverSentToARealProgrammer) {
    auto loader = real_looking_boot_loader();
    std::string marker = "QUILLON STAND-IN FIRMWARE";
    // The marker is padded with zeros to 32 bytes and split into two 16-byte S3 records and an S7
    // end record.
    std::vector<uint8_t> data(marker.begin(), marker.end());
    data.resize(32, 0);
    open_window();
    choose(write_file(srecord('3', 0x08004000, {data.begin(), data.begin() + 16}) + "\n" +
                      srecord('3', 0x08004010, {data.begin() + 16, data.end()}) + "\n" +
                      srecord('7', 0x08004000, {}) + "\n"));
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_NE(boxes.shown[0].text.find("Stand-in firmware image"), std::string::npos) << boxes.shown[0].text;
    // The real-looking boot loader must receive no frame.
    EXPECT_TRUE(loader->frames.empty());
}

} // namespace
