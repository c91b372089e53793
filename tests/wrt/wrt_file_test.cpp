/*
 * Tests the writing and opening of .WRT projects. A project holds a chip-name line prefixed with
 * the name's length in hex, a second line kept as pin_message, S1 records of 32 bytes, and an S9
 * end record. write_wrt and wrt_text produce this text from ws().file_buf section by section;
 * open_project reads the file's bytes and then parses them into the working state. A refused open
 * either returns false after a message box or throws WrtError. In the cases checked, chip,
 * parameters and image stay as they were.
 */
#include "core/check_values.h"
#include "files/wrt_project.h"
#include "platform/gbk/gbk.h"
#include "tests/wrt/wrt_support.h"
#include "tests/support/memory_map.h"

#include <filesystem>
#include <random>

using namespace testing_support;
using namespace wrt_test;

namespace {

// Reads a project file as the open does: its bytes once, then the project.
bool open_project(const std::string& file, S1Spans* records = nullptr) {
    // read_wrt_file yields the raw bytes; read_wrt_bytes parses them, using the file name in its
    // messages, and can also return the spans of the records it read.
    return read_wrt_bytes(read_wrt_file(file), file, records);
}

// Each test gets a fresh temporary folder; path() names a file inside it.
class WrtFile : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        dir_ = temp_dir();
    }
    std::string path(const char* name = "project.WRT") const { return dir_ + name; }

    // Fills a window with a pattern that is not blank for any model.
    void fill(int32_t from, int32_t to, uint32_t seed) {
        std::mt19937 rng(seed);
        // rng() % 0x3F gives 0 to 0x3E, so no byte is 0xFF. The seed makes each window's pattern
        // repeatable, and addresses past 0xFFFF are skipped.
        for (int32_t a = from; a <= to && a < 65536; ++a) ws().file_buf[a] = static_cast<uint8_t>(rng() % 0x3F);
    }

    std::string dir_;
};

// special_area and eeprom_window choose whether those windows are filled and compared.
struct RoundTrip {
    Model model;
    bool special_area;
    bool eeprom_window;
};

class WrtRoundTrip : public WrtFile, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(WrtRoundTrip, ReadsBackWhatWasWritten) {
    const auto p = GetParam();
    load_model(p.model);
    auto& s = ws();
    // Each window is filled 15 bytes past its end; the option area, option copy and chip page are
    // compared over those bytes too, so the last record of each must cover them.
    fill(s.rom_addr_start, s.rom_addr_end + 15, 1);
    fill(s.config_addr_start, s.config_addr_end + 15, 2);
    fill(s.config_pwaddr_start, s.config_pwaddr_end + 15, 3);
    fill(s.chip_addr_start, s.chip_addr_end + 15, 4);
    if (p.special_area) fill(s.spec_cfg_start, s.spec_cfg_end + 15, 5);
    if (p.eeprom_window) fill(s.eeprom_addr_start, s.eeprom_addr_end - 1, 6);
    const Image written = s.file_buf;
    // A full copy of the state, so that chip name and ROM end can be checked after reopening under
    // another model.
    const WorkingState before = s;
    write_wrt(s.rom_addr_start, s.config_pwaddr_end, path());

    // Loading another chip first shows that the open takes the chip and its layout from the file,
    // not from the state.
    load_model(Model::VZ62P53);  // another chip is selected when the project is opened
    ASSERT_TRUE(open_project(path()));
    EXPECT_EQ(s.chip_message, before.chip_message);
    EXPECT_EQ(s.pin_message, "20");
    EXPECT_EQ(s.rom_addr_end, before.rom_addr_end);
    auto same = [&](int32_t from, int32_t to, const char* what) {
        for (int32_t a = from; a <= to; ++a)
            ASSERT_EQ(s.file_buf[a], written[a]) << what << " at " << std::hex << a;
    };
    same(s.rom_addr_start, s.rom_addr_end, "ROM");
    same(s.config_addr_start, s.config_addr_end + 15, "option area");
    same(s.config_pwaddr_start, s.config_pwaddr_end + 15, "option copy");
    same(s.chip_addr_start, s.chip_addr_end + 15, "chip page");
    if (p.special_area) same(s.spec_cfg_start, s.spec_cfg_end - 1, "special area");  // one record of 32 bytes
    if (p.eeprom_window) same(s.eeprom_addr_start, s.eeprom_addr_end - 1, "EEPROM window");
    // Neither the write nor the open may show a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Families, WrtRoundTrip,
    ::testing::Values(RoundTrip{Model::QX63P0688, false, false}, RoundTrip{Model::QX66P04, false, false},
                      RoundTrip{Model::QX66P887, false, false}, RoundTrip{Model::QX63F0696, true, false},
                      RoundTrip{Model::QN1118, true, true}, RoundTrip{Model::QX28F0559, true, false},
                      RoundTrip{Model::QX65P7365, false, false}, RoundTrip{Model::QX1489, true, false}),
    [](const auto& info) { return std::string(model_name(info.param.model)); });

