/*
 * Tests the settings store kept in Udate_CM.ini. write_Update_CM saves the workspace fields of the
 * selected model into per-chip sections, and read_Update_CM restores them with defaults and range
 * checks. read_irc_fae reads the IRC switch. Each test gets a fresh temporary folder from
 * SettingsTest::SetUp, writes a settings text with CR LF lines, then checks either the workspace
 * fields or the saved text. Read and write failures are forced through savefile::set_fault_hook or
 * a file-size limit, to show that a failed step leaves the file as it was.
 */
#include "core/settings.h"
#include "core/option_slots.h"
#include "platform/ini/savefile.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"
#include "tests/support/test_support.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using testing_support::read_file;
using testing_support::select_model;
using testing_support::write_file;

namespace {

class SettingsTest : public testing_support::StateTest {
protected:
    // The base setup runs first. Then the settings folder moves to a new temporary folder, and
    // Update_CM is reset, so no object bound to an earlier test's folder carries over into this
    // one.
    void SetUp() override {
        StateTest::SetUp();
        ws().file_path = testing_support::temp_dir();
        Update_CM.reset();
    }
    // file_path comes from temp_dir, which ends in a separator as the savefile tests also rely on,
    // so the name is appended directly.
    std::string path() const { return ws().file_path + "Udate_CM.ini"; }
    void put(const std::string& text) { write_file(path(), text); }
    // Gives the key of each non-empty line in file order. A section header is kept whole with its
    // brackets, and any other line is cut at its first '='. A trailing CR is dropped first, so
    // "SEC=ON\r" gives "SEC" and "[CHIP]\r" gives "[CHIP]". A line with no '=' comes back whole,
    // because substr up to npos takes everything.
    std::vector<std::string> keys_in_order() const {
        std::vector<std::string> keys;
        std::istringstream in(read_file(path()));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            keys.push_back(line.front() == '[' ? line : line.substr(0, line.find('=')));
        }
        return keys;
    }
};

// A save of the settings killed before its rename left its temporary file; the
// next save removes it, keeps the file whole and leaves other files alone.
TEST_F(SettingsTest, NextSaveRemovesAStaleTemporaryOfTheSettingsFile) {
    select_model(Model::VK62P83);
    put("[CHIP_MODE]\r\nMode_Flag=1\r\n");
    // The stale name follows the temporary pattern: a dot, the file name, ten lower-case letters
    // or digits ("x7f3k9a0qz"), and ".tmp". The other name has the same suffix on a different base
    // name, so it must survive.
    const std::string stale = ws().file_path + ".Udate_CM.ini.x7f3k9a0qz.tmp";
    const std::string other = ws().file_path + ".device.name.x7f3k9a0qz.tmp";
    write_file(stale, "[CHIP]\r\nCHIP_NA");
    write_file(other, "keep");
    write_Update_CM();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(read_file(other), "keep");
    const std::string text = read_file(path());
    EXPECT_EQ(text.rfind("[CHIP_MODE]\r\nMode_Flag=1\r\n", 0), 0u);
    EXPECT_NE(text.find("Language_NAME="), std::string::npos);
}

TEST_F(SettingsTest, WriteLaysOutEightySevenKeysInOrder) {
    select_model(Model::VK62P83);
    ws().pw_message = "ON";
    ws().sec_message = "OFF";
    ws().lock_message[15] = "";
    write_Update_CM();
    // The expected list holds six section headers plus 1 CHIP_NAME, 1 CHIP_PIN, 23 option keys, 48
    // LOCK/PAGE/INFO keys, 8 TEMP keys and 6 COM/ID/Language keys, which adds up to 87.
    std::vector<std::string> want = {"[CHIP]", "CHIP_NAME", "[CHIP_VK62P83]", "CHIP_PIN", "[OPTION_VK62P83]"};
    for (const char* k : {"WDT", "XT", "SEC", "PosLog", "CW", "LVR", "P12F", "Fsys", "Fs", "LCD", "lvrs", "osc", "Freq",
                          "oFreq", "TempAdj", "SMTSEL", "ROTP", "ODSEL", "DIVSEL", "VDSEL", "RCSMT", "SECM", "LVD"})
        want.push_back(k);
    for (const char* p : {"LOCK", "PAGE", "INFO"})
        for (int i = 0; i < 16; ++i) want.push_back(p + std::to_string(i));
    for (int i = 0; i < 8; ++i) want.push_back("TEMP" + std::to_string(i));
    for (const char* k : {"[COM_VK62P83]", "COM_NAME", "RC_NAME", "[ID_VK62P83]", "ID_LENGTH", "ID_ADDR_START",
                          "ID_START", "[Language_VK62P83]", "Language_NAME"})
        want.push_back(k);
    EXPECT_EQ(keys_in_order(), want);
    EXPECT_EQ(want.size() - 6, 87u);
    const std::string text = read_file(path());
    // pw_message is saved under SEC and sec_message under SECM. An empty lock text is still
    // written, as a bare "LOCK15=" line.
    EXPECT_NE(text.find("SEC=ON\r\n"), std::string::npos);
    EXPECT_NE(text.find("SECM=OFF\r\n"), std::string::npos);
    EXPECT_NE(text.find("LOCK15=\r\n"), std::string::npos);
}

