// Round trips of frames through the programmer simulator.
#include "tests/link/link_fixture.h"

#include <chrono>
#include <thread>

namespace {

class ExchangeTest : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        p = start_with_programmer();
    }
    // One request and its reply; returns the reply code.
    uint8_t exchange(uint8_t L, int32_t addr, uint8_t cmd) {
        // Sends first and only then waits, so the reply lands in ws(). The code returned is
        // whatever ws().command holds afterwards, which is 0x00 when no reply arrived (see
        // NoAnswerTimesOut).
        send_command(L, addr, cmd);
        receive_ack();
        return ws().command;
    }
    // The simulated programmer that the link talks to; tests set its faults, handlers and version,
    // and read back its frames and memories.
    std::shared_ptr<sim::Programmer> p;
};

TEST_F(ExchangeTest, LinkAndVersion) {
    p->version = {0x02, 0x10, 0x20, 0x30, 0x40};
    // After a completed exchange WriteorRead_ERR_Flag is true; the failure cases below expect it
    // false.
    EXPECT_EQ(exchange(1, 0, 0xE1), 0xE2);
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(exchange(1, 0, 0x45), 0x46);
    // The reply carries data_lth 6, the reply code plus the five version bytes, which land at
    // data_buf[1..5].
    EXPECT_EQ(ws().data_lth, 6);
    EXPECT_EQ(std::vector<uint8_t>(ws().data_buf.begin() + 1, ws().data_buf.begin() + 6),
              (std::vector<uint8_t>{0x02, 0x10, 0x20, 0x30, 0x40}));
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(p->frames.size(), 2u);
    EXPECT_TRUE(p->frames[0].checksum_ok);
    EXPECT_TRUE(p->frames[1].end_ok);
}

TEST_F(ExchangeTest, BlocksAndRowsLandInTheProgrammersMemory) {
    auto& s = ws();
    for (int i = 0; i < 64; ++i) s.file_buf[0x7D00 + i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 42; ++i) s.file_buf[0x7DC0 + i] = static_cast<uint8_t>(0x80 + i);
    for (int i = 0; i < 16; ++i) {
        s.file_buf[0x0120 + i] = static_cast<uint8_t>(0x10 + i);
        s.file_eeprom_buf[0x0030 + i] = static_cast<uint8_t>(0x20 + i);
        s.file_bootloadrom_buf[0x0040 + i] = static_cast<uint8_t>(0x30 + i);
    }
    // L counts the command, the two address bytes and the data, so 0x37 = 55 leaves 52 data bytes,
    // 0x2D = 45 leaves 42, and 0x13 = 19 leaves 16. The block is filled with 64 bytes so the 12
    // after the 52 show where the frame stops.
    exchange(0x37, 0x7D00, 0x21);
    exchange(0x2D, 0x7DC0, 0x04);
    exchange(1, 0, 0x07);
    EXPECT_TRUE(p->download_started);
    EXPECT_EQ(exchange(0x13, 0x0120, 0x11), 0x12);
    send_command_eeprom(0x13, 0x0030, 0x13);
    receive_ack();
    EXPECT_EQ(s.command, 0x14);
    // EEPROM rows and boot loader rows are both answered with 0x14.
    send_command_bootloaderflash(0x13, 0x0040, 0x15);
    receive_ack();
    EXPECT_EQ(s.command, 0x14);

    EXPECT_TRUE(std::equal(p->rom.begin() + 0x7D00, p->rom.begin() + 0x7D00 + 52, s.file_buf.begin() + 0x7D00));
    EXPECT_EQ(p->rom[0x7D00 + 52], 0xFF);  // a 0x37 block carries 52 bytes
    EXPECT_TRUE(std::equal(p->rom.begin() + 0x7DC0, p->rom.begin() + 0x7DC0 + 42, s.file_buf.begin() + 0x7DC0));
    EXPECT_TRUE(std::equal(p->rom.begin() + 0x0120, p->rom.begin() + 0x0130, s.file_buf.begin() + 0x0120));
    EXPECT_TRUE(std::equal(p->eeprom.begin() + 0x30, p->eeprom.begin() + 0x40, s.file_eeprom_buf.begin() + 0x30));
    EXPECT_TRUE(std::equal(p->boot.begin() + 0x40, p->boot.begin() + 0x50, s.file_bootloadrom_buf.begin() + 0x40));
    // Only one 0x11 frame was seen, so the EEPROM and boot loader senders used their own command
    // codes rather than the main row command.
    EXPECT_EQ(p->frames_with(0x11).size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ExchangeTest, NoAnswerTimesOut) {
    ScopedReceiveTimeout t(50);
    p->faults.no_answer = true;
    // Preset so that the 0x00 afterwards shows the time-out clears the command instead of leaving
    // the old value.
    ws().command = 0x77;
    EXPECT_EQ(exchange(1, 0, 0xE1), 0x00);
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCommError2});
    EXPECT_EQ(p->frames.size(), 1u);  // the frame itself arrived
}