TEST_F(WrtFile, WrittenTextIsByteExact) {
    load_model(Model::QX63P0688);
    ws().file_buf[0x0000] = 0x12;
    ws().file_buf[0x0120] = 0x12;
    write_wrt(ws().rom_addr_start, ws().config_pwaddr_end, path());
    // Only records with a non-blank byte are written, so the records at 0x0000 and 0x0120 are the
    // only two. Count 0x23 is 2 address bytes, 32 data bytes and a checksum. The checksum is the
    // complemented low byte of the sum: 0x23+0x12+31×0xFF = 0x1F16, so ~0x16 = 0xE9.
    std::string expected = "09QX63P0688\r\n20\r\nS1230000" + std::string("12") + std::string(62, 'F') + "E9\r\n" +
                           "S1230120" + "12" + std::string(62, 'F') + "C8\r\n" + "S9030000FC\r\n";
    EXPECT_EQ(read_file(path()), expected);
}

// Byte-exact files of the 8D00 and F000 families: everything blank but a few
// bytes, so that each section, its order and its last record show.
struct Poke {
    int32_t address;
    uint8_t value;
};

struct ByteExact {
    Model model;
    int32_t option_copy_end;  // config_pwaddr_end, the end of the program range
    std::vector<Poke> pokes;
    std::string text;
};

void PrintTo(const ByteExact& c, std::ostream* os) { *os << model_name(c.model); }

// One S1 record: address, 32 data bytes, checksum, as the file holds them.
std::string record(const char* address, const std::string& data, const char* checksum) {
    return "S123" + std::string(address) + data + checksum + "\r\n";
}
// n blank bytes (0xFF) as text.
std::string ff(int n) { return std::string(size_t(2 * n), 'F'); }

class WrtByteExact : public WrtFile, public ::testing::WithParamInterface<ByteExact> {};

TEST_P(WrtByteExact, WrittenTextIsByteExact) {
    const ByteExact& c = GetParam();
    load_model(c.model);
    auto& s = ws();
    ASSERT_EQ(s.rom_addr_start, 0);
    ASSERT_EQ(s.config_pwaddr_end, c.option_copy_end);
    // Blank everywhere but the parameter page, which is never written.
    std::fill(s.file_buf.begin(), s.file_buf.begin() + s.pin_addr_start, uint8_t(0xFF));
    // The bytes from pin_addr_start up to chip_addr_start keep what load_model put there.
    std::fill(s.file_buf.begin() + s.chip_addr_start, s.file_buf.begin() + 0x10000, uint8_t(0xFF));
    for (const Poke& k : c.pokes) s.file_buf[size_t(k.address)] = k.value;
    write_wrt(s.rom_addr_start, s.config_pwaddr_end, path());
    EXPECT_EQ(read_file(path()), c.text);
}