TEST_F(SettingsTest, SavingAnotherChipLeavesTheFirstAndTheHandSectionsAlone) {
    put("[CHIP_MODE]\r\nMode_Flag=YES\r\n[IRC]\r\nfae=0\r\n");
    select_model(Model::VK62P83);
    ws().xt_message = "RC4";
    write_Update_CM();
    // The second save switches chips. The first chip's OPTION section and the hand-written
    // CHIP_MODE and IRC sections must stay, while CHIP_NAME takes the last chip.
    select_model(Model::QX35P33);
    ws().xt_message = "XT";
    write_Update_CM();
    ini::IniFile f(path());
    EXPECT_EQ(f.ReadString("OPTION_VK62P83", "XT", ""), "RC4");
    EXPECT_EQ(f.ReadString("OPTION_QX35P33", "XT", ""), "XT");
    EXPECT_EQ(f.ReadString("CHIP", "CHIP_NAME", ""), "QX35P33");
    EXPECT_EQ(f.ReadString("CHIP_MODE", "Mode_Flag", ""), "YES");
    // The stored "0" reads as false even though the default passed here is true.
    EXPECT_FALSE(Update_CM->ReadBool("IRC", "fae", true));
    // saving again replaces in place: one CHIP section, one XT per chip
    const std::string text = read_file(path());
    // The first and last positions are equal only when "[CHIP]" occurs exactly once, so the second
    // save replaced the section in place instead of appending another.
    EXPECT_EQ(text.find("[CHIP]"), text.rfind("[CHIP]"));
}

TEST_F(SettingsTest, RoundTripRestoresEverySlot) {
    select_model(Model::QX35P33);
    // Each slot gets a distinct text, "v0", "v1" and so on, so two slots swapped on save or read
    // would show up as a mismatch.
    for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "v" + std::to_string(i);
    ws().freq_message = "3";
    ws().com_message = "COM4";
    ws().RC_message = "rc";
    ws().Language_message = "&Chinese";
    // The expected texts are taken after the named fields are set, so want holds whatever those
    // assignments left in the slots.
    std::vector<std::string> want;
    for (int i = 0; i < kSlotCount; ++i) want.push_back(slot_text(static_cast<Slot>(i)));
    write_Update_CM();
    // Slots and the COM and language texts are cleared before the read, so a passing check proves
    // the values came from the file.
    for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "";
    ws().com_message = ws().Language_message = "";
    read_Update_CM(false);
    for (int i = 0; i < kSlotCount; ++i) EXPECT_EQ(slot_text(static_cast<Slot>(i)), want[i]) << slot_name(static_cast<Slot>(i));
    EXPECT_EQ(ws().com_message, "COM4");
    EXPECT_EQ(ws().Language_message, "&Chinese");
}

// A settings line that ends in a stray CR before its CR LF restores the same text
// before the program's own save and after it.
TEST_F(SettingsTest, StrayCarriageReturnReadsTheSameBeforeAndAfterASave) {
    select_model(Model::VK62P83);
    // Each value line ends in CR CR LF, and WDT also has a trailing space. The expected reads give
    // "1" and "2", both before the program's own save and after it.
    put("[CHIP]\r\nCHIP_NAME=VK62P83\r\r\n[OPTION_VK62P83]\r\nSEC=1\r\r\nWDT=2 \r\r\n");
    read_Update_CM(true);
    EXPECT_EQ(ws().chip_message, "VK62P83");
    EXPECT_EQ(ws().pw_message, "1");
    EXPECT_EQ(ws().wdt_message, "2");
    write_Update_CM();
    ws().pw_message = ws().wdt_message = "";
    read_Update_CM(true);
    EXPECT_EQ(ws().chip_message, "VK62P83");
    EXPECT_EQ(ws().pw_message, "1");
    EXPECT_EQ(ws().wdt_message, "2");
}

