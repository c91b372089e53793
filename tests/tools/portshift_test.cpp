// Portshift's window: both roads against the simulated boot loader, HID and a
// pseudo-terminal.
#include "tests/support/firmware_files.h"
#include "tests/support/test_support.h"
#include "tests/tools/tools_fixture.h"
#include "tools/common/iap.h"
#include "tools/portshift/dev_reader.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

using namespace tools_test;
using sim::BootProgrammer;

namespace {

std::vector<uint8_t> shipped(const char* name) {
    QFile f(QCoreApplication::applicationDirPath() + "/" + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray raw = f.readAll();
    return {raw.begin(), raw.end()};
}

class PortshiftTest : public FormTest<portshift::TMainForm> {
protected:
    std::string memo() { return child<QPlainTextEdit>("Memo1")->toPlainText().toStdString(); }
    QPushButton* hid_button() { return child<QPushButton>("WriteBtn"); }
    QPushButton* serial_button() { return child<QPushButton>("write_usbcdc"); }
};

TEST_F(PortshiftTest, HidRoadSwitchesToTheSerialType) {
    auto& p = plug(BootProgrammer::Road::Hid);
    open_window();
    EXPECT_EQ(form->windowTitle().toStdString(), "HID Updata");
    EXPECT_EQ(memo(), "TORVANO : HID 目前IAP为HID类型，可更新为串口类型");
    EXPECT_TRUE(hid_button()->isEnabled());
    EXPECT_FALSE(serial_button()->isEnabled());

    bool started_enabled = false;
    pauses.on_events = [&] { started_enabled |= hid_button()->isEnabled() || serial_button()->isEnabled(); };
    QTest::mouseClick(hid_button(), Qt::LeftButton);

    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"固件更新成功"});
    EXPECT_FALSE(started_enabled);
    auto& bl = p.loader();
    EXPECT_EQ(bl.write_count, 6365);
    EXPECT_EQ(bl.bad_frames, 0);
    EXPECT_EQ(bl.written(), shipped("SerialIap.bin"));
    ASSERT_GE(bl.frames.size(), 3u);
    EXPECT_EQ(bl.frames[0], bytes({0x69, 0x07, 0x02, 0x00, 0xFD}));
    EXPECT_EQ(bl.frames.back(), bytes({0x69, 0x08, 0x02, 0x00, 0xFD}));
    const auto& last = bl.frames[bl.frames.size() - 2];
    ASSERT_GE(last.size(), 7u);
    EXPECT_EQ(std::vector<uint8_t>(last.begin(), last.begin() + 7),
              bytes({0x69, 0x09, 0x15, 0x08, 0x01, 0xCD, 0xC0})); // 0x08004000 + 16 * 6364
    EXPECT_EQ(child<QLabel>("Lab_sche")->text().toStdString(), "100.00%");
    EXPECT_EQ(std::vector<int>(pauses.durations.begin(), pauses.durations.end()), (std::vector<int>{500, 1000, 4000}));

    // The programmer came back as its serial port.
    EXPECT_EQ(p.road(), BootProgrammer::Road::Serial);
    const std::string port = p.serial_ports().at(0).name;
    EXPECT_EQ(memo(), "TORVANO : " + port + " 目前IAP为串口类型，可更新为HID类型");
    EXPECT_FALSE(hid_button()->isEnabled());
    EXPECT_TRUE(serial_button()->isEnabled());
    EXPECT_EQ(child<QListWidget>("DevListBox")->count(), 0);
}