// Each expected text starts with the name's length in hex: 08 for QX66P887 and 06 for QN1118.
INSTANTIATE_TEST_SUITE_P(
    Families, WrtByteExact,
    ::testing::Values(
        // 8D00 family: program range to the option copy (0x8130), then the chip
        // page 0x8DC0 while below 0x8FF0, whose last record reaches 0x8FFF.
        ByteExact{Model::QX66P887, 0x8130,
                  {{0x8105, 0x0F}, {0x8120, 0x00}, {0x8DC0, 0x0A}, {0x8FFF, 0x44}},
                  "08QX66P887\r\n20\r\n" + record("8100", ff(5) + "0F" + ff(26), "6B") +
                      record("8120", "00" + ff(31), "5A") + record("8DC0", "0A" + ff(31), "A4") +
                      record("8FE0", ff(31) + "44", "48") + "S9030000FC\r\n"},
        // F000 family with an EEPROM window and a special area: the window lies
        // inside the program range and is written again as its own section; then
        // the chip page (0xF800, 0xF820) and the special area (0xF900).
        ByteExact{Model::QN1118, 0xE030,
                  {{0x0040, 0xA5}, {0xD800, 0x3C}, {0xE020, 0x5A}, {0xF820, 0x01}, {0xF91F, 0x77}},
                  "06QN1118\r\n20\r\n" + record("0040", "A5" + ff(31), "16") +
                      record("D800", "3C" + ff(31), "E7") + record("E020", "5A" + ff(31), "A1") +
                      record("D800", "3C" + ff(31), "E7") + record("F820", "01" + ff(31), "E2") +
                      record("F900", ff(31) + "77", "8B") + "S9030000FC\r\n"}),
    [](const auto& info) { return std::string(model_name(info.param.model)); });

// On this 14-bit model, blankness is judged by word. Words of 0x3FFF count as blank and their
// record is skipped, while a record of 0xFF bytes (words 0xFFFF) is written.
TEST_F(WrtFile, BlankTestOfFourteenBitWords) {
    load_model(Model::QX65P7365);
    auto& b = ws().file_buf;
    for (int a = 0; a < 32; a += 2) { b[a] = 0xFF; b[a + 1] = 0x3F; }  // words 0x3FFF: blank
    for (int a = 32; a < 64; ++a) b[a] = 0xFF;                          // bytes 0xFF: written
    std::string text = wrt_text(0, 64);
    EXPECT_EQ(text.find("S1230000"), std::string::npos);
    EXPECT_NE(text.find("S1230020" + std::string(64, 'F')), std::string::npos);
}

// On QX28F0559, 0x00 counts as blank: the two zero records are skipped and the 0xFF record at 0x40
// is written.
TEST_F(WrtFile, ZeroBlankModelsSkipZeroRecords) {
    load_model(Model::QX28F0559);
    auto& b = ws().file_buf;
    std::fill(b.begin(), b.begin() + 64, 0x00);
    for (int a = 64; a < 96; ++a) b[a] = 0xFF;
    std::string text = wrt_text(0, 96);
    EXPECT_EQ(text.find("S1230000"), std::string::npos);
    EXPECT_EQ(text.find("S1230020"), std::string::npos);
    EXPECT_NE(text.find("S1230040"), std::string::npos);
}

TEST_F(WrtFile, TrialNameLengthCountsBytes) {
    const std::string name = gbk::from_utf8("QX63P0688(试用版)");
    // The length prefix counts bytes of the GBK-encoded name, not characters. 10 ASCII characters,
    // three Chinese characters of 2 bytes each, and ")" make 17, which is 0x11.
    ASSERT_EQ(name.size(), 0x11u);
    write_file(path(), "11" + name + "\r\n20\r\nS9030000FC\r\n");
    ASSERT_TRUE(open_project(path()));
    EXPECT_EQ(ws().chip_message, slot(Model::QX63P0688));
}

// QX35P58 is an old name. Opening maps it to VK62P83 and loads that model's parameters, shown by
// pin_addr_start 0x7D00.
TEST_F(WrtFile, OldNameOpensAsItsNewModel) {
    write_file(path(), "07QX35P58\r\n20\r\nS9030000FC\r\n");
    ASSERT_TRUE(open_project(path()));
    EXPECT_TRUE(chip_is(Model::VK62P83));
    EXPECT_EQ(ws().pin_addr_start, 0x7D00);
}