TEST_F(SettingsTest, NoFileGivesReadDefaults) {
    // With no file, id_current ends up equal to the id_start already in the workspace (7).
    ws().id_start = 7;
    read_Update_CM(true);
    EXPECT_EQ(ws().chip_message, slot(Model::VZ62P53));
    EXPECT_EQ(ws().xt_message, "READ ERROR");
    EXPECT_EQ(ws().lock_message[3], "READ ERROR");
    EXPECT_EQ(ws().freq_message, "0");
    EXPECT_EQ(ws().ofreq_message, "15");
    EXPECT_EQ(ws().pin_message, "20");
    EXPECT_EQ(ws().com_message, "COM1");
    EXPECT_EQ(ws().RC_message, "READ ERROR");
    EXPECT_EQ(ws().mode_flag, "READ ERROR");
    EXPECT_EQ(ws().id_len_text, "READ ERROR");
    EXPECT_EQ(ws().id_current, 7);
    EXPECT_FALSE(std::ifstream(path()).good());  // reading never creates the file
}

struct ChipNameCase {
    const char* stored;
    bool restored;  // the stored name itself comes back
};
class ChipNameTest : public SettingsTest, public ::testing::WithParamInterface<ChipNameCase> {};

// Section and key are written in lower case and are still found. The value, however, must match a
// known name exactly: "qx35p33" falls back to the VZ62P53 slot text.
TEST_P(ChipNameTest, RestoresOnlyAKnownDisplayName) {
    put(std::string("[chip]\r\nchip_name=") + GetParam().stored + "\r\n");
    read_Update_CM(true);
    EXPECT_EQ(ws().chip_message, GetParam().restored ? std::string(GetParam().stored) : slot(Model::VZ62P53));
}

INSTANTIATE_TEST_SUITE_P(Names, ChipNameTest,
                         ::testing::Values(ChipNameCase{"QX35P33", true}, ChipNameCase{"qx35p33", false},
                                           ChipNameCase{"QX99", false}, ChipNameCase{"0", false}));

