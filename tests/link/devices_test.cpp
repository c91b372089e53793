/*
 * Tests the HID link against a simulated bus. Each test plugs or unplugs devices through bus, then
 * checks which programmers hid_link() lists in DevListBox, which one it holds as CurrentDevice,
 * and which status texts it reported. An arrival or removal is followed by a device-change pass
 * that looks for the programmer again, so one plug can report two statuses in a row. A removal
 * noticed during an exchange reaches the link only once the Qt event loop runs. A programmer that
 * cannot be opened stays selected but is reported as an access problem.
 */
#include "tests/link/link_fixture.h"

#include "link/transfer.h"

#include <QCoreApplication>

namespace {

using Strings = std::vector<std::string>;

// A device on the bus that is not a programmer, so the link must leave it out of DevListBox and
// never select it.
std::shared_ptr<sim::Device> keyboard() { return std::make_shared<sim::Device>(0x046D, 0xC31C, "USB Keyboard"); }

TEST_F(LinkTest, StartSelectsTheProgrammer) {
    auto p = start_with_programmer();
    ASSERT_EQ(hid_link().DevListBox.size(), 1u);
    EXPECT_EQ(hid_link().DevListBox[0].text, "Halden HID Writer");
    EXPECT_EQ(hid_link().CurrentDevice, p);
    EXPECT_TRUE(p->is_open());
    EXPECT_EQ(status, Strings{kDeviceConnected});
}

// With only the keyboard on the bus, the list stays empty and the one status reported is
// disconnected.
TEST_F(LinkTest, NoProgrammerLeavesCurrentDeviceEmpty) {
    bus.plug(keyboard());
    link_start();
    EXPECT_TRUE(hid_link().DevListBox.empty());
    EXPECT_EQ(hid_link().CurrentDevice, nullptr);
    EXPECT_EQ(status, Strings{kDeviceDisconnected});
}

// With two programmers, the list follows plug order, skips the keyboard between them, and shows
// each entry as VID/PID/serial text. The command frame reaching only the first proves that the
// selection is used, not merely listed.
TEST_F(LinkTest, TwoProgrammersAreListedAndTheFirstIsUsed) {
    auto first = std::make_shared<sim::Programmer>("", "0001");
    auto second = std::make_shared<sim::Programmer>("", "0002");
    bus.plug(first);
    bus.plug(keyboard());
    bus.plug(second);
    link_start();
    ASSERT_EQ(hid_link().DevListBox.size(), 2u);
    EXPECT_EQ(hid_link().DevListBox[0].text, "Device VID=8037 PID=3509 (Serial=0001)");
    EXPECT_EQ(hid_link().DevListBox[1].text, "Device VID=8037 PID=3509 (Serial=0002)");
    EXPECT_EQ(hid_link().CurrentDevice, first);
    send_command(1, 0, 0xE1);
    EXPECT_EQ(first->frames.size(), 1u);
    EXPECT_TRUE(second->frames.empty());
}

// The keyboard's arrival first flips the panel to disconnected. The device-change pass that
// follows finds the programmer again and sets it back to connected, without changing
// CurrentDevice.
TEST_F(LinkTest, OtherDeviceArrivingFlipsPanelThenDeviceChangeRestoresIt) {
    auto p = start_with_programmer();
    status.clear();
    bus.plug(keyboard());
    // arrival of the keyboard, then the device change finds the programmer again
    EXPECT_EQ(status, (Strings{kDeviceDisconnected, kDeviceConnected}));
    EXPECT_EQ(hid_link().CurrentDevice, p);
}

// The keyboard stays plugged, so the list is empty because the programmer is gone and not because
// the bus is empty. Plugging the same object back restores both the selection and the panel.
TEST_F(LinkTest, RemovalAndReturnOfTheProgrammer) {
    auto p = start_with_programmer();
    bus.plug(keyboard());
    status.clear();
    bus.unplug(p);
    EXPECT_EQ(hid_link().CurrentDevice, nullptr);
    EXPECT_TRUE(hid_link().DevListBox.empty());
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front(), kDeviceDisconnected);
    EXPECT_EQ(hid_link().status_panel1, kDeviceDisconnected);

