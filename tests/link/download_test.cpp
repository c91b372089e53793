// Link check and image download against the simulated programmer.
#include "link/transfer.h"
#include "tests/link/link_fixture.h"
#include "tests/support/memory_map.h"

#include <cstdio>
#include <map>

namespace {

// Runs the link check and the downloads with every main-window hook recorded, so status panels,
// progress texts, window closes and control enabling can be checked after each call.
class Download : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        auto& h = main_hooks();
        h.set_status = [this](int panel, const std::string& text) { panels[panel] = text; };
        h.progress_start = [this](int total) { progress_total = total; percents.push_back("0.00%"); };
        h.progress_step = [this](int, const std::string& p) { percents.push_back(p); };
        h.close_download_window = [this] { ++closed; };
        h.set_main_enabled = [this](bool e) { main_enabled = e; };
        h.set_control_enabled = [this](const std::string& n, bool e) { controls[n] = e; };
    }
    void TearDown() override {
        // The hooks capture this, so they are reset to default here; otherwise they would outlive
        // the fixture and later tests would call into a destroyed object.
        main_hooks() = MainWindowHooks{};
        LinkTest::TearDown();
    }

    // Selects a model with its memory map and an image with a pattern.
    void prepare(Model m) {
        // Fills the image with 0xFF before laying out the map, so areas the pattern never reaches
        // keep a known value. Only the FF000 family gets a special configuration area, from 0xF900
        // to 0xF920.
        testing_support::select_model(m);
        auto& s = ws();
        s.file_buf.fill(0xFF);
        testing_support::lay_out_memory_map();
        if (current_family() == Family::FF000) {
            s.spec_cfg_start = 0xF900;
            s.spec_cfg_end = 0xF920;
        }
        // The patterns give neighbouring bytes and rows different values, so a frame sent from the
        // wrong address gives a mismatch: for example, byte 1 is 7, while byte 0x100 is 0x700 plus
        // 1, kept in 8 bits as 0x01.
        for (size_t a = 0; a < kImageSize; ++a) s.file_buf[a] = uint8_t(a * 7 + (a >> 8));
        for (size_t a = 0; a < kImageSize; ++a) s.file_eeprom_buf[a] = uint8_t(a ^ 0x5A);
        for (size_t a = 0; a < kImageSize; ++a) s.file_bootloadrom_buf[a] = uint8_t(a ^ 0xA5);
    }

    std::map<int, std::string> panels;
    std::map<std::string, bool> controls;
    std::vector<std::string> percents;
    int progress_total = -1;
    int closed = 0;
    bool main_enabled = false;
};

// Without a programmer, com_link fails. Panel 0 gets the version prefix plus the read-failed text,
// and an info box with the firmware notice is shown.
TEST_F(Download, ComLinkWithoutProgrammerWritesNothing) {
    link_start();
    EXPECT_FALSE(com_link());
    EXPECT_EQ(panels[0], std::string(kFirmwareVersionPrefix) + kReadFailed);
    EXPECT_TRUE(boxes.saw(msg::Kind::Info, kFirmwareNotice));
}

TEST_F(Download, ComLinkShowsTheVersion) {
    auto p = start_with_programmer();
    p->version = {1, 5, 23, 6, 9};
    // The version bytes 1, 5, 23, 6, 9 come out as "v1.5_2023.6.9". Exactly two frames go out: the
    // link report, then one with command 0x45.
    EXPECT_TRUE(com_link());
    EXPECT_EQ(panels[0], "v1.5_2023.6.9");
    ASSERT_EQ(p->frames.size(), 2u);
    // the link report exactly as the programmer expects it
    sim::Report link{};
    const uint8_t head[] = {0x00, 0x68, 0x01, 0xE1, 0xE2, 0x16};
    std::copy(std::begin(head), std::end(head), link.begin());
    EXPECT_EQ(p->frames[0].report, link);
    EXPECT_EQ(p->frames[1].command, 0x45);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Download, ComLinkWrongReplyFails) {
    auto p = start_with_programmer();
    // A wrong reply to 0xE1 fails the link check after one frame, so the version request is never
    // sent.
    p->faults.reply_code_for[0xE1] = 0x00;
    EXPECT_FALSE(com_link());
    EXPECT_EQ(panels[0], std::string(kFirmwareVersionPrefix) + kReadFailed);
    EXPECT_EQ(p->frames.size(), 1u);
}