TEST_F(SettingsTest, StoredZeroTextsAreLoaded) {
    // A key that exists is loaded with its text, also "0" or "00".
    select_model(Model::VK62P83);
    ws().lock_message[2] = "5";
    ws().info_message[3] = "AB";
    ws().freq_message = "3";
    // "0" and "00" are loaded as stored texts, not treated as missing. COM_NAME=0 is no COM1 to
    // COM5 name, so it gives "COM1".
    put("[OPTION_VK62P83]\r\nLOCK2=0\r\nINFO3=00\r\nFreq=0\r\n[COM_VK62P83]\r\nCOM_NAME=0\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().lock_message[2], "0");
    EXPECT_EQ(ws().info_message[3], "00");
    EXPECT_EQ(ws().freq_message, "0");
    EXPECT_EQ(ws().com_message, "COM1");
}

TEST_F(SettingsTest, FreqOutsideZeroToFourBecomesZero) {
    select_model(Model::VK62P83);
    // Freq accepts 0 to 4: "5" becomes "0", while "4" is kept.
    put("[OPTION_VK62P83]\r\nFreq=5\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().freq_message, "0");
    put("[OPTION_VK62P83]\r\nFreq=4\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().freq_message, "4");
}

// A programming-target list kept in Freq and left with no item is saved as "none"
// and read back so; on a chip without such a list the text is no item number and
// reads as "0".
TEST_F(SettingsTest, FreqOfATargetListLeftWithNoItemReadsBackSo) {
    // On QX63F0678, "none" survives a save and a read. The loop then expects "none" only for
    // models in either target-in-Freq group and "0" for every other model.
    select_model(Model::QX63F0678);
    ws().freq_message = "none";
    write_Update_CM();
    ws().freq_message = "3";
    read_Update_CM(false);
    EXPECT_EQ(ws().freq_message, "none");
    for (Model m : testing_support::all_models()) {
        select_model(m);
        put("[OPTION_" + std::string(model_name(m)) + "]\r\nFreq=none\r\n");
        ws().freq_message = "3";
        read_Update_CM(false);
        const bool list = testing_support::named(model_groups::kTargetInFreq, m) ||
                          testing_support::named(model_groups::kTargetInFreqFirstCharacter, m);
        EXPECT_EQ(ws().freq_message, list ? "none" : "0") << model_name(m);
    }
}

TEST_F(SettingsTest, OFreqMissingVersusEmpty) {
    select_model(Model::VK62P83);
    // When the oFreq key is missing the text is "15". When the key is present with an empty value
    // the text is "0".
    put("[OPTION_VK62P83]\r\nXT=RC\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().ofreq_message, "15");
    put("[OPTION_VK62P83]\r\noFreq=\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().ofreq_message, "0");
}

struct ComCase {
    const char* stored;
    const char* want;
};
class ComNameTest : public SettingsTest, public ::testing::WithParamInterface<ComCase> {};

TEST_P(ComNameTest, OnlyComOneToFive) {
    select_model(Model::VK62P83);
    // Only the exact upper-case names COM1 to COM5 are kept: "COM6" and "com2" both give "COM1".
    put(std::string("[COM_VK62P83]\r\nCOM_NAME=") + GetParam().stored + "\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().com_message, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Ports, ComNameTest,
                         ::testing::Values(ComCase{"COM6", "COM1"}, ComCase{"com2", "COM1"}, ComCase{"COM5", "COM5"},
                                           ComCase{"COM3", "COM3"}));

TEST_F(SettingsTest, SecAndSecmKeepTheirOwnSlots) {
    select_model(Model::VK62P83);
    put("[OPTION_VK62P83]\r\nSEC=ON\r\nSECM=OFF\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().pw_message, "ON");
    EXPECT_EQ(ws().sec_message, "OFF");
}

TEST_F(SettingsTest, StoredPackageIsNeverUsed) {
    select_model(Model::VK62P83);
    // The read sets the pin text to "20", neither the stored 28 nor the 14 that was there before.
    put("[CHIP_VK62P83]\r\nCHIP_PIN=28\r\n");
    ws().pin_message = "14";
    read_Update_CM(false);
    EXPECT_EQ(ws().pin_message, "20");
}

TEST_F(SettingsTest, DeviceIdsAreReadAndWidenedOnSave) {
    select_model(Model::VK62P83);
    // The ID values are hex: "0100" gives 0x100 and "00A0FF" gives 0xA0FF, and id_current follows
    // id_start on the read.
    put("[ID_VK62P83]\r\nID_LENGTH=3\r\nID_ADDR_START=0100\r\nID_START=00A0FF\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().id_len, 3);
    EXPECT_EQ(ws().id_addr_start, 0x100);
    EXPECT_EQ(ws().id_start, 0xA0FF);
    EXPECT_EQ(ws().id_current, 0xA0FF);
    // The save writes id_current, not id_start, in 2 * ID_LENGTH hex digits: a length of 3 gives
    // the six digits "00A100".
    ws().id_current = 0xA100;
    write_Update_CM();
    EXPECT_EQ(ini::IniFile(path()).ReadString("ID_VK62P83", "ID_START", ""), "00A100");
}

TEST_F(SettingsTest, IdStartSignExtendsAndNonHexKeepsTheNumber) {
    select_model(Model::VK62P83);
    // Eight hex digits wrap into a 32-bit int, so FFFFFFFF reads as -1.
    put("[ID_VK62P83]\r\nID_START=FFFFFFFF\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().id_start, -1);
    EXPECT_EQ(ws().id_current, -1);
    ws().id_start = 0x55;
    ws().id_current = 0x77;
    // "12G4" is not hex. The text is kept in id_start_text, id_start keeps 0x55, and id_current is
    // reset from 0x77 to id_start.
    put("[ID_VK62P83]\r\nID_START=12G4\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().id_start_text, "12G4");
    EXPECT_EQ(ws().id_start, 0x55);
    EXPECT_EQ(ws().id_current, 0x55);
}

TEST_F(SettingsTest, ModeSectionIsReadNeverWritten) {
    put("[CHIP_MODE]\r\nMode_Flag=YES\r\nMode_SX=a\r\nMode_YL=b\r\nMode_FL=c\r\n[IRC]\r\nfae=00\r\n");
    read_Update_CM(true);
    EXPECT_EQ(ws().mode_flag, "YES");
    EXPECT_EQ(ws().mode_sx, "a");
    EXPECT_EQ(ws().mode_yl, "b");
    EXPECT_EQ(ws().mode_fl, "c");
    // Changing mode_flag has no effect on the save. The file's own CHIP_MODE and IRC lines stay
    // first, byte for byte, and fae=00 still reads false.
    ws().mode_flag = "NO";
    write_Update_CM();
    const std::string text = read_file(path());
    EXPECT_EQ(text.rfind("[CHIP_MODE]\r\nMode_Flag=YES\r\nMode_SX=a\r\nMode_YL=b\r\nMode_FL=c\r\n[IRC]\r\nfae=00\r\n", 0), 0u);
    EXPECT_FALSE(read_irc_fae());
}

TEST_F(SettingsTest, IrcSwitchDefaultsToOn) {
    // Each call sees the text last written by put, even after the first call has bound the
    // settings object: a missing key gives true, "1" gives true and "0x0" gives false.
    EXPECT_TRUE(read_irc_fae());  // no file: bound on demand, missing key
    put("[IRC]\r\nfae=1\r\n");
    EXPECT_TRUE(read_irc_fae());
    put("[IRC]\r\nfae=0x0\r\n");
    EXPECT_FALSE(read_irc_fae());
}

TEST_F(SettingsTest, ReadOnlyFileRaisesAndKeepsTheFile) {
    select_model(Model::VK62P83);
    put("[CHIP]\r\nCHIP_NAME=QX35P33\r\n");
    // With mode 0444 the save must fail with the write message and leave the old text in place.
    ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
    const std::string before = read_file(path());
    try {
        write_Update_CM();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path());
    }
    EXPECT_EQ(read_file(path()), before);
}

// A settings file that cannot be read is an error: a restore changes nothing, a
// save writes nothing (the file is never cut down to what could be read).
TEST_F(SettingsTest, UnreadableFileIsReportedAndNeverWrittenBack) {
    std::string text;
    // Four chips each get CHIP, OPTION and ID sections. The hook then fails every Read step with
    // EIO, so none of this text can be loaded.
    for (const char* chip : {"QX35P33", "QX63P0298", "VK62P83", "QX28F0939"})
        text += std::string("[CHIP_") + chip + "]\r\nCHIP_PIN=20\r\n[OPTION_" + chip + "]\r\nWDT=ON\r\n[ID_" + chip +
                "]\r\nID_START=0151\r\n";
    put("[CHIP]\r\nCHIP_NAME=QX63P0298\r\n" + text);
    const std::string before = read_file(path());
    savefile::set_fault_hook([](savefile::Step s) { return s == savefile::Step::Read ? EIO : 0; });
    select_model(Model::QX35P33);
    ws().wdt_message = "OFF";
    ws().id_current = 0x100;
    // Both read modes throw ini::ReadError and leave chip_message, wdt_message and id_current
    // exactly as set before the read.
    for (bool first : {true, false}) {
        try {
            read_Update_CM(first);
            FAIL() << "no error";
        } catch (const ini::ReadError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to read " + path());
        }
        EXPECT_EQ(ws().chip_message, slot(Model::QX35P33));
        EXPECT_EQ(ws().wdt_message, "OFF");
        EXPECT_EQ(ws().id_current, 0x100);
    }
    // The save throws the same read error, so the file is never replaced by a shortened text built
    // from an incomplete read.
    EXPECT_THROW(write_Update_CM(), ini::ReadError);
    EXPECT_TRUE(read_irc_fae());
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "Unable to read " + path()));

    // The run goes on with what a missing file gives, and the file stays.
    restore_missing_settings();
    EXPECT_EQ(ws().chip_message, slot(Model::VZ62P53));
    EXPECT_EQ(ws().wdt_message, "READ ERROR");
    savefile::set_fault_hook(nullptr);
    EXPECT_EQ(read_file(path()), before);
}

// The device-ID digits of a save stay within what 64 bits need, whatever length
// the file gave (2 * 0x7FFFFFFF is no int).
TEST_F(SettingsTest, HugeIdLengthSavesSixteenDigits) {
    select_model(Model::VK62P83);
    // ID_LENGTH is read as hex, 0x7FFFFFFF, and twice that overflows an int. The save caps the
    // digits at 16, so 0x0A is written as "000000000000000A".
    put("[ID_VK62P83]\r\nID_LENGTH=7FFFFFFF\r\nID_START=0A\r\n");
    read_Update_CM(false);
    EXPECT_EQ(ws().id_len, 0x7FFFFFFF);
    write_Update_CM();
    EXPECT_NE(read_file(path()).find("ID_START=000000000000000A\r\n"), std::string::npos);
}

// A file-size limit (ulimit -f) ends the save with its message, not the program,
// and leaves neither a temporary file nor a changed settings file.
TEST_F(SettingsTest, FileSizeLimitFailsTheSaveCleanly) {
    put("[CHIP]\r\nCHIP_NAME=QX35P33\r\n");
    select_model(Model::VK62P83);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    try {
        write_Update_CM();
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    EXPECT_EQ(error, "Unable to write to " + path());
    EXPECT_EQ(read_file(path()), "[CHIP]\r\nCHIP_NAME=QX35P33\r\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ws().file_path)) names.push_back(e.path().filename().string());
    // The folder must hold exactly one settings file and no name containing ".tmp", whichever step
    // of the save failed.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Udate_CM.ini"), 1);
    for (const auto& n : names) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

} // namespace
