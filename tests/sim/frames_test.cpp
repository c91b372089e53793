// The simulated programmer holds every command frame to the protocol: a frame
// that breaks a rule is refused, left unanswered and recorded.
#include "sim/sim.h"
#include "sim/sim_chip.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// 00 68 L cmd addr... data... sum 16 with the checksum computed, as the program sends it.
sim::Report frame(uint8_t L, uint8_t command, uint16_t address = 0, uint8_t fill = 0xFF) {
    // Byte 0 stays 0x00 as the report ID. From byte 4 come the address, high byte first, then L -
    // 3 fill bytes, so a frame of length L has its checksum at L + 3 and 0x16 at L + 4. Example:
    // frame(0x13, 0x11, 0x0120, 0x00) sums 0x13 + 0x11 + 0x01 + 0x20 = 0x45, puts it in byte 22
    // and puts 0x16 in byte 23.
    sim::Report r{};
    r[1] = 0x68;
    r[2] = L;
    r[3] = command;
    unsigned sum = L + command;
    if (L >= 3) {
        r[4] = static_cast<uint8_t>(address >> 8);
        r[5] = static_cast<uint8_t>(address);
        sum += r[4] + r[5];
        for (int i = 0; i < L - 3; ++i) sum += r[size_t(6 + i)] = fill;
    }
    r[size_t(L + 3)] = static_cast<uint8_t>(sum);
    r[size_t(L + 4)] = 0x16;
    return r;
}

// One refusal case: a label for failure messages, the report to send, and the prefix that the
// recorded refusal text must start with.
struct BadFrame {
    const char* what;
    sim::Report report;
    const char* fault;  // the start of the recorded text
};

// Takes the report by value, so a shared frame such as kRow can be broken at one byte without
// changing it for the other cases.
sim::Report with(sim::Report r, size_t at, uint8_t value) {
    r[at] = value;
    return r;
}

class SimFrames : public ::testing::TestWithParam<BadFrame> {
protected:
    void SetUp() override {
        // Every case here breaks a rule, so refusals are declared expected before the programmer
        // is plugged in and opened.
        sim::violations_expected() = true;
        bus.plug(p);
        p->open();
    }
    sim::Bus bus;
    std::shared_ptr<sim::Programmer> p = std::make_shared<sim::Programmer>();
};

TEST_P(SimFrames, BadFrameIsRefusedAndRecorded) {
    const BadFrame& c = GetParam();
    ASSERT_TRUE(p->write(c.report.data(), c.report.size()));
    EXPECT_TRUE(p->frames.empty()) << c.what;
    EXPECT_TRUE(p->input.empty()) << c.what << ": no answer";
    // 0x0120 is the row's address and kRow fills it with 0x00, so an erased 0xFF there shows that
    // the row was not stored.
    EXPECT_EQ(p->rom[0x0120], 0xFF) << c.what << ": nothing stored";
    ASSERT_EQ(p->refused.size(), 1u) << c.what;
    // rfind from position 0 is a prefix test: the recorded text may go on past the expected start,
    // like the "(command E1)" suffix seen in RecordOfRefusedFramesKeepsTheLast.
    EXPECT_EQ(p->refused[0].rfind(c.fault, 0), 0u) << c.what << ": " << p->refused[0];
    EXPECT_EQ(sim::violations(), p->refused);
}

// A row at 0x0120 of sixteen 0x00 bytes, with one rule broken at a time.
const sim::Report kRow = frame(0x13, 0x11, 0x0120, 0x00);

// kRow's correct checksum is 0x45 (see frame), so a 0x00 in byte 22 yields "checksum 00 instead of
// 45". Byte 23 is the end byte, and byte 40 lies past it. FramesOfTheProgramAreTaken accepts the
// same block lengths at other addresses: L 0x37 and 0x23 at 0x7D00, 0x3C at 0xF039, and 0x2D at
// 0xF800.
INSTANTIATE_TEST_SUITE_P(
    Rules, SimFrames,
    ::testing::Values(BadFrame{"report ID 07", with(kRow, 0, 0x07), "report ID 07"},
                      BadFrame{"header", with(kRow, 1, 0x69), "header 69"},
                      BadFrame{"checksum", with(kRow, 22, 0x00), "checksum 00 instead of 45"},
                      BadFrame{"no end byte", with(kRow, 23, 0x00), "end byte 00"},
                      BadFrame{"garbage after the end byte", with(kRow, 40, 0x5A), "byte 40 after the end byte"},
                      BadFrame{"row with L = 0x0B", frame(0x0B, 0x11, 0x0120, 0x00), "L 0B for command 11"},
                      BadFrame{"read request with L = 1", frame(0x01, 0x38), "L 01 for command 38"},
                      BadFrame{"link command with an address", frame(0x03, 0xE1), "L 03 for command E1"},
                      BadFrame{"unknown command", frame(0x01, 0x77), "unknown command 77"},
                      BadFrame{"parameter block off its page", frame(0x37, 0x21, 0x7D10), "address 7D10 for command 21"},
                      BadFrame{"F000 block length at 0x7D00", frame(0x3C, 0x21, 0x7D00), "address 7D00 for command 21 with L 3C"},
                      BadFrame{"blank-check block at 0x8D00", frame(0x23, 0x21, 0x8D00), "address 8D00 for command 21 with L 23"},
                      BadFrame{"chip block off its page", frame(0x2D, 0x04, 0x7DC1), "address 7DC1 for command 04"}));