TEST_F(Download, ComLinkWithoutVersionReplyKeepsPanel0) {
    auto p = start_with_programmer();
    // When the reply to 0x45 carries another code, the link still counts as made, but panel 0 is
    // left as it was.
    p->faults.reply_code_for[0x45] = 0x47;
    panels[0] = "before";
    EXPECT_TRUE(com_link());
    EXPECT_EQ(panels[0], "before");
}

TEST_F(Download, VersionTextYearBelowTen) {
    // Bytes 1 to 5 of data_buf hold major, minor, year, month and day. The year is written after
    // "20" without padding, so year 5 gives "205". The argument is the separator between version
    // and date.
    ws().data_buf[1] = 2;
    ws().data_buf[2] = 0;
    ws().data_buf[3] = 5;
    ws().data_buf[4] = 12;
    ws().data_buf[5] = 31;
    EXPECT_EQ(firmware_version_text('_'), "v2.0_205.12.31");
    EXPECT_EQ(firmware_version_text(' '), "v2.0 205.12.31");
}

TEST_F(Download, FrameCountsOfRanges) {
    // The expected counts equal the number of 16-byte rows from the start's row to the end's row.
    // 0x2100 to 0x2110 spans rows 0x210 and 0x211, so 2 frames. 0x0000 to 0x07FF spans 0x800 / 16
    // = 128 frames. An end row before the start row gives 0 frames.
    EXPECT_EQ(range_frames(0x2100, 0x2110), 2);
    EXPECT_EQ(range_frames(0x0005, 0x0015), 2);
    EXPECT_EQ(range_frames(0x0020, 0x0010), 0);
    EXPECT_EQ(range_frames(0x0000, 0x07FF), 128);
}

TEST_F(Download, PercentText) {
    // Percentages are rounded to two decimals, so 1 of 18 (5.555...) shows as "5.56%".
    EXPECT_EQ(progress_percent(0, 3), "0.00%");
    EXPECT_EQ(progress_percent(1, 3), "33.33%");
    EXPECT_EQ(progress_percent(2, 3), "66.67%");
    EXPECT_EQ(progress_percent(3, 3), "100.00%");
    EXPECT_EQ(progress_percent(1, 18), "5.56%");
}

struct RangeCase {
    Model model;
    int ranges;
    bool sixth_is_spec;  // special configuration area, else MTP area
};

class DownloadRanges : public Download, public ::testing::WithParamInterface<RangeCase> {};