TEST_F(ExchangeTest, SilenceAfterSomeAnswers) {
    ScopedReceiveTimeout t(20);
    // The first exchange is answered and the second meets silence, which must end like a device
    // that never answered.
    p->faults.answers_left = 1;
    EXPECT_EQ(exchange(1, 0, 0xE1), 0xE2);
    EXPECT_EQ(exchange(1, 0, 0xE1), 0x00);
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
}

TEST_F(ExchangeTest, WrongReplyCodeIsPassedOn) {
    p->faults.reply_code_for[0xE1] = 0x55;
    // A mismatched reply code is not refused: it is returned as is, with the flag still true, and
    // the next exchange is unaffected.
    EXPECT_EQ(exchange(1, 0, 0xE1), 0x55);
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(exchange(1, 0, 0x45), 0x46);
}

TEST_F(ExchangeTest, StaleInputIsDrainedBeforeARequest) {
    // Both replies are already waiting before the request goes out; getting 0xE2 shows they were
    // drained, since otherwise the first read would return 0x99.
    p->queue_report(sim::make_reply(0x99));
    p->queue_report(sim::make_reply(0x98));
    EXPECT_EQ(exchange(1, 0, 0xE1), 0xE2);
}

TEST_F(ExchangeTest, LongReplyStaysInsideDataBuf) {
    // A reply with 45 data bytes, more than a programmer sends, built by hand.
    sim::Report r{};
    // r[0] is the report id 0, r[1] the header, r[2] L (code plus data), r[3] the code, r[4..48]
    // the data, r[3+L] = r[49] the checksum and r[4+L] = r[50] the end byte. The checksum is 46 +
    // 57 + 1035 = 1138 = 0x472, so 0x72 is stored.
    r[1] = 0x68;
    r[2] = 46;
    r[3] = 0x39;
    unsigned sum = 46 + 0x39;
    for (int i = 0; i < 45; ++i) sum += r[size_t(4 + i)] = static_cast<uint8_t>(i + 1);
    r[49] = static_cast<uint8_t>(sum);
    r[50] = 0x16;
    p->set_handler(0x38, [&](sim::Programmer& dev, const sim::Request&) { dev.queue_report(r); });
    // L 3 means command and address only, with no data.
    EXPECT_EQ(exchange(3, 0x8000, 0x38), 0x39);
    EXPECT_EQ(ws().data_lth, 46);
    // Only data_buf[1..32] are expected to hold data; the other 13 bytes count in data_lth and the
    // checksum but are not looked for in data_buf.
    for (int i = 1; i <= 32; ++i) EXPECT_EQ(ws().data_buf[i], i);
    EXPECT_EQ(ws().check_s, (46 + 0x39 + 45 * 46 / 2) & 0xFF);
    EXPECT_EQ(ws().data_eof, 0x16);
}

TEST_F(ExchangeTest, ReadWithoutProgrammerFails) {
    // With no current device, receive_ack has nothing to read from and must fail with the same
    // message as a time-out.
    hid_link().CurrentDevice.reset();
    receive_ack();
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kCommError2));
}

// A device whose reads wait their whole time-out and never deliver.
class SlowSilentDevice : public sim::Device {
public:
    // Carries the programmer's vendor and product ids, so on the bus it stands where the
    // programmer would.
    SlowSilentDevice() : sim::Device(hid::kProgrammerVendorId, hid::kProgrammerProductId) {}
    // Each read records its slice, sleeps the full slice and returns 0 bytes, so the wait can only
    // end through the caller's time-out.
    int read(uint8_t*, size_t, int timeout_ms) override {
        ++reads;
        longest_slice = std::max(longest_slice, timeout_ms);
        asked_ms += timeout_ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
        return 0;
    }
    int reads = 0;
    int longest_slice = 0;
    int asked_ms = 0;  // the sum of the slices asked for
};

class CountingPause : public delay::RecordingPause {
public:
    // Counts the calls instead of running any events.
    void process_events() override { ++events; }
    int events = 0;
};

TEST_F(LinkTest, WaitIsBoundedAndLetsEventsRun) {
    auto d = std::make_shared<SlowSilentDevice>();
    bus.plug(d);
    link_start();
    CountingPause counting;
    // counting stays the pause backend until the end of the test.
    delay::ScopedBackend pause(&counting);
    ScopedReceiveTimeout t(40);
    const auto start = std::chrono::steady_clock::now();
    receive_ack();
    const auto waited = std::chrono::steady_clock::now() - start;
    // The outcome, and the bound: short slices that together never ask for more
    // than the time-out, and an end only once the time-out has passed. How many
    // slices fit depends on the clock of a busy machine, so it is not counted.
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(boxes.saw(kCommError2));
    // Each slice is at most 10 ms, the slices together ask for at most the 40 ms time-out, and the
    // wall-clock wait is still at least 40 ms.
    EXPECT_LE(d->longest_slice, 10);
    EXPECT_GE(d->reads, 1);
    EXPECT_LE(d->asked_ms, 40);
    EXPECT_GE(waited, std::chrono::milliseconds(40));
    // Events run between every two reads.
    EXPECT_EQ(counting.events, d->reads - 1);
}

} // namespace