// The programmer's memories read erased until written; a written byte stays in
// its own memory, a copy keeps what it was given, and clearing erases again.
TEST(SimMemories, ErasedUntilWrittenAndCleared) {
    sim::Programmer p;
    // Each memory of a new programmer must read 0xFF at both ends and in all kImageSize bytes.
    for (sim::ErasedImage* m : {&p.rom, &p.eeprom, &p.boot}) {
        const sim::ErasedImage& fresh = *m;
        EXPECT_EQ(fresh[0], 0xFF);
        EXPECT_EQ(fresh[kImageSize - 1], 0xFF);
        EXPECT_EQ(std::count(fresh.begin(), fresh.end(), uint8_t(0xFF)), long(kImageSize));
    }
    p.eeprom[0x30] = 0x42;
    // The copy is taken before the second write, so it must keep 0x42 while the EEPROM moves on to
    // 0x43.
    const sim::ErasedImage copy = p.eeprom;
    p.eeprom[0x30] = 0x43;
    EXPECT_EQ(copy[0x30], 0x42);
    EXPECT_EQ(std::as_const(p.eeprom)[0x30], 0x43);
    EXPECT_EQ(std::as_const(p.rom)[0x30], 0xFF);
    EXPECT_EQ(std::as_const(p.boot)[0x30], 0xFF);
    p.clear_memory();
    EXPECT_EQ(std::as_const(p.eeprom)[0x30], 0xFF);
    const Image& seen = p.eeprom;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), uint8_t(0xFF)), long(kImageSize));
}

TEST(SimFramesGood, FramesOfTheProgramAreTaken) {
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    bus.plug(p);
    const std::vector<sim::Report> good = {frame(0x01, 0xE1), frame(0x13, 0x11, 0x0120), frame(0x37, 0x21, 0x7D00),
                                           frame(0x3C, 0x21, 0xF039), frame(0x23, 0x21, 0x7D00),
                                           frame(0x2D, 0x04, 0xF800), frame(0x13, 0x13, 0x0010)};
    for (const auto& r : good) ASSERT_TRUE(p->write(r.data(), r.size()));
    // gtest builds the streamed message only on failure, so front() is reached only when the list
    // is not empty.
    EXPECT_TRUE(p->refused.empty()) << p->refused.front();
    ASSERT_EQ(p->frames.size(), good.size());
    // The link frame of the protocol: 00 68 01 E1 E2 16.
    EXPECT_EQ(p->frames[0].report[4], 0xE2);
    // frame fills with 0xFF by default, so the row at 0x0120 carries 0xFF bytes and both of its
    // ends read 0xFF.
    EXPECT_EQ(p->rom[0x0120], 0xFF);
    EXPECT_EQ(p->rom[0x012F], 0xFF);
}

TEST(SimFramesGood, ReplyCarriesAtMost32DataBytes) {
    // Forty data bytes are offered and the reply keeps 32. L = 33 counts the command plus those
    // 32, so the checksum is at 33 + 3 = 36, the end byte is at 37 and byte 38 stays 0. The
    // overflow is recorded as one violation.
    std::vector<uint8_t> data(40, 0x11);
    sim::violations_expected() = true;
    const sim::Report r = sim::make_reply(0x39, data.data(), data.size());
    EXPECT_EQ(r[2], 33);
    EXPECT_EQ(r[36], static_cast<uint8_t>(33 + 0x39 + 32 * 0x11));
    EXPECT_EQ(r[37], 0x16);
    EXPECT_EQ(r[38], 0x00);
    EXPECT_EQ(sim::violations().size(), 1u);
}