// wrt_map_old_name returns the display name in chip_names of the slot its row leads to; a name
// without a row comes back unchanged. wrt_map_trial_name only strips the trial suffix.
TEST_F(WrtFile, OldNamesMapToTheDisplayNamesOfTheirSlots) {
    ws().chip_names[static_cast<size_t>(Model::QX85P88)] = "QX85P88-A";
    ws().chip_names[static_cast<size_t>(Model::QX35P69)] = "QX35P69-B";
    EXPECT_EQ(wrt_map_old_name("QX85P88"), "QX85P88-A");
    EXPECT_EQ(wrt_map_old_name("QX35P458"), "QX35P69-B");
    EXPECT_EQ(wrt_map_old_name("QX66P09"), "QX66P09");
    EXPECT_EQ(wrt_map_old_name("QX35P59"), "QX35P59");  // no row: unchanged
    EXPECT_EQ(wrt_map_trial_name("QX63P0278(试用版)"), "QX63P0278");
    EXPECT_EQ(wrt_map_trial_name("QX35P58"), "QX35P58");  // only the chain maps it
}

TEST_F(WrtFile, RecordInTheParameterPageIsDropped) {
    load_model(Model::QX63P0688);
    const uint8_t page_byte = ws().file_buf[0x7D20];
    ws().file_buf[0x7D20] = 0x55;
    // The writer never writes the parameter page: put a record there by hand.
    std::string text = wrt_text(0, 0);
    // The inserted record fills 0x7D20 with 0x55, as the state did. After the open, the byte must
    // hold what load_model had put there.
    text.insert(text.find("S9"), testing_support::srecord('1', 0x7D20, std::vector<uint8_t>(32, 0x55)) + "\r\n");
    write_file(path(), text);
    ASSERT_TRUE(open_project(path()));
    EXPECT_EQ(ws().file_buf[0x7D20], page_byte);
}

// A project of an MTP chip takes the records of its chip's MTP area (0x8000 to
// 0x87FF on QX63P2383, 0x8000 to 0x81FF on QX63P2363) and of the 15 bytes after
// it, whatever chip was selected before: one without an MTP area, whose check
// values never set one, or the other MTP chip, whose area is longer or shorter.
struct MtpRecord {
    const char* name;
    Model before;  // selected, with its check values, when the project opens
    Model project;
    int32_t at;
    bool taken;
};

void PrintTo(const MtpRecord& c, std::ostream* os) { *os << c.name; }

class WrtMtpRecord : public WrtFile, public ::testing::WithParamInterface<MtpRecord> {};

// The text is made while the project's chip is loaded. Then the other chip is loaded and
// acount_checksum run, so the state holds that chip's check values. The 2-byte record at c.at is
// either taken or dropped, and a dropped one leaves 0xFF there.
TEST_P(WrtMtpRecord, GoesByTheAreaOfTheProjectsChip) {
    const MtpRecord& c = GetParam();
    load_model(c.project);
    std::string text = wrt_text(0, 0);
    text.insert(text.find("S9"), testing_support::srecord('1', uint32_t(c.at), {0x12, 0x34}) + "\r\n");
    write_file(path(), text);
    load_model(c.before);
    acount_checksum();
    ASSERT_TRUE(open_project(path()));
    ASSERT_TRUE(chip_is(c.project));
    EXPECT_EQ(ws().file_buf[size_t(c.at)], c.taken ? 0x12 : 0xFF);
    EXPECT_EQ(ws().file_buf[size_t(c.at) + 1], c.taken ? 0x34 : 0xFF);
}