    bus.plug(p);
    EXPECT_EQ(hid_link().CurrentDevice, p);
    EXPECT_EQ(hid_link().status_panel1, kDeviceConnected);
}

// Taking away an unrelated device reports no disconnect at all, only the connected status from the
// device-change pass.
TEST_F(LinkTest, RemovalOfAnotherDeviceKeepsTheProgrammer) {
    auto kb = keyboard();
    bus.plug(kb);
    auto p = start_with_programmer();
    status.clear();
    bus.unplug(kb);
    EXPECT_EQ(status, Strings{kDeviceConnected});  // only the device change speaks
    EXPECT_EQ(hid_link().CurrentDevice, p);
}

// FormActivate rebuilds CurrentDevice from the list's item index: index 0 gives back the
// programmer, and -1 leaves no device selected.
TEST_F(LinkTest, FormActivateTakesTheSelectionFromTheList) {
    auto p = start_with_programmer();
    hid_link().CurrentDevice.reset();
    FormActivate();
    EXPECT_EQ(hid_link().CurrentDevice, p);
    hid_link().DevListBox_ItemIndex = -1;
    FormActivate();
    EXPECT_EQ(hid_link().CurrentDevice, nullptr);
}

// The programmer drops off after its first frame. The failed send sets WriteorRead_ERR_Flag, and
// receive_ack clears it again and zeroes the command. Each of the two exchanges shows kCommError2
// once, but the device stays selected until processEvents delivers the removal.
TEST_F(LinkTest, UnplugDuringAnExchangeFailsThenReportsRemoval) {
    auto p = start_with_programmer();
    p->faults.unplug_after_frames = 1;
    send_command(1, 0, 0xE1);
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    receive_ack();
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(ws().command, 0x00);
    send_command(1, 0, 0xE1);
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(boxes.texts(), (Strings{kCommError2, kCommError2}));
    // the removal reaches the link through the event loop
    EXPECT_EQ(hid_link().CurrentDevice, p);
    QCoreApplication::processEvents();
    EXPECT_EQ(hid_link().CurrentDevice, nullptr);
    EXPECT_EQ(hid_link().status_panel1, kDeviceDisconnected);
}

} // namespace

// A programmer whose node this user may not open (no udev rule installed).
class LockedProgrammer : public sim::Programmer {
public:
    // Opening always fails with access denied, and reads and writes fail too, so no exchange can
    // get through.
    bool open() override { return false; }
    bool access_denied() const override { return true; }
    std::string path() const override { return "/dev/hidraw3"; }
    bool write(const uint8_t*, size_t) override { return false; }
    int read(uint8_t*, size_t, int) override { return -1; }
};

// Only panel 0 texts are collected, and the last one is checked. file_path sets the folder whose
// rules file the message must name.
TEST_F(LinkTest, ProgrammerWithoutPermissionIsNamedAsSuch) {
    std::vector<std::string> panel0;
    main_hooks().set_status = [&](int panel, const std::string& text) {
        if (panel == 0) panel0.push_back(text);
    };
    ws().file_path = "/opt/quillon/";
    plug_and_start(std::make_shared<LockedProgrammer>());
    // The device stays current even though open() failed, which is why a later command still
    // reaches the write path.
    ASSERT_NE(hid_link().CurrentDevice, nullptr);
    EXPECT_TRUE(programmer_access_denied());

    EXPECT_FALSE(com_link());
    ASSERT_FALSE(panel0.empty());
    EXPECT_EQ(panel0.back(), std::string(kFirmwareVersionPrefix) + kNoAccessStatus);
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
    const std::string& text = boxes.shown[0].text;
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    // The error box must name the cause, the device node and the rules file, and no firmware
    // notice may follow it.
    EXPECT_NE(text.find("权限"), std::string::npos) << text;
    EXPECT_NE(text.find("/dev/hidraw3"), std::string::npos) << text;
    EXPECT_NE(text.find("/opt/quillon/70-halden-programmer.rules"), std::string::npos) << text;
    EXPECT_FALSE(boxes.saw(kFirmwareNotice));

    // A command's failed write says the same, not "通信错误2".
    boxes.clear();
    send_command(1, 0, 0xE1);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{no_access_message()});
}
