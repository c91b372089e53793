// Where the firmware reader finds the stand-in marker: in the data bytes placed at
// their addresses, one stretch of consecutive addresses at a time. A marker split
// between two records that continue one another is found, whatever order the file
// gives them in; the same split with a gap of one address between the records is
// no marker, since the gap ends the stretch.
#include "files/firmware_list.h"
#include "link/firmware_file.h"
#include "tests/support/firmware_files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kAt = 0x08004000;

// One S3 record: its address and its data.
struct Piece {
    uint32_t address;
    std::string data;
};

struct MarkerCase {
    const char* name;
    std::vector<Piece> pieces;  // in file order
    bool stand_in;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

const std::string kMarker(kStandInMarker);
// The marker cut after its tenth byte.
const std::string kHead = kMarker.substr(0, 10);
const std::string kTail = kMarker.substr(10);

const MarkerCase kCases[] = {
    {"WholeInOneRecord", {{kAt, kMarker}}, true},
    {"SplitBetweenRecordsThatTouch", {{kAt, kHead}, {kAt + 10, kTail}}, true},
    {"SplitBetweenRecordsThatTouchGivenBackwards", {{kAt + 10, kTail}, {kAt, kHead}}, true},
    {"SplitAcrossAGapOfOneAddress", {{kAt, kHead}, {kAt + 11, kTail}}, false},
    {"SplitAcrossAGapOfOneAddressGivenBackwards", {{kAt + 11, kTail}, {kAt, kHead}}, false},
    {"SplitAcrossAGapOfOneRecord", {{kAt, kHead}, {kAt + 10 + 48, kTail}}, false},
    // The gap ends one stretch; the next one is searched on its own.
    {"WholeAfterAGap", {{kAt, "QUILLON"}, {kAt + 0x100, kMarker}}, true},
    {"WholeBeforeAGap", {{kAt, kMarker}, {kAt + 0x100, "FIRMWARE"}}, true},
};

class StandInMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(StandInMarker, IsFoundOnlyInOneStretchOfConsecutiveAddresses) {
    const MarkerCase& c = GetParam();
    std::string text;
    for (const Piece& p : c.pieces) text += firmware_files::record('3', p.address, std::vector<uint8_t>(p.data.begin(), p.data.end()));
    text += firmware_files::record('7', kAt, {});
    const FirmwareFile file = parse_firmware(text);
    ASSERT_EQ(file.fault, "") << text;
    EXPECT_EQ(file.stand_in, c.stand_in) << text;
    // The reader's own search, on the records as read.
    EXPECT_EQ(carries_stand_in_marker(file.records, file.data), c.stand_in);
}

INSTANTIATE_TEST_SUITE_P(Splits, StandInMarker, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
