// The firmware the simulated programmer starts with: the one firmware.name
// names for the chip the program starts with (the last chip of the settings
// file, else the default chip VZ62P53), or the version QUILLON_SIM_FIRMWARE
// gives. Expected versions are those of the firmware file names in the shipped
// firmware.name.
#include "files/firmware_list.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using Version = std::array<uint8_t, 5>;

struct Parse {
    const char* text;
    std::optional<Version> version;
};

TEST(FirmwareVersionText, ReadAsTheProgramShowsIt) {
    const Parse cases[] = {
        {"v3.2_2026.5.18", Version{3, 2, 26, 5, 18}},
        {"v1.0_200.0.0", Version{1, 0, 0, 0, 0}},
        {"v4.1 2026.6.30", Version{4, 1, 26, 6, 30}},  // as panel 0 shows it after a download
        {"v255.0_20255.1.1", Version{255, 0, 255, 1, 1}},
        {"v256.0_2026.1.1", std::nullopt},
        {"3.2_2026.5.18", std::nullopt},
        {"v3.2_2026.5", std::nullopt},
        {"v3.2_2026.5.18x", std::nullopt},
        {"v3.2-2026.5.18", std::nullopt},
        {"v3.2_1926.5.18", std::nullopt},
        {"", std::nullopt},
    };
    for (const Parse& c : cases) EXPECT_EQ(sim::parse_firmware_version(c.text), c.version) << c.text;
}

// A program folder with the shipped files and no settings file.
class StartupFirmware : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        unsetenv("QUILLON_SIM_FIRMWARE");
        folder = testing_support::program_dir();
    }
    void TearDown() override {
        unsetenv("QUILLON_SIM_FIRMWARE");
        StateTest::TearDown();
    }

    void settings_naming(const std::string& chip) {
        testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + chip + "\r\n");
    }
    std::optional<Version> start() const { return sim::startup_firmware(folder); }

    std::string folder;
};

TEST_F(StartupFirmware, DefaultChipWithoutSettings) {
    EXPECT_EQ(start(), (Version{3, 2, 26, 5, 18}));  // VZ62P53: HaldenFW_OTP_v3.2_2026.5.18.srec
}

TEST_F(StartupFirmware, LastChipOfTheSettings) {
    const struct {
        const char* chip;
        Version version;
    } cases[] = {
        {"QX1141", {4, 1, 26, 6, 30}},     // HaldenFW_FLS_v4.1_2026.6.30.srec
        {"QX28F4899", {1, 9, 26, 2, 11}},  // HaldenFW_51F_v1.9_2026.2.11.srec
        {"QX65P7365", {2, 7, 26, 4, 2}},   // HaldenFW_MTP_v2.7_2026.4.2.srec
        {"RHL54", {4, 1, 26, 6, 30}},      // the line of QN1118
        {"NO_SUCH_CHIP", {3, 2, 26, 5, 18}},  // the default chip, as the settings restore takes it
    };
    for (const auto& c : cases) {
        settings_naming(c.chip);
        EXPECT_EQ(start(), c.version) << c.chip;
    }
}

// The read compares the programmer's version with the one of the selected
// chip's firmware file: for the default chip they agree from the start.
TEST_F(StartupFirmware, FitsTheReadOfTheDefaultChip) {
    testing_support::fill_default_names();
    testing_support::select_model(Model::VZ62P53);
    ws().file_path = folder;
    GetSrec_tmp();
    EXPECT_EQ(start(), sim::parse_firmware_version(firmware_version_of(ws().str.at(1))));
}

TEST_F(StartupFirmware, VariableChoosesAnother) {
    settings_naming("QX1141");
    setenv("QUILLON_SIM_FIRMWARE", "v1.0_200.0.0", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(start(), (Version{1, 0, 0, 0, 0}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Text that is no version is named on stderr with the form a version takes, and
// the programmer starts with the firmware of the start-up chip.
TEST_F(StartupFirmware, VariableThatIsNoVersionIsNamedAndTheChipsFirmwareStarts) {
    settings_naming("QX1141");
    for (const char* text : {"1.0_2000.0", "latest", "v4.1_2026.6", "v4.1_2026.6.30 "}) {
        setenv("QUILLON_SIM_FIRMWARE", text, 1);
        testing::internal::CaptureStderr();
        const std::optional<Version> started = start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, (Version{4, 1, 26, 6, 30})) << text;  // HaldenFW_FLS_v4.1_2026.6.30.srec
        EXPECT_NE(said.find(std::string("QUILLON_SIM_FIRMWARE=\"") + text + "\""), std::string::npos) << said;
        EXPECT_NE(said.find("\"v\" major \".\" minor \"_20\" year \".\" month \".\" day"), std::string::npos) << said;
        EXPECT_NE(said.find("v1.0_200.0.0"), std::string::npos) << said;
    }
}

TEST_F(StartupFirmware, WithoutTheFilesNothingIsChosen) {
    std::filesystem::remove(folder + "firmware.name");
    EXPECT_EQ(start(), std::nullopt);
}

// The programmer that the simulator plugs in takes the chosen firmware.
TEST_F(StartupFirmware, InstalledProgrammerRunsTheChosenFirmware) {
    sim::uninstall();
    setenv("QUILLON_SIM_FIRMWARE", "v2.1_2025.3.4", 1);
    sim::install();
    ASSERT_NE(sim::programmer(), nullptr);
    EXPECT_EQ(sim::programmer()->version, (Version{2, 1, 25, 3, 4}));
    sim::uninstall();
}

} // namespace
