// The one bound of a firmware record: its data may end at 0xFFFFFFFF, never past
// it; the update's file reader and its write frames keep to it.
#include "link/firmware_file.h"
#include "tests/support/test_support.h"

#include <cstdio>
#include <fstream>

namespace {

std::string write_temp(const std::string& text) {
    const std::string path = testing_support::temp_dir() + "fw.srec";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(FirmwareBound, LastByteAtTheTopIsInsideOnePastIsNot) {
    struct Case {
        uint32_t address;
        int count;
        bool fits;
    };
    const Case cases[] = {
        {0xFFFFFFF0, 16, true},   // last byte at 0xFFFFFFFF
        {0xFFFFFFFF, 1, true},
        {0xFFFFFFD0, 48, true},
        {0xFFFFFFF1, 16, false},  // one byte past the top
        {0xFFFFFFFF, 2, false},
        {0xFFFFFFD1, 48, false},
        {0x08004000, 48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + "+" + std::to_string(c.count));
        EXPECT_EQ(firmware_span_fits(c.address, static_cast<uint64_t>(c.count)), c.fits);
        const std::string path = write_temp(testing_support::s3_record(c.address, c.count) + "S70500000000FA\r\n");
        const FirmwareFile file = read_firmware_file(path);
        if (c.fits) {
            EXPECT_EQ(file.error, "");
            const auto frames = group_firmware(file);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].address, c.address);
            EXPECT_EQ(frames[0].data.size(), static_cast<size_t>(c.count));
        } else {
            EXPECT_EQ(file.error, "固件文件第 1 行地址或长度超出范围：" + path);
        }
    }
    EXPECT_TRUE(firmware_span_fits(0, 0x100000000ull));
    EXPECT_FALSE(firmware_span_fits(1, 0x100000000ull));
    EXPECT_FALSE(firmware_span_fits(0x100000000ull, 0));
}

// Data at 0 does not continue a record that ends at the top: no frame wraps round.
TEST(FirmwareBound, NoFrameRunsOverTheTopIntoAddressZero) {
    const FirmwareFile file = read_firmware_file(write_temp(testing_support::s3_record(0xFFFFFFF0, 16) + testing_support::s3_record(0x00000000, 16) + "S70500000000FA\r\n"));
    ASSERT_EQ(file.error, "");
    const auto frames = group_firmware(file);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].address, 0xFFFFFFF0u);
    EXPECT_EQ(frames[0].data.size(), 16u);
    EXPECT_EQ(frames[1].address, 0u);
    EXPECT_EQ(frames[1].data.size(), 16u);
}

} // namespace
