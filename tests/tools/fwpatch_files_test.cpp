// What Fwpatch reads and sends: a path typed into the path box that names no
// firmware file is refused before a byte of it is read and before anything goes
// to the boot loader; the shipped stand-in firmware, however it is cut into
// records and ordered, goes to the simulator only.
#include "tests/support/firmware_files.h"
#include "tests/support/test_support.h"
#include "tests/tools/tools_fixture.h"
#include "tools/fwpatch/dev_reader.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tools_test;
using sim::BootProgrammer;

namespace {

// Fixture that drives the Fwpatch window by typing into the path box rather than through the file
// chooser, so a path can name a pipe, a folder or anything else the chooser would never return.
class FwpatchFiles : public FormTest<fwpatch::TMainForm> {
protected:
    // The box is cleared first because keyClicks appends; without it, a second path typed in a
    // loop would be joined onto the first.
    void type_path(const std::string& path) {
        auto* box = child<QLineEdit>("file_path");
        box->clear();
        QTest::keyClicks(box, QString::fromStdString(path));
    }
    void start() { QTest::mouseClick(child<QPushButton>("WriteBtn"), Qt::LeftButton); }
    // Every call writes the same recut.srec in the temp directory, so each call replaces the
    // previous one's file; the record size and order come from the Cut parameter.
    std::string re_cut(const std::string& shipped, const firmware_files::Cut& c) {
        const std::string path = testing_support::temp_dir() + "recut.srec";
        testing_support::write_file(path, firmware_files::recut(testing_support::read_file(shipped), c.size, c.order));
        return path;
    }
};

// Each Kind makes something at a path under the temp directory and carries the refusal text
// expected before the full-width colon.
class FwpatchNotAFile : public FwpatchFiles, public ::testing::WithParamInterface<firmware_files::Kind> {};

TEST_P(FwpatchNotAFile, PathBoxRefusesItBeforeReadingAndBeforeTheBootLoader) {
    const firmware_files::Kind& kind = GetParam();
    const std::string path = kind.make(testing_support::temp_dir());
    auto& p = plug(BootProgrammer::Road::Hid);
    open_window();
    type_path(path);
    // counter.reads must stay zero: the refusal has to come from looking at the path, not from
    // reading any of it.
    firmware_files::ReadCounter counter;
    // The click has to come back within the deadline for this path, so a read that blocks fails
    // here instead of hanging the test.
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { start(); }, path)) << kind.name;
    EXPECT_EQ(counter.reads, 0);
    // Exactly one box, its text the kind's refusal joined to the path with "：".
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{std::string(kind.refusal) + "：" + path});
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    // No frame at all reached the simulated boot loader, and afterwards both buttons can be
    // pressed again.
    EXPECT_TRUE(p.loader().frames.empty());
    EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
}

// The name lambda gives each instance its Kind's name as the test-name suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, FwpatchNotAFile, ::testing::ValuesIn(firmware_files::kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class FwpatchStandInReCut : public FwpatchFiles, public ::testing::WithParamInterface<firmware_files::Cut> {};

TEST_P(FwpatchStandInReCut, IsRefusedForARealProgrammerBeforeAnyFrame) {
    const auto shipped = firmware_files::shipped_stand_ins(testing_support::bin_dir());
    // Guards the loop: with no shipped file found, it would pass without checking anything.
    ASSERT_FALSE(shipped.empty());
    // One real-looking boot loader is held across every file, so frames.empty() covers the whole
    // loop.
    auto loader = real_looking_boot_loader();
    open_window();
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        // Cleared per file so the size check counts only this file's boxes.
        boxes.clear();
        type_path(re_cut(file, GetParam()));
        start();
        ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_NE(boxes.shown[0].text.find("Stand-in firmware image"), std::string::npos) << boxes.shown[0].text;
        EXPECT_TRUE(loader->frames.empty());
        EXPECT_TRUE(child<QPushButton>("WriteBtn")->isEnabled());
    }
}

// The same files are sound firmware files: the simulator takes each whole.
TEST_P(FwpatchStandInReCut, GoesWholeToTheSimulator) {
    const auto shipped = firmware_files::shipped_stand_ins(testing_support::bin_dir());
    ASSERT_FALSE(shipped.empty());
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        boxes.clear();
        // Plugged and opened anew for each file, and the form is reset at the end, so no file's
        // transfer leaves state for the next.
        auto& p = plug(BootProgrammer::Road::Hid);
        open_window();
        type_path(re_cut(file, GetParam()));
        start();
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"固件更新成功"});
        std::vector<uint8_t> expected;
        // The expected bytes follow the order in which image.bytes iterates, and its first entry
        // must sit at the flash base; written() must equal them however the file was cut or
        // ordered.
        const firmware_files::Image image = firmware_files::image_of(testing_support::read_file(file));
        for (const auto& [address, byte] : image.bytes) expected.push_back(byte);
        EXPECT_EQ(image.bytes.begin()->first, sim::BootLoader::kFlashBase);
        EXPECT_EQ(p.loader().written(), expected);
        EXPECT_EQ(p.loader().bad_frames, 0);
        form.reset();
    }
}

// One instance per entry of kCuts, named by the Cut.
INSTANTIATE_TEST_SUITE_P(Cuts, FwpatchStandInReCut, ::testing::ValuesIn(firmware_files::kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
