// Boot-loader frames byte for byte, and the percentage text.
#include "sim/bootloader.h"
#include "sim/bootloader_hid.h"
#include "tests/tools/tools_fixture.h"
#include "tools/common/hid_update_form.h"
#include "tools/common/iap.h"
#include "tools/common/stand_in.h"
#include "tools/common/tool_simulator.h"
#include "sim/bootloader_programmer.h"

using tools_test::bytes;

TEST(IapFrames, EraseAndRestart) {
    // Both are fixed five-byte frames: count 0x02, a zero byte, and the checksum 0xFD, which is
    // 0xFF minus (0x02 + 0x00).
    EXPECT_EQ(tools::iap::erase_frame(), bytes({0x69, 0x07, 0x02, 0x00, 0xFD}));
    EXPECT_EQ(tools::iap::restart_frame(), bytes({0x69, 0x08, 0x02, 0x00, 0xFD}));
}

TEST(IapFrames, WriteFrameCarriesAddressDataAndChecksum) {
    struct Case {
        size_t data_bytes;
        uint8_t count;
    };
    // The count byte is the data length plus five (four address bytes and the checksum): 16 gives
    // 0x15, 48 gives 0x35. With 0x69, 0x09 and the count in front, the frame is eight bytes longer
    // than its data.
    for (Case c : {Case{16, 0x15}, Case{32, 0x25}, Case{48, 0x35}}) {
        std::vector<uint8_t> data(c.data_bytes);
        for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + 1);
        auto f = tools::iap::write_frame(0x08004030, data.data(), data.size());
        ASSERT_EQ(f.size(), c.data_bytes + 8);
        EXPECT_EQ(f[0], 0x69);
        EXPECT_EQ(f[1], 0x09);
        EXPECT_EQ(f[2], c.count);
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 3, f.begin() + 7), bytes({0x08, 0x00, 0x40, 0x30}));
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 7, f.end() - 1), data);
        // The sum runs from the count byte through the last data byte, leaving out the checksum
        // itself; the checksum is 0xFF minus the low byte of that sum.
        unsigned sum = 0;
        for (size_t i = 2; i + 1 < f.size(); ++i) sum += f[i];
        EXPECT_EQ(f.back(), uint8_t(0xFF - (sum & 0xFF)));
    }
}