// The whole road against the simulator: what it holds afterwards equals the image.
TEST_P(DownloadRanges, SendsTheRangesOfTheModel) {
    auto p = start_with_programmer();
    prepare(GetParam().model);
    auto& s = ws();
    // For the six-range MTP case, the sixth range is placed at 0x6000 to 0x603F, so it can be
    // checked as the first address of the sixth range.
    if (GetParam().ranges == 6 && !GetParam().sixth_is_spec) {
        s.mtprom_addr_start = 0x6000;
        s.mtprom_addr_end = 0x603F;
    }
    const Image before = p->rom;
    ASSERT_TRUE(down_load());
    const auto ranges = download_ranges();
    ASSERT_EQ(int(ranges.size()), GetParam().ranges);
    if (GetParam().ranges == 6) {
        EXPECT_EQ(ranges[5].first, GetParam().sixth_is_spec ? s.spec_cfg_start : s.mtprom_addr_start);
    }

    int frames = 0;
    for (auto [a, b] : ranges) {
        frames += range_frames(a, b);
        // Each range is checked over all its whole frames, even where the last frame runs past the
        // range's end, up to the end of the image.
        for (int32_t x = a; x < a + 16 * range_frames(a, b) && x < int32_t(kImageSize); ++x)
            ASSERT_EQ(p->rom[size_t(x)], s.file_buf[size_t(x)]) << std::hex << x;
    }
    // One frame with command 0x11 per counted row. The progress total and the first and last
    // percentages must agree with that count.
    auto rows = p->frames_with(0x11);
    EXPECT_EQ(int(rows.size()), frames);
    EXPECT_EQ(progress_total, frames);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), "0.00%");
    EXPECT_EQ(percents.back(), "100.00%");
    EXPECT_EQ(p->frames.front().command, 0xE1);
    // The whole download makes exactly one pause, of 200 ms.
    EXPECT_EQ(pauses.durations, std::vector<int>{200});
    // nothing beyond the ranges reached the programmer
    for (int32_t x = 0x4000; x < 0x6000; ++x)
        if (GetParam().model == Model::QX63P0688) { ASSERT_EQ(p->rom[size_t(x)], before[size_t(x)]) << std::hex << x; }
    // A download that succeeds does not close the download window.
    EXPECT_EQ(closed, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, DownloadRanges,
                         ::testing::Values(RangeCase{Model::QX63P0688, 5, false}, RangeCase{Model::QX66P887, 5, false},
                                           RangeCase{Model::QX63P2383, 6, false},
                                           RangeCase{Model::QX63F0508, 6, true}));

TEST_F(Download, BadReplyToTheThirdFrameStopsTheDownload) {
    auto p = start_with_programmer();
    prepare(Model::QX63P0688);
    int rows = 0;
    // Rows are answered with 0x12 except the third, which gets 0x55. The download must stop there,
    // so the last frame sent is that third row.
    p->set_handler(0x11, [&rows](sim::Programmer& prog, const sim::Request&) { prog.reply(++rows == 3 ? 0x55 : 0x12); });
    EXPECT_FALSE(down_load());
    ASSERT_EQ(p->frames_with(0x11).size(), 3u);
    EXPECT_EQ(p->frames.back().command, 0x11);
    // On failure, the download window is closed once, and the main window and btnMakeMC are
    // enabled again.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(main_enabled);
    EXPECT_TRUE(controls["btnMakeMC"]);
    // The user is told why the download stopped, once.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    const std::string& text = boxes.shown[0].text;
    // rfind with position 0 checks only for a match at the very start, so the message must begin
    // with "下载失败！". It must also give the failing row's address in 0x%04X form and the bad reply
    // code.
    EXPECT_EQ(text.rfind("下载失败！", 0), 0u) << text;
    char where[16];
    std::snprintf(where, sizeof where, "0x%04X", unsigned(p->frames.back().address));
    EXPECT_NE(text.find(where), std::string::npos) << text;
    EXPECT_NE(text.find("0x55"), std::string::npos) << text;
}

TEST_F(Download, SilentProgrammerFailsWithinTheTimeout) {
    auto p = start_with_programmer();
    prepare(Model::QX63P0688);
    p->faults.silent_for[0x11] = true;
    // A 10 ms receive timeout keeps the test short. The silent first row ends the download, so
    // only one row is sent.
    ScopedReceiveTimeout timeout(10);
    EXPECT_FALSE(down_load());
    EXPECT_EQ(p->frames_with(0x11).size(), 1u);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kCommError2));
}

struct EepromCase {
    Model model;
    int frames;
};

class EepromDownload : public Download, public ::testing::WithParamInterface<EepromCase> {};

TEST_P(EepromDownload, SendsTheModelsAmount) {
    auto p = start_with_programmer();
    prepare(GetParam().model);
    const Image before = p->eeprom;
    ASSERT_TRUE(eeprom_down_load());
    auto frames = p->frames_with(0x13);
    ASSERT_EQ(int(frames.size()), GetParam().frames);
    // Frames run from address 0 in steps of 16, so the last one is at (frames - 1) * 16; for
    // QX63F0508 that is 3 * 16 = 0x30. The byte right after the last frame must be untouched,
    // which shows that nothing beyond the model's amount was written.
    EXPECT_EQ(frames.back().address, (GetParam().frames - 1) * 16);
    for (int x = 0; x < GetParam().frames * 16; ++x) ASSERT_EQ(p->eeprom[size_t(x)], ws().file_eeprom_buf[size_t(x)]);
    EXPECT_EQ(p->eeprom[size_t(GetParam().frames * 16)], before[size_t(GetParam().frames * 16)]);
}

