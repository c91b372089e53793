#pragma once
// Shared fixture pieces for the test suites: a fresh working state per test,
// scripted message boxes and instant pauses.
#include "core/working_state.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Folder of the test programs, where the data files lie (ends in '/').
std::string bin_dir();
// A fresh, empty temporary folder for one test (ends in '/').
std::string temp_dir();
// A fresh program folder for one test (ends in '/'): copies of the data files
// beside the test programs and links to their data folders (info/, image/,
// Update/), without a settings file. Tests never write beside the programs.
std::string program_dir();

// A file's bytes (empty when it cannot be read), and a file written with exactly these bytes.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// One S-record of type `type` ('0' to '9') without its line end: the count, an
// address of the type's width (2 bytes for S0, S1, S5 and S9, 3 for S2, S6 and S8,
// 4 for S3 and S7), the data and the ones' complement checksum.
std::string srecord(char type, uint32_t address, const std::vector<uint8_t>& data = {});
// One Intel HEX data record (type 00) of data at a 16-bit address, without its
// line end: ":", the count, the address, "00", the data and the two's complement
// checksum.
std::string ihex_record(uint16_t address, const std::vector<uint8_t>& data);
// One S3 record (firmware files) of count bytes `fill` at address, with its CR LF.
std::string s3_record(uint32_t address, int count, uint8_t fill = 0x5A);
// An S1 record (without its line end) shortened by its last data byte, its
// length and check sum mended.
std::string s1_without_last_byte(const std::string& record);

// Fills the chip-name slots with the model names (as the shipped device.name does).
void fill_default_names();
// Selects a model: chip_message := its slot, pin_message := "20".
void select_model(Model m);

class StateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    msg::ScriptedMsg boxes;
    delay::RecordingPause pauses;

private:
    msg::Backend* prev_msg_ = nullptr;
    delay::Backend* prev_pause_ = nullptr;
};

} // namespace testing_support
