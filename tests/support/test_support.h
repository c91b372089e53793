#pragma once
// Shared fixture pieces for the test suites: a fresh working state per test,
// scripted message boxes and instant pauses; the record builders (records.h).
#include "core/working_state.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"
#include "tests/support/records.h"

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