INSTANTIATE_TEST_SUITE_P(Models, EepromDownload,
                         ::testing::Values(EepromCase{Model::QX63F0508, 4}, EepromCase{Model::QX63F4823, 8},
                                           EepromCase{Model::QX1141, 16}, EepromCase{Model::J655, 32},
                                           EepromCase{Model::QR28F4356, 64}, EepromCase{Model::QX28F0542, 128}));

TEST_F(Download, EveryModelWithAnEepromPageHasAnAmount) {
    int n = 0, eeprom = 0;
    for (int i = 0; i < kModelCount; ++i) {
        auto m = Model(i);
        // A model has an EEPROM download end of zero or more exactly when it has an EEPROM page.
        // The totals are compared as well, so a mismatch also shows up as a count.
        EXPECT_EQ(eeprom_download_end(m) >= 0, has_eeprom_page(m)) << model_name(m);
        n += eeprom_download_end(m) >= 0;
        eeprom += has_eeprom_page(m);
    }
    EXPECT_EQ(n, eeprom);
}

// Unlike the ROM download, a bad reply to the second EEPROM frame does not stop the loop. All 8
// frames go out, and a single kCommError2 box is shown at the end.
TEST_F(Download, BadEepromReplyStillSendsEveryFrame) {
    auto p = start_with_programmer();
    prepare(Model::QX63F4823);
    int rows = 0;
    p->set_handler(0x13, [&rows](sim::Programmer& prog, const sim::Request&) { prog.reply(++rows == 2 ? 0x00 : 0x14); });
    EXPECT_FALSE(eeprom_down_load());
    EXPECT_EQ(p->frames_with(0x13).size(), 8u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kCommError2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(controls["btnMakeMC"]);
}

TEST_F(Download, BootLoaderSends2048Bytes) {
    auto p = start_with_programmer();
    prepare(Model::QX28F0939);
    ASSERT_TRUE(bootloader_down_load());
    auto frames = p->frames_with(0x15);
    // 128 frames of 16 bytes give the 0x800 bytes compared below.
    ASSERT_EQ(frames.size(), 128u);
    for (int x = 0; x < 0x800; ++x) ASSERT_EQ(p->boot[size_t(x)], ws().file_bootloadrom_buf[size_t(x)]);
}

}  // namespace

namespace {

// The memory map of one download and the frames it must give, in order: runs of
// 16-byte frames (first address, count), each frame 16 higher than the last.
struct SequenceCase {
    const char* name;
    Model model;
    // Areas are given in this order. The five-range cases leave out the sixth entry, so that range
    // keeps the value set by prepare.
    std::vector<std::pair<int32_t, int32_t>> map;  // rom, option area, copy, page, chip page[, sixth]
    std::vector<std::pair<int32_t, int>> runs;
};

// Prints only the case name, so failure messages name the case and not its raw fields.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class DownloadSequence : public Download, public ::testing::WithParamInterface<SequenceCase> {};

} // namespace