TEST_F(PortshiftTest, SerialRoadSwitchesToTheHidType) {
    auto& p = plug(BootProgrammer::Road::Serial);
    // Back on HID only when plugged in below, after the road's end is seen: coming
    // back by itself a fixed time after the restart, it might already be listed
    // by the road's last pauses on a slow run, the buttons switched for HID.
    p.reenumerate_ms = std::numeric_limits<int>::max();
    ASSERT_TRUE(p.serial_port()->ok());
    open_window();
    const std::string port = p.serial_ports().at(0).name;
    EXPECT_EQ(memo(), "TORVANO : " + port + " 目前IAP为串口类型，可更新为HID类型");
    EXPECT_FALSE(hid_button()->isEnabled());
    EXPECT_TRUE(serial_button()->isEnabled());

    sim::SerialBootPort* line = p.serial_port();
    QTest::mouseClick(serial_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"固件更新成功"});
    EXPECT_EQ(portshift::SerialPortName, port);
    // 19,200 baud, 8 data bits, no parity, 1 stop bit, no flow control. A
    // pseudo-terminal always carries 8 data bits without parity, so those two
    // are also asked of the port as the program set it up.
    EXPECT_EQ(line->line_at_first_frame(), (sim::LineSettings{19200, 8, 'N', 1, false, false}));
    EXPECT_EQ(form->Comm1->dataBits(), QSerialPort::Data8);
    EXPECT_EQ(form->Comm1->parity(), QSerialPort::NoParity);
    {
        auto& bl = p.loader();
        EXPECT_EQ(bl.write_count, 2123);
        EXPECT_EQ(bl.bad_frames, 0);
        EXPECT_EQ(bl.written(), shipped("HidIap.bin"));
        ASSERT_GE(bl.frames.size(), 3u);
        const auto& last = bl.frames[bl.frames.size() - 2];
        ASSERT_EQ(last.size(), 40u);
        EXPECT_EQ(std::vector<uint8_t>(last.begin(), last.begin() + 7),
                  bytes({0x69, 0x09, 0x25, 0x08, 0x01, 0xCD, 0xE0})); // 0x08004000 + 48 * 2122
        EXPECT_EQ(bl.frames[1].size(), 56u);
    }
    EXPECT_FALSE(form->Comm1->isOpen());
    EXPECT_EQ(child<QLabel>("Lab_sche")->text().toStdString(), "100.00%");
    EXPECT_TRUE(serial_button()->isEnabled());
    // The restart took it away; it comes back over HID and is listed.
    ASSERT_TRUE(settle([&] { return p.road() == BootProgrammer::Road::Gone; }));
    p.plug(BootProgrammer::Road::Hid);
    ASSERT_TRUE(settle([&] { return child<QListWidget>("DevListBox")->count() == 1; }));
    EXPECT_EQ(memo(), "TORVANO : HID 目前IAP为HID类型，可更新为串口类型");
    EXPECT_TRUE(hid_button()->isEnabled());
    EXPECT_FALSE(serial_button()->isEnabled());
}

TEST_F(PortshiftTest, SerialRepliesInPiecesAreGatheredAndARefusedFrameEndsWithoutRestart) {
    auto& p = plug(BootProgrammer::Road::Serial);
    p.serial_port()->split_reply_ms = 2;
    {
        auto lock = p.serial_port()->lock();
        p.loader().write_fault = sim::Fault::Refuse;
        p.loader().write_fault_at = 5;
    }
    open_window();
    QTest::mouseClick(serial_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
    QTest::qWait(100); // would a restart frame still arrive?
    auto lock = p.serial_port()->lock();
    EXPECT_EQ(p.loader().write_count, 5);
    EXPECT_EQ(p.loader().written_count, 4);
    EXPECT_EQ(p.loader().restart_count, 0);
    EXPECT_FALSE(form->Comm1->isOpen());
}

TEST_F(PortshiftTest, SilentSerialBootLoaderTimesOut) {
    auto& p = plug(BootProgrammer::Road::Serial);
    {
        auto lock = p.serial_port()->lock();
        p.loader().write_fault = sim::Fault::Silent;
        p.loader().write_fault_at = 1;
    }
    open_window();
    QTest::mouseClick(serial_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
    EXPECT_TRUE(serial_button()->isEnabled());
}

TEST_F(PortshiftTest, NothingToTalkTo) {
    open_window();
    EXPECT_TRUE(memo().empty());
    QTest::mouseClick(serial_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"请确保烧录器串口线连接正常再进行更新!"});
    EXPECT_TRUE(serial_button()->isEnabled());
    boxes.clear();
    hid_button()->setEnabled(true);
    QTest::mouseClick(hid_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"请确保烧录器连接正常再进行更新!"});
    EXPECT_FALSE(hid_button()->isEnabled());
}