TEST(SimFramesGood, RecordOfRefusedFramesKeepsTheLast) {
    sim::violations_expected() = true;
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    bus.plug(p);
    // Each frame is the link frame with checksum byte 4 overwritten: 0x00 for all but the last,
    // which gets 0x01. kLogCapacity + 10 refusals go in, the log keeps kLogCapacity of them, and
    // the newest entry must be the final one, checksum 01 instead of E2.
    for (size_t i = 0; i < sim::kLogCapacity + 10; ++i) {
        const sim::Report r = with(frame(0x01, 0xE1), 4, static_cast<uint8_t>(i == sim::kLogCapacity + 9 ? 0x01 : 0x00));
        ASSERT_TRUE(p->write(r.data(), r.size()));
    }
    ASSERT_EQ(p->refused.size(), sim::kLogCapacity);
    EXPECT_EQ(sim::violations().size(), sim::kLogCapacity);
    EXPECT_EQ(p->refused.back(), "checksum 01 instead of E2 (command E1)");
}

TEST(SimFramesGood, FrameLogKeepsTheLastFrames) {
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    bus.plug(p);
    // Addresses wrap every 4096 rows to stay within 16 bits. With kLogCapacity + 100 frames, the
    // oldest frame kept is frame 100, at 16 * 100 = 1600.
    const size_t n = sim::kLogCapacity + 100;
    for (size_t i = 0; i < n; ++i) {
        const sim::Report r = frame(0x13, 0x11, static_cast<uint16_t>(16 * (i % 4096)));
        ASSERT_TRUE(p->write(r.data(), r.size()));
        p->input.clear();
    }
    ASSERT_EQ(p->frames.size(), sim::kLogCapacity);
    EXPECT_EQ(p->written.size(), sim::kLogCapacity);
    EXPECT_EQ(p->frames.front().address, 16 * 100);
    EXPECT_EQ(p->frames.back().address, 16 * ((n - 1) % 4096));
}

// A removal while a frame is handled is told from the event loop; a bus that
// is gone by then (a test's private bus) takes the waiting notice with it.
TEST(SimBus, RemovalNoticeWaitsForTheEventLoopAndDiesWithTheBus) {
    // Both orders run: the notice must arrive once when the bus still exists at processEvents, and
    // never when the controller and bus are destroyed first.
    for (const bool bus_outlives : {true, false}) {
        auto p = std::make_shared<sim::Programmer>();
        int heard = 0;
        auto bus = std::make_unique<sim::Bus>();
        bus->plug(p);
        auto c = bus->make_controller();
        c->on_removal = [&heard](const hid::DevicePtr&) { ++heard; };
        c->start_monitoring();
        bus->unplug_later(p);
        EXPECT_FALSE(p->plugged());
        EXPECT_EQ(heard, 0);
        if (!bus_outlives) {
            c.reset();
            bus.reset();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, bus_outlives ? 1 : 0);
    }
}

// The socket keeps the last chips it wrote, each as the programmer held it.
TEST(SimSocket, KeepsTheLastChips) {
    sim::Bus bus;
    auto p = std::make_shared<sim::Programmer>();
    auto socket = sim::attach_chip_socket(*p);
    bus.plug(p);
    // Six more chips are programmed than the socket keeps, so the oldest kept chip carries index 6
    // at byte 0x0010.
    const size_t n = sim::ChipSocket::kChipsKept + 6;
    for (size_t i = 0; i < n; ++i) {
        p->rom[0x0010] = static_cast<uint8_t>(i);
        const sim::Report r = frame(0x01, 0x01);
        ASSERT_TRUE(p->write(r.data(), r.size()));
        ASSERT_EQ(p->input.size(), 1u);
        EXPECT_EQ(p->input.front()[3], 0x02);  // programmed
        p->input.clear();
    }
    EXPECT_EQ(socket->programmed, n);
    ASSERT_EQ(socket->chips.size(), sim::ChipSocket::kChipsKept);
    EXPECT_EQ(socket->chips.front()[0x0010], 6);
    EXPECT_EQ(socket->chips.back()[0x0010], static_cast<uint8_t>(n - 1));
}

// QUILLON_SIM_DELAY_MS gives each new programmer its time per report, in
// milliseconds with fractions; without it there is none.
TEST(SimDelay, TakenFromTheEnvironment) {
    // The variable's value is saved and put back only if it was set before. The cases trace 0.25
    // ms to 250 µs and 3 ms to 3000 µs.
    const char* before = std::getenv("QUILLON_SIM_DELAY_MS");
    const std::string saved = before ? before : "";
    setenv("QUILLON_SIM_DELAY_MS", "0.25", 1);
    EXPECT_EQ(sim::Programmer().report_delay_us, 250);
    setenv("QUILLON_SIM_DELAY_MS", "3", 1);
    EXPECT_EQ(sim::Programmer().report_delay_us, 3000);
    unsetenv("QUILLON_SIM_DELAY_MS");
    EXPECT_EQ(sim::Programmer().report_delay_us, 0);
    if (before) setenv("QUILLON_SIM_DELAY_MS", saved.c_str(), 1);
}

} // namespace