TEST_P(DownloadSequence, FramesGoOutAreaByAreaAtTheirAddresses) {
    const SequenceCase& c = GetParam();
    auto p = start_with_programmer();
    prepare(c.model);
    auto& s = ws();
    // Pointers to the start and end fields of each area, in the same order as map, so the loop
    // below can overwrite them by index.
    int32_t* fields[][2] = {{&s.rom_addr_start, &s.rom_addr_end},         {&s.config_addr_start, &s.config_addr_end},
                            {&s.config_pwaddr_start, &s.config_pwaddr_end}, {&s.pin_addr_start, &s.pin_addr_end},
                            {&s.chip_addr_start, &s.chip_addr_end},         {&s.spec_cfg_start, &s.spec_cfg_end}};
    // For models outside FF000, the sixth range is the MTP area and not the special configuration
    // area.
    if (family_of(c.model) != Family::FF000) {  // the sixth range of the MTP models
        fields[5][0] = &s.mtprom_addr_start;
        fields[5][1] = &s.mtprom_addr_end;
    }
    for (size_t i = 0; i < c.map.size(); ++i) {
        *fields[i][0] = c.map[i].first;
        *fields[i][1] = c.map[i].second;
    }
    ASSERT_TRUE(down_load());

    // The sequence must be exactly the link frame 0xE1 at address 0, then each run's 0x11 frames
    // in order. Any extra, missing or reordered frame fails the comparison.
    std::vector<std::pair<uint8_t, uint16_t>> expected = {{0xE1, 0x0000}};
    for (auto [first, n] : c.runs)
        for (int k = 0; k < n; ++k) expected.push_back({0x11, static_cast<uint16_t>(first + 16 * k)});
    std::vector<std::pair<uint8_t, uint16_t>> sent;
    for (const auto& f : p->frames) sent.push_back({f.command, f.address});
    EXPECT_EQ(sent, expected);
    // Each frame carries the 16 image bytes from its own address.
    for (const auto& f : p->frames_with(0x11)) {
        ASSERT_EQ(f.data.size(), 16u);
        for (size_t i = 0; i < 16; ++i) ASSERT_EQ(f.data[i], s.file_buf[f.address + i]) << std::hex << f.address;
    }
}

// Each case is built by hand so the row rule can be checked. For example, 0xF000 to 0xF300 spans
// rows 0xF00 to 0xF30, which is 49 frames, and 0x0100 to 0x00F0 has its end row 0x0F before its
// start row 0x10, so its ROM sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Maps, DownloadSequence,
    ::testing::Values(
        // ROM from 0x0005: frames at 0x0005, 0x0015, 0x0025, not moved back to 0x0000.
        SequenceCase{"F000OffRowRomAndSpecialArea", Model::QX63F0508,
                     {{0x0005, 0x0025}, {0xE000, 0xE010}, {0xE020, 0xE030}, {0xF000, 0xF300}, {0xF800, 0xF830}, {0xF900, 0xF920}},
                     {{0x0005, 3}, {0xE000, 2}, {0xE020, 2}, {0xF000, 49}, {0xF800, 4}, {0xF900, 3}}},
        // MTP area as the sixth range, starting off a row: 0x8003 to 0x8042 is five frames.
        SequenceCase{"MtpAreaOffRow", Model::QX63P2383,
                     {{0x0000, 0x07FF}, {0x2100, 0x2110}, {0x2120, 0x2130}, {0x7D00, 0x7DB0}, {0x7DC0, 0x7FF0}, {0x8003, 0x8042}},
                     {{0x0000, 128}, {0x2100, 2}, {0x2120, 2}, {0x7D00, 12}, {0x7DC0, 36}, {0x8003, 5}}},
        // 8D00 family: five ranges; a ROM within one row is one frame.
        SequenceCase{"EightD00FiveRanges", Model::QX66P887,
                     {{0x0010, 0x001F}, {0x8100, 0x8110}, {0x8120, 0x8130}, {0x8D00, 0x8DB0}, {0x8DC0, 0x8FF0}},
                     {{0x0010, 1}, {0x8100, 2}, {0x8120, 2}, {0x8D00, 12}, {0x8DC0, 36}}},
        // A ROM whose end lies in an earlier row than its start sends nothing.
        SequenceCase{"RomEndBeforeStart", Model::QX63P0688,
                     {{0x0100, 0x00F0}, {0x2100, 0x2110}, {0x2120, 0x2130}, {0x7D00, 0x7DB0}, {0x7DC0, 0x7FF0}},
                     {{0x2100, 2}, {0x2120, 2}, {0x7D00, 12}, {0x7DC0, 36}}}),
    [](const auto& info) { return std::string(info.param.name); });