TEST_F(PortshiftTest, HidRoadStopsAtARefusedFrame) {
    auto& p = plug(BootProgrammer::Road::Hid);
    p.loader().write_fault = sim::Fault::Refuse;
    p.loader().write_fault_at = 10;
    open_window();
    QTest::mouseClick(hid_button(), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
    EXPECT_EQ(p.loader().write_count, 10);
    EXPECT_EQ(p.loader().restart_count, 0);
    EXPECT_TRUE(hid_button()->isEnabled());
    EXPECT_FALSE(serial_button()->isEnabled());
}

TEST_F(PortshiftTest, StandInImagesAreNotSentToRealDevices) {
    auto loader = real_looking_boot_loader();
    open_window();
    QTest::mouseClick(hid_button(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_TRUE(loader->frames.empty());

    // A real serial port with the boot loader's identity.
    form.reset();
    bus->unplug_all();
    hid::set_controller_factory([this] { return bus->make_controller(); });
    boxes.clear();
    auto& p = plug(BootProgrammer::Road::Serial);
    tools::set_serial_lister([&p] {
        auto s = p.serial_ports();
        std::vector<tools::SerialPortEntry> out;
        for (auto& e : s) out.push_back({e.name, e.path, true, e.vendor_id, e.product_id, false});
        return out;
    });
    open_window();
    // Held before the click: a boot loader that took an image restarts on the
    // other road, and the programmer lets its serial port go.
    sim::SerialBootPort* line = p.serial_port();
    ASSERT_NE(line, nullptr);
    QTest::mouseClick(serial_button(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    auto lock = line->lock();
    EXPECT_TRUE(p.loader().frames.empty());
}

// The two image files are read through the bounded reader: what stands under
// either name and is no regular file, a named pipe without a writer first, is
// refused at once, naming its kind and its path (a missing file is called
// missing), and nothing reaches the boot loader; the click's button can be
// pressed again.
struct ImageKind {
    const char* name;
    const char* file;          // the image file of the road
    BootProgrammer::Road road; // the road that reads it
    const char* refusal;       // the text before "：" and the path
    void (*make)(const std::string& path);
};
void PrintTo(const ImageKind& k, std::ostream* os) { *os << k.name; }

void make_fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
void make_folder(const std::string& path) { std::filesystem::create_directory(path); }
void make_link_to_dev_zero(const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }
void make_nothing(const std::string&) {}

// Portshift reading its images from a folder of the test's; the folder is forgotten after.
class PortshiftImageFolder : public PortshiftTest {
protected:
    void TearDown() override {
        portshift::TMainForm::image_dir.clear();
        PortshiftTest::TearDown();
    }
};

class PortshiftImageNotAFile : public PortshiftImageFolder, public ::testing::WithParamInterface<ImageKind> {};

TEST_P(PortshiftImageNotAFile, IsRefusedAtOnceNamingItsKindAndPath) {
    const ImageKind& k = GetParam();
    const std::string dir = testing_support::temp_dir();
    const std::string path = dir + k.file;
    k.make(path);
    portshift::TMainForm::image_dir = QString::fromStdString(dir.substr(0, dir.size() - 1));
    auto& p = plug(k.road);
    open_window();
    QPushButton* button = k.road == BootProgrammer::Road::Hid ? hid_button() : serial_button();
    ASSERT_TRUE(button->isEnabled());
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { QTest::mouseClick(button, Qt::LeftButton); }, path));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{std::string(k.refusal) + "：" + path});
    EXPECT_EQ(boxes.shown.at(0).kind, msg::Kind::Error);
    EXPECT_TRUE(p.loader().frames.empty());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(form->Comm1->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PortshiftImageNotAFile,
    ::testing::Values(ImageKind{"SerialIapNamedPipe", "SerialIap.bin", BootProgrammer::Road::Hid,
                                "固件文件不是普通文件（是命名管道）", make_fifo},
                      ImageKind{"HidIapNamedPipe", "HidIap.bin", BootProgrammer::Road::Serial,
                                "固件文件不是普通文件（是命名管道）", make_fifo},
                      ImageKind{"SerialIapFolder", "SerialIap.bin", BootProgrammer::Road::Hid,
                                "固件文件不是普通文件（是文件夹）", make_folder},
                      ImageKind{"HidIapLinkToDevZero", "HidIap.bin", BootProgrammer::Road::Serial,
                                "固件文件不是普通文件（是设备）", make_link_to_dev_zero},
                      ImageKind{"SerialIapMissing", "SerialIap.bin", BootProgrammer::Road::Hid, "固件文件未找到或无法读取",
                                make_nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// Either image file is read up to 1 MiB: an image of exactly 1 MiB is taken and
// its first frame sent (the boot loader here refuses it, which ends the road),
// one byte more is refused before anything is sent, naming the bound and the path.
struct ImageSize {
    const char* name;
    size_t bytes;
    bool taken;
};
void PrintTo(const ImageSize& c, std::ostream* os) { *os << c.name; }

class PortshiftImageSize : public PortshiftImageFolder, public ::testing::WithParamInterface<ImageSize> {};

TEST_P(PortshiftImageSize, TakenUpToOneMiB) {
    const ImageSize& c = GetParam();
    const std::string dir = testing_support::temp_dir();
    const std::string path = dir + "SerialIap.bin";
    std::vector<uint8_t> image(c.bytes);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t(i * 7 + (i >> 8));
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    }
    ASSERT_EQ(std::filesystem::file_size(path), c.bytes);
    portshift::TMainForm::image_dir = QString::fromStdString(dir.substr(0, dir.size() - 1));
    auto& p = plug(BootProgrammer::Road::Hid);
    p.loader().write_fault = sim::Fault::Refuse;
    p.loader().write_fault_at = 1;
    open_window();
    QTest::mouseClick(hid_button(), Qt::LeftButton);
    if (c.taken) {
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
        EXPECT_EQ(p.loader().write_count, 1);
        ASSERT_FALSE(p.loader().frames.empty());
        EXPECT_EQ(p.loader().frames.back(), tools::iap::write_frame(tools::iap::kFirmwareBase, image.data(), 16));
    } else {
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"固件文件过大（超过 1 MiB）：" + path});
        EXPECT_TRUE(p.loader().frames.empty());
    }
    EXPECT_TRUE(hid_button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PortshiftImageSize,
                         ::testing::Values(ImageSize{"Exactly1MiB", size_t{1} << 20, true},
                                           ImageSize{"OneByteOver1MiB", (size_t{1} << 20) + 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortshiftSearch, OnlyTheBootLoaderIdentityIsFound) {
    tools::set_serial_lister([] {
        return std::vector<tools::SerialPortEntry>{{"ttyS0", "/dev/ttyS0", false, 0, 0, false},
                                                   {"ttyACM0", "/dev/ttyACM0", true, 0x0775, 0x2138, false},
                                                   {"ttyACM1", "/dev/ttyACM1", true, 0x0775, 0x2137, false},
                                                   {"ttyACM2", "/dev/ttyACM2", true, 0x0775, 0x2137, false}};
    });
    auto found = tools::find_boot_loader_ports();
    tools::set_serial_lister(nullptr);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "ttyACM1");
    EXPECT_EQ(found[1].name, "ttyACM2");
}

} // namespace