TEST(IapFrames, OneRecordFrameIsTheRecordBehind6909) {
    // S3 15 08004000 00 01 .. 0F checksum: the frame is 69 09 and the record's bytes.
    std::vector<uint8_t> data(16);
    for (int i = 0; i < 16; ++i) data[size_t(i)] = uint8_t(i);
    auto f = tools::iap::write_frame(0x08004000, data.data(), data.size());
    // This is an S3 record's count, address and data, checksummed as a record and then prefixed
    // with 0x69 0x09; equality shows that write_frame sends the record body unchanged.
    auto record = bytes({0x15, 0x08, 0x00, 0x40, 0x00, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    unsigned sum = 0;
    for (auto b : record) sum += b;
    record.push_back(uint8_t(0xFF - (sum & 0xFF)));
    record.insert(record.begin(), {0x69, 0x09});
    EXPECT_EQ(f, record);
}

TEST(Progress, PercentText) {
    struct Case {
        int k, n;
        const char* text;
    };
    // Rounded to two decimals: 1/3 gives 33.33% and 2/3 gives 66.67%. A count past the total is
    // capped at 100.00%, and a total of zero shows 0.00%.
    for (Case c : {Case{0, 6365, "0.00%"}, Case{3, 100, "3.00%"}, Case{1, 3, "33.33%"}, Case{2, 3, "66.67%"},
                   Case{6365, 6365, "100.00%"}, Case{7000, 6365, "100.00%"}, Case{1, 0, "0.00%"}})
        EXPECT_EQ(tools::percent_text(c.k, c.n).toStdString(), c.text) << c.k << "/" << c.n;
}

TEST(StandIn, MarkerAgreesWithTheSimulatorAndTheShippedImages) {
    // The tools and the simulator must look for the same marker, and both boot-loader images
    // beside the test programs must carry it.
    EXPECT_STREQ(tools::kStandInMarker, sim::kStandInMarker);
    for (const char* name : {"SerialIap.bin", "HidIap.bin"}) {
        QFile f(QCoreApplication::applicationDirPath() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        QByteArray raw = f.readAll();
        EXPECT_TRUE(tools::is_stand_in(std::vector<uint8_t>(raw.begin(), raw.end()))) << name;
    }
}

TEST(SimBootLoader, ChecksFrames) {
    sim::BootLoader bl;
    auto handle = [&](std::vector<uint8_t> f) { return bl.handle(f.data(), f.size()); };
    // Write before erase, bad checksum, unknown command: refused.
    std::vector<uint8_t> data(16, 0x5A);
    auto w = tools::iap::write_frame(0x08004000, data.data(), data.size());
    // A reply to a write carries its verdict in byte 1, and a reply to erase, restart or an
    // unknown command carries it in byte 2. In both, 0x55 refuses and 0xAA accepts.
    EXPECT_EQ((*handle(w))[1], 0x55);
    EXPECT_EQ((*handle(bytes({0x69, 0x07, 0x02, 0x00, 0xFC})))[2], 0x55);
    EXPECT_EQ((*handle(bytes({0x69, 0x0A, 0x02, 0x00, 0xFD})))[2], 0x55);
    EXPECT_EQ((*handle(tools::iap::erase_frame()))[2], 0xAA);
    EXPECT_EQ((*handle(w))[1], 0xAA);
    EXPECT_EQ((*handle(w))[1], 0x55); // the same flash twice
    auto outside = tools::iap::write_frame(0x08000000, data.data(), data.size());
    EXPECT_EQ((*handle(outside))[1], 0x55);
    EXPECT_EQ((*handle(tools::iap::restart_frame()))[2], 0xAA);
    EXPECT_TRUE(bl.take_restart());
    // Only the one accepted write is kept: the refused frames leave no bytes behind.
    EXPECT_EQ(bl.written(), data);
}

TEST(SimBootLoader, ProgrammerEntersItsBootLoaderAndComesBack) {
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    auto loader = sim::add_boot_command(*p, &bus);
    bus.plug(p);
    auto controller = bus.make_controller();
    int changes = 0;
    controller->on_device_change = [&] { ++changes; };
    controller->start_monitoring();

    auto exchange = [&](std::vector<uint8_t> frame) {
        // Report byte 0 is zero and the frame starts at byte 1, so every reply byte sits one place
        // later: a command's verdict is at report byte 3, and a write's is at report byte 2.
        std::vector<uint8_t> report(65, 0);
        std::copy(frame.begin(), frame.end(), report.begin() + 1);
        EXPECT_TRUE(p->write(report.data(), report.size()));
        uint8_t reply[65] = {};
        EXPECT_GT(p->read(reply, sizeof reply, 100), 0);
        return std::vector<uint8_t>(reply, reply + 4);
    };
    // 00 68 01 08 09 16: acknowledged in report byte 3, then re-enumerated.
    EXPECT_EQ(exchange({0x68, 0x01, 0x08, 0x09, 0x16})[3], 0xAA);
    QCoreApplication::processEvents();
    // Entering the boot loader shows up as two device changes once the pending events are
    // processed.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(exchange(tools::iap::erase_frame())[3], 0xAA);
    std::vector<uint8_t> data(48, 0x11);
    EXPECT_EQ(exchange(tools::iap::write_frame(0x08004000, data.data(), data.size()))[2], 0xAA);
    EXPECT_EQ(exchange(tools::iap::restart_frame())[3], 0xAA);
    EXPECT_EQ(p->mode(), nullptr); // its application runs again
    QCoreApplication::processEvents();
    // The restart adds two more changes, four in all.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(loader->written(), data);
}

TEST(SimFromEnvironment, ToolsSeeTheProgrammerInItsBootLoader) {
    setenv("QUILLON_HID", "sim", 1);
    tools::install_simulator_from_env();
    auto* p = sim::boot_programmer_from_env(); // the one just installed
    unsetenv("QUILLON_HID");
    ASSERT_NE(p, nullptr);
    auto controller = hid::make_controller();
    auto devices = controller->enumerate();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0], p->hid_device());
    EXPECT_TRUE(tools::is_simulated(*devices[0]));
    // The programmer is the only HID device but lists no serial boot-loader port until it is
    // plugged on the serial road.
    EXPECT_TRUE(tools::find_boot_loader_ports().empty());
    p->plug(sim::BootProgrammer::Road::Serial);
    QCoreApplication::processEvents();
    auto ports = tools::find_boot_loader_ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_TRUE(ports[0].simulated);
    p->unplug();
    QCoreApplication::processEvents();
    // The simulator and the serial lister are removed, so the tests that follow start without
    // them.
    sim::uninstall();
    tools::set_serial_lister(nullptr);
}