// The bound applies to the record's start. On QX63P2363, whose area ends at 0x81FF, a record
// starting at 0x820E (15 past) is taken with both its bytes, while one starting at 0x820F is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Chips, WrtMtpRecord,
    ::testing::Values(MtpRecord{"AfterAChipWithoutOne", Model::VZ62P53, Model::QX63P2383, 0x8000, true},
                      MtpRecord{"LastRowAfterAChipWithoutOne", Model::VZ62P53, Model::QX63P2363, 0x81F0, true},
                      MtpRecord{"AfterTheShorterArea", Model::QX63P2363, Model::QX63P2383, 0x8400, true},
                      MtpRecord{"PastItsAreaAfterTheLongerOne", Model::QX63P2383, Model::QX63P2363, 0x8400, false},
                      MtpRecord{"FifteenPastItsArea", Model::QX63P2383, Model::QX63P2363, 0x820E, true},
                      MtpRecord{"SixteenPastItsArea", Model::QX63P2383, Model::QX63P2363, 0x820F, false},
                      MtpRecord{"FifteenPastTheLongerArea", Model::QX63P2363, Model::QX63P2383, 0x880E, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WrtFile, BadChecksumNamesTheLineAndLeavesTheStateAlone) {
    load_model(Model::QX63P0688);
    ws().file_buf[0] = 0x12;
    write_wrt(0, ws().config_pwaddr_end, path());
    std::string text = read_file(path());
    // The header lines take 13+4 characters, so 17 is where the first record starts; +8 skips
    // "S1230000". The digit change makes the stored E9 wrong: the data now needs 0xC9 (sum 0x1F36,
    // complemented low byte).
    text[17 + 8] = '3';  // first data digit of the first record: 12 -> 32
    write_file(path(), text);

    load_model(Model::VZ62P53);
    // A marked byte under another chip shows that a failed open writes nothing into the image.
    ws().file_buf[0] = 0xAB;
    const WorkingState before = ws();
    EXPECT_FALSE(open_project(path()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Plain);
    EXPECT_EQ(boxes.shown[0].text, "File  Error!C9 in line 4");
    EXPECT_EQ(ws().chip_message, before.chip_message);
    EXPECT_EQ(ws().file_buf, before.file_buf);
    EXPECT_EQ(ws().rom_addr_end, before.rom_addr_end);
}

// Before its records a project may hold what any S-record text may: a byte-order
// mark (before its header), blank lines and blanks; the records are read as without.
TEST_F(WrtFile, BlankLinesAndByteOrderMarkBeforeTheRecordsArePassedOver) {
    load_model(Model::QX63P0688);
    ws().file_buf[0] = 0x12;
    ws().file_buf[0x2100] = 0x34;
    const std::string text = wrt_text(0, ws().config_pwaddr_end);
    const size_t records = text.find("S1");
    for (const std::string& lead : {std::string("\r\n"), std::string("\n"), std::string(" \t\r\n\r\n"), std::string(" ")}) {
        for (bool bom : {false, true}) {
            // The lead text goes between the header lines and the first record, optionally after a
            // UTF-8 byte-order mark at the very start of the file.
            write_file(path(), (bom ? "\xEF\xBB\xBF" : "") + text.substr(0, records) + lead + text.substr(records));
            load_model(Model::VZ62P53);
            S1Spans spans;
            ASSERT_TRUE(open_project(path(), &spans));
            EXPECT_EQ(ws().chip_message, "QX63P0688");
            EXPECT_EQ(ws().file_buf[0], 0x12);
            EXPECT_EQ(ws().file_buf[0x2100], 0x34);
            ASSERT_EQ(spans.size(), 2u);
            EXPECT_EQ(spans[0].address, 0);
            EXPECT_EQ(spans[1].address, 0x2100);
        }
    }
}

// Any other text among the records refuses the project, naming the file and the
// line, and leaves the state as it was.
TEST_F(WrtFile, TextAmongTheRecordsIsRefusedNamingFileAndLine) {
    load_model(Model::QX63P0688);
    ws().file_buf[0] = 0x12;
    const std::string text = wrt_text(0, ws().config_pwaddr_end);
    const size_t records = text.find("S1");
    const std::string before_records = text.substr(0, records) + "\r\nProgram for the demo board\r\n" + text.substr(records);
    const std::string between = text.substr(0, text.find("S9")) + "hello\r\n" + text.substr(text.find("S9"));
    for (const auto& [bytes, line] : {std::pair{before_records, 4}, std::pair{between, 4}}) {
        write_file(path(), bytes);
        load_model(Model::VZ62P53);
        const WorkingState before = ws();
        try {
            open_project(path());
            ADD_FAILURE() << "accepted";
        } catch (const WrtError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(path()), std::string::npos) << what;
            EXPECT_NE(what.find("第 " + std::to_string(line) + " 行"), std::string::npos) << what;
        }
        EXPECT_EQ(ws().chip_message, before.chip_message);
        EXPECT_EQ(ws().file_buf, before.file_buf);
    }
}

struct Refused {
    const char* name;
    std::string bytes;
};

class WrtRefused : public WrtFile, public ::testing::WithParamInterface<Refused> {};

// Every case must throw WrtError with the refusal text in its message. Chip, parameter line,
// parameter addresses and image must be unchanged.
TEST_P(WrtRefused, LeavesTheStateAsItWasAndSaysWhy) {
    load_model(Model::QX1151);
    ws().file_buf[0x10] = 0x77;
    const WorkingState before = ws();
    write_file(path(), GetParam().bytes);
    try {
        open_project(path());
        FAIL() << "accepted";
    } catch (const WrtError& e) {
        EXPECT_NE(std::string(e.what()).find("打开失败！"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ws().chip_message, before.chip_message);
    EXPECT_EQ(ws().pin_message, before.pin_message);
    EXPECT_EQ(ws().pin_addr_start, before.pin_addr_start);
    EXPECT_EQ(ws().file_buf, before.file_buf);
}

// TooLarge is 17 MiB of text; BadLength has a non-hex length prefix; PathInChipName and
// PathInPackage put path characters into the first and second lines.
INSTANTIATE_TEST_SUITE_P(
    Files, WrtRefused,
    ::testing::Values(Refused{"UnknownChip", "06NOCHIP\r\n20\r\nS9030000FC\r\n"},
                      Refused{"PathInChipName", "0D../QX63P0688\r\n20\r\nS9030000FC\r\n"},
                      Refused{"PathInPackage", "09QX63P0688\r\n/.\r\nS9030000FC\r\n"},
                      Refused{"NoParameterFile", "09QX63P0688\r\n28\r\nS9030000FC\r\n"},
                      Refused{"NoEndRecord", "09QX63P0688\r\n20\r\nS1230000" + std::string(64, 'F') + "FC\r\n"},
                      Refused{"NotHexadecimal", "09QX63P0688\r\n20\r\nS1230000" + std::string(63, 'F') + "GDC\r\n"
                                                "S9030000FC\r\n"},
                      Refused{"BadLength", "Z9QX63P0688\r\n20\r\n"},
                      // 32 bytes from 0xFFF0 would wrap the program end.
                      Refused{"PastTheTop", "09QX63P0688\r\n20\r\nS123FFF0" + std::string(64, 'A') + "AD\r\nS9030000FC\r\n"},
                      Refused{"TooLarge", std::string(17u << 20, 'S')},
                      Refused{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault of the records names the file, and the line where it has one.
struct RecordFault {
    const char* name;
    std::string records;  // after the two header lines
    int line;             // 0: a fault of the whole text
};

class WrtRecordFault : public WrtFile, public ::testing::WithParamInterface<RecordFault> {};

// A line of 0 checks only that the file name is in the message.
TEST_P(WrtRecordFault, NamesTheFileAndTheLine) {
    load_model(Model::QX1151);
    const WorkingState before = ws();
    write_file(path(), "09QX63P0688\r\n20\r\n" + GetParam().records);
    try {
        open_project(path());
        FAIL() << "accepted";
    } catch (const WrtError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("WRT文件 " + path()), std::string::npos) << text;
        if (GetParam().line) {
            EXPECT_NE(text.find("第 " + std::to_string(GetParam().line) + " 行"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(ws().chip_message, before.chip_message);
    EXPECT_EQ(ws().file_buf, before.file_buf);
}

// A blank record at 0. Its checksum: 0x23+32×0xFF = 0x2003, whose complemented low byte is 0xFC.
const std::string kRecord = "S1230000" + std::string(64, 'F') + "FC";

INSTANTIATE_TEST_SUITE_P(
    Faults, WrtRecordFault,
    ::testing::Values(RecordFault{"LengthAndCountDisagree", "S1240000" + std::string(64, 'F') + "DB\r\nS9030000FC\r\n", 3},
                      RecordFault{"NoEndRecord", kRecord + "\r\n", 0},
                      RecordFault{"CutRecord", kRecord.substr(0, 20), 0},
                      RecordFault{"PastTheTop", "S123FFF0" + std::string(64, 'A') + "AD\r\nS9030000FC\r\n", 3},
                      RecordFault{"LineOfSNoRecord", kRecord + "\r\nSomething\r\nS9030000FC\r\n", 4},
                      RecordFault{"S4Record", "S4030000FC\r\nS9030000FC\r\n", 3},
                      RecordFault{"RecordAfterTheEnd", "S9030000FC\r\n" + kRecord + "\r\n", 4},
                      RecordFault{"CountDisagrees", kRecord + "\r\nS5030002FA\r\nS9030000FC\r\n", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The header lines end as the records do: CR LF, a line feed or a carriage return alone.
TEST_F(WrtFile, HeaderLinesEndAsRecordsDo) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        load_model(Model::VZ62P53);
        const std::string e = eol;
        // A 16-byte record (count 0x13) of data 0 to 15 at 0. Its checksum: 0x13+120 = 0x8B,
        // complemented to 0x74.
        write_file(path(), "09QX63P0688" + e + "20" + e + "S1130000000102030405060708090A0B0C0D0E0F74" + e + "S9030000FC" + e);
        ASSERT_TRUE(open_project(path()));
        EXPECT_EQ(ws().chip_message, "QX63P0688");
        for (int i = 0; i < 16; ++i) EXPECT_EQ(ws().file_buf[size_t(i)], i) << i;
    }
}

// A name that does not exist and a folder named like a project are both refused with WrtError.
TEST_F(WrtFile, MissingFileOrFolderIsRefused) {
    EXPECT_THROW(open_project(path("none.WRT")), WrtError);
    std::filesystem::create_directory(path("folder.WRT"));
    EXPECT_THROW(open_project(path("folder.WRT")), WrtError);
}

TEST_F(WrtFile, ReservedWordBitOfTheWordModels) {
    for (bool reserved : {false, true}) {
        load_model(Model::QX3088);
        auto& b = ws().file_buf;
        std::fill(b.begin(), b.begin() + 32, 0x00);
        // On QX3088, word 0x50D0 at 0 sets haveErrorCode7011 after the open and clears bit 4 of
        // the bytes at 0x2109 and 0x2129. An all-zero start leaves the flag false and those bits
        // set.
        if (reserved) { b[0] = 0xD0; b[1] = 0x50; }  // low byte first: word 0x50D0
        write_wrt(0, ws().config_pwaddr_end, path());
        load_model(Model::VZ62P53);
        ASSERT_TRUE(open_project(path()));
        EXPECT_EQ(ws().haveErrorCode7011, reserved);
        EXPECT_EQ((ws().file_buf[0x2109] & 0x10) != 0, !reserved);
        EXPECT_EQ((ws().file_buf[0x2129] & 0x10) != 0, !reserved);
    }
}

struct CompatCase {
    Model model;
    // std::array aggregate initialisation zero-fills unnamed elements, so {0xF3} sets only the
    // first option byte.
    std::array<uint8_t, 10> opt;
    bool refused;
};

class WrtCompat : public StateTest, public ::testing::WithParamInterface<CompatCase> {};

// The model's memory map is laid out before the first ten option bytes are written at
// config_addr_start. wrt_compat returns true when the older project's option words are refused.
TEST_P(WrtCompat, OptionWordsOfOlderProjects) {
    select_model(GetParam().model);
    testing_support::lay_out_memory_map();
    for (int i = 0; i < 10; ++i) ws().file_buf[ws().config_addr_start + i] = GetParam().opt[i];
    EXPECT_EQ(wrt_compat(), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Models, WrtCompat,
    ::testing::Values(CompatCase{Model::QX68P88, {0xF3}, true}, CompatCase{Model::QX68P88, {0xF7}, false},
                      CompatCase{Model::QX63P0568, {0xFD}, false}, CompatCase{Model::QX63P0568, {0xFF}, true},
                      CompatCase{Model::QX62P0598, {0, 0, 0x06, 0, 0, 0, 0, 0, 0, 0x05}, false},
                      CompatCase{Model::QX1152, {0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 0xFD}, false},
                      CompatCase{Model::QX3033, {0, 0, 0x07, 0, 0, 0, 0, 0, 0, 0x05}, true},
                      CompatCase{Model::QX62P7538, {0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0x06}, true},
                      CompatCase{Model::QX63P0688, {0x00}, false}));

} // namespace
