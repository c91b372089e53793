/*
 * Tests the checksum code: the CRC step functions against a fixed check value and a bitwise
 * definition, and each model's check form against the lists in model_groups. They also run
 * acount_checksum on images laid out by ChecksumTest::use and check the ROM range it derives, the
 * byte sum and CRC, and where it stores range words, pin entries and check values. reference_crc
 * recomputes a CRC over 16-bit words in each byte order, so stored values are checked
 * independently of the code under test. Every fixture test calls use() first, because it selects
 * the model and resets the image to zeros.
 */
#include "core/check_values.h"
#include "chip/chip.h"
#include "tests/support/model_groups.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"


using testing_support::select_model;
using namespace checksum;

namespace {

class ChecksumTest : public testing_support::StateTest {
protected:
    // Selects the model and lays out its memory map, with an image of zeros.
    void use(Model m) {
        select_model(m);
        ws().file_buf.fill(0x00);
        testing_support::lay_out_memory_map();
    }
    // These helpers return writable references into file_buf at an absolute address, or at an
    // offset from the page, special-area or option base of the selected model.
    uint8_t& at(int addr) { return ws().file_buf[static_cast<size_t>(addr)]; }
    uint8_t& page(int off) { return at(ws().pin_addr_start + off); }
    uint8_t& special(int off) { return at(ws().spec_cfg_start + off); }
    uint8_t& option(int n) { return at(ws().config_addr_start + n); }
    // The variant is the byte at config_pwaddr_start, the option copy byte 0 that RangeCase refers
    // to.
    void set_variant(int v) { at(ws().config_pwaddr_start) = static_cast<uint8_t>(v); }
};

// ---- count_crc

TEST(CountCrcTest, CheckValues) {
    // Start value 0xFFFF, fed "123456789" byte by byte, must give 0xAEE7.
    uint16_t crc = 0xFFFF;
    for (char c : std::string("123456789")) crc = crc_update(crc, static_cast<uint8_t>(c));
    EXPECT_EQ(crc, 0xAEE7);

    crc = 0xFFFF;
    // count_crc takes two bytes and then the running CRC. Four pairs give 0x972D, and one more
    // crc_update with '9' reaches the same 0xAEE7, so a pair equals two single updates.
    for (const char* pair : {"12", "34", "56", "78"}) crc = count_crc(pair[0], pair[1], crc);
    EXPECT_EQ(crc, 0x972D);
    EXPECT_EQ(crc_update(crc, '9'), 0xAEE7);
}

TEST(CountCrcTest, MatchesBitwiseDefinition) {
    // Most-significant bit first: the byte goes into the high 8 bits, and each of 8 shifts XORs in
    // 0x8005 when the top bit was set, with no reflection and no final XOR.
    auto bitwise = [](uint8_t b, uint16_t crc) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
        return crc;
    };
    // Samples 4 start values × 16 values of a × 9 values of b, 576 pairs in all, each fed as a
    // then b.
    for (unsigned crc : {0x0000u, 0xFFFFu, 0x1234u, 0x8001u})
        for (unsigned a = 0; a < 256; a += 17)
            for (unsigned b = 0; b < 256; b += 29)
                ASSERT_EQ(count_crc(a, b, crc), bitwise(b, bitwise(a, crc)));
}

// ---- the tables

// Each model's check form and pin entries by the groups written out in
// tests/support/model_groups.h.
TEST(RangeTableTest, EveryModelIsInItsGroups) {
    using namespace model_groups;
    using testing_support::named;
    for (Model m : testing_support::all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const Check check = chip(m).checks.form;
        // The CRC models: the F000 family but the byte-sum models, and the MTP model QX63P2363.
        const bool f000 = family_by_lists(m) == Family::FF000;
        // CRC models are the F000 family minus the byte-sum-stored models, plus QX63P2363.
        EXPECT_EQ(is_crc_check(check), (f000 && !named(kByteSumStored, m)) || m == Model::QX63P2363)
            << "by " << kFamilyLists << " and " << in_list("kByteSumStored");
        EXPECT_EQ(check == Check::CrcHighMasked, named(kCrcHighMasked, m)) << "by " << in_list("kCrcHighMasked");
        EXPECT_EQ(check == Check::CrcLowFirst, named(kCrcLowFirst, m)) << "by " << in_list("kCrcLowFirst");
        EXPECT_EQ(check == Check::ByteSumStored, named(kByteSumStored, m)) << "by " << in_list("kByteSumStored");
        // Any model that stores a byte sum, or keeps its CRC outside the page, must be of family
        // FF000.
        if (check == Check::ByteSumStored || (is_crc_check(check) && !chip(m).checks.crc_in_page)) {
            EXPECT_EQ(family_of(m), Family::FF000);
        }
        // Variant 2 is used as the probe: a pin entry exists there exactly for models in
        // kPinEntries.
        EXPECT_EQ(pin_entry(m, 2).has_value(), named(kPinEntries, m)) << "by " << in_list("kPinEntries");
    }
}

// ---- range rows

struct RangeCase {
    Model model;
    int variant;                 // option copy byte 0
    int option_byte, option_value;  // one option byte to set (-1: none)
    // Expected rom_addr_end. When written, it lies big-endian after two zero bytes.
    int32_t rom_end;
    int written_at;              // page offset of the range words, -1 when not written
};

class RangeRowTest : public ChecksumTest, public ::testing::WithParamInterface<RangeCase> {};

// For J655 with option byte 2 = 0xFE, the end is 0x3FFF, so page +7..+10 read 00 00 3F FF. When
// written_at is -1, offsets 4 through 0x0A must be unchanged, which covers both places the words
// can go.
TEST_P(RangeRowTest, SetsRangeAndWritesPage) {
    const auto& c = GetParam();
    use(c.model);
    set_variant(c.variant);
    if (c.option_byte >= 0) option(c.option_byte) = static_cast<uint8_t>(c.option_value);
    // Snapshot taken after the inputs are set, so the else branch compares only what
    // acount_checksum changed.
    Image before = ws().file_buf;
    acount_checksum();
    EXPECT_EQ(ws().rom_addr_start, 0);
    EXPECT_EQ(ws().rom_addr_end, c.rom_end);
    if (c.written_at >= 0) {
        EXPECT_EQ(page(c.written_at), 0);
        EXPECT_EQ(page(c.written_at + 1), 0);
        EXPECT_EQ(page(c.written_at + 2), c.rom_end >> 8);
        EXPECT_EQ(page(c.written_at + 3), c.rom_end & 0xFF);
    } else {
        for (int off = 4; off <= 0x0A; ++off) EXPECT_EQ(page(off), before[ws().pin_addr_start + off]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RangeRowTest,
    ::testing::Values(RangeCase{Model::J655, 0, 2, 0x01, 0x1FFF, 7}, RangeCase{Model::J655, 0, 2, 0xFE, 0x3FFF, 7},
                      RangeCase{Model::QX63F0526, 0, 2, 0x01, 0x1FFF, -1},
                      RangeCase{Model::QX3088, 2, -1, 0, 0x07FF, 4}, RangeCase{Model::QX3088, 4, -1, 0, 0x0FFF, 4},
                      RangeCase{Model::QX65P7365, 7, -1, 0, 0x07FF, 7},
                      RangeCase{Model::QX63P0533, 0x55, -1, 0, 0x0FBF, 4}, RangeCase{Model::QX63P0533, 0x60, -1, 0, 0x07BF, 4},
                      RangeCase{Model::QX63P0533, 0x70, -1, 0, 0x1FBF, 4},
                      RangeCase{Model::QX66P887, 0x50, -1, 0, 0x3FFF, 4}, RangeCase{Model::QXA305, 0x10, -1, 0, 0x7FFF, 4},
                      RangeCase{Model::QX63P0383, 5, -1, 0, 0x0FF7, 4}, RangeCase{Model::QX63P0383, 3, -1, 0, 0x1FEF, 4},
                      RangeCase{Model::QX63T0528, 2, -1, 0, 0x07FF, 7}, RangeCase{Model::QX63T0528, 3, -1, 0, 0x0FFF, 7},
                      RangeCase{Model::QX9559, 0, 6, 0x08, 0x37FF, 7}, RangeCase{Model::QX28F0939, 0, 6, 0x00, 0x47FF, 7},
                      RangeCase{Model::QX28F0939, 0, 6, 0x40, 0x3FFF, 7}, RangeCase{Model::QX4538, 4, -1, 0, 0x07EB, 4},
                      RangeCase{Model::QX28F0542, 0, -1, 0, 0x7FFF, 7}, RangeCase{Model::QX1198, 6, -1, 0, 0x1FFF, 7}));

// The range end is read from 0x7D06 (high) and 0x7D07 (low) as 0x07FF. Only the first 0x800 of the
// 0x900 ones are summed, giving 0x800. The CRC stays at 0xFFFF and the image is unchanged.
TEST_F(ChecksumTest, RangeFromPageSumsOnlyAndStoresNothing) {
    use(Model::VK62P83);
    at(0x7D06) = 0x07;
    at(0x7D07) = 0xFF;
    for (int a = 0; a < 0x900; ++a) at(a) = 1;
    Image before = ws().file_buf;
    acount_checksum();
    EXPECT_EQ(ws().rom_addr_start, 0);
    EXPECT_EQ(ws().rom_addr_end, 0x07FF);
    EXPECT_EQ(ws().file_check_sum, 0x800);
    EXPECT_EQ(ws().crc_value, 0xFFFF);
    EXPECT_EQ(ws().file_buf, before);
    EXPECT_TRUE(ws().checksum_show);
}

// Bytes at 0x7D04 and 0x7D07 put the end below the start. Then both sums are 0, the CRC keeps its
// start value, and the stale file_check_sum2 of 9 is cleared.
TEST_F(ChecksumTest, EndBelowStartGivesEmptySums) {
    use(Model::QX63P2363);
    at(0x7D04) = 0x01;
    at(0x7D07) = 0x10;
    ws().file_check_sum2 = 9;
    acount_checksum();
    EXPECT_EQ(ws().file_check_sum, 0);
    EXPECT_EQ(ws().crc_value, 0xFFFF);
    EXPECT_EQ(ws().file_check_sum2, 0);
}

// Bytes 0x0B..0x2A are pre-filled with 0xEE to mark what is not written. For variant 2, page +7
// onwards holds 00 00 03 FF, then 80 0B 80 1B 02 00; +0x11 and +0x12 keep 0xEE; +0x13..+0x1A hold
// 80 00 80 01 80 02 80 03.
TEST_F(ChecksumTest, QX65P7365PinEntriesForVariant2AndNoneFor7) {
    use(Model::QX65P7365);
    for (int off = 0x0B; off <= 0x2A; ++off) page(off) = 0xEE;
    set_variant(2);
    acount_checksum();
    EXPECT_EQ(ws().rom_addr_end, 0x03FF);
    const std::vector<uint8_t> want = {0x00, 0x00, 0x03, 0xFF, 0x80, 11, 0x80, 27, 2, 0, 0xEE, 0xEE,
                                       0x80, 0, 0x80, 1, 0x80, 2, 0x80, 3, 0xEE};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(page(7 + static_cast<int>(i)), want[i]) << "page +" << 7 + i;

    // use() zeroes the image again before the variant 7 run. Its range 0x07FF lands at +9 and
    // +0x0A, and no pin entry is written.
    use(Model::QX65P7365);
    for (int off = 0x0B; off <= 0x2A; ++off) page(off) = 0xEE;
    set_variant(7);
    acount_checksum();
    EXPECT_EQ(page(9), 0x07);
    EXPECT_EQ(page(0x0A), 0xFF);
    for (int off = 0x0B; off <= 0x2A; ++off) EXPECT_EQ(page(off), 0xEE);
}

TEST_F(ChecksumTest, PinEntriesOfAnyVariantModels) {
    use(Model::QX63T0528);
    page(0x0F) = 0xEE;
    page(0x10) = 0xEE;
    set_variant(6);
    acount_checksum();
    EXPECT_EQ(page(0x0C), 12);
    EXPECT_EQ(page(0x0E), 13);
    EXPECT_EQ(page(0x0F), 0xEE);  // C and D are not written for this model
    // The entry for pin 11 is at 0x13 + 2 × 11 + 1 = 0x2A.
    EXPECT_EQ(page(0x13 + 2 * 11 + 1), 11);
    // pin_entry can be queried directly: W550 variant 0 has a = 16, and QX1163 has an entry for
    // variant 3, whose run ends at 15, but none for variant 4.
    auto w550 = pin_entry(Model::W550, 0);
    ASSERT_TRUE(w550);
    EXPECT_EQ(w550->a, 16);
    EXPECT_FALSE(pin_entry(Model::QX1163, 4));
    const auto qx1163 = pin_entry(Model::QX1163, 3);
    ASSERT_TRUE(qx1163);
    ASSERT_FALSE(qx1163->run.empty());
    EXPECT_EQ(qx1163->run.back(), 15);
}

// CRC over the ROM computed from the definition, for checking the stored values.
uint16_t reference_crc(const Image& img, int32_t end, Check order) {
    uint16_t crc = 0xFFFF;
    // Takes words 0 to end/2 over bytes 0..end, with the low byte at the even address. For end
    // 0x47FF, the last pair is 0x47FE and 0x47FF. The masked order keeps only the low 6 bits of
    // the high byte.
    for (int w = 0; w <= end / 2; ++w) {
        uint8_t lo = img[2 * w], hi = img[2 * w + 1];
        if (order == Check::CrcHighMasked) crc = count_crc(hi & 0x3F, lo, crc);
        else if (order == Check::CrcLowFirst) crc = count_crc(lo, hi, crc);
        else crc = count_crc(hi, lo, crc);
    }
    return crc;
}

TEST_F(ChecksumTest, QX28F0939LowByteFirstCrcInSpecialArea) {
    use(Model::QX28F0939);
    for (int a = 0; a < 0x4800; ++a) at(a) = static_cast<uint8_t>(a * 7 + (a >> 8));
    option(6) = 0x00;
    Image img = ws().file_buf;
    acount_checksum();
    EXPECT_EQ(ws().rom_addr_end, 0x47FF);
    uint16_t want = reference_crc(img, 0x47FF, Check::CrcLowFirst);
    EXPECT_EQ(ws().crc_value, want);
    EXPECT_NE(want, reference_crc(img, 0x47FF, Check::CrcHighFirst));
    // The CRC is stored low byte at special +2 and high byte at +3.
    EXPECT_EQ(special(2), want & 0xFF);
    EXPECT_EQ(special(3), want >> 8);
}

TEST_F(ChecksumTest, QX63F0696ByteSumInSpecialArea) {
    use(Model::QX63F0696);
    for (int a = 0; a <= 0x3FFF; ++a) at(a) = 0xFF;
    acount_checksum();
    EXPECT_EQ(ws().crc_value, 0xFFFF);
    // 0x4000 × 0xFF = 0x3FC000, truncated to 16 bits gives 0xC000, so special +2 holds 0x00 and +3
    // holds 0xC0.
    uint16_t sum = static_cast<uint16_t>(0x4000 * 0xFF);
    EXPECT_EQ(ws().file_check_sum, sum);
    EXPECT_EQ(special(2), sum & 0xFF);
    EXPECT_EQ(special(3), sum >> 8);
}

TEST_F(ChecksumTest, QX63P2363RangeFromPageMtpAreaAndCrcInPage) {
    use(Model::QX63P2363);
    // End 0x03FF. The MTP area is 0x8000..0x81FF for QX63P2363 and 0x8000..0x87FF for QX63P2383.
    // The CRC is high byte first, stored in page +0x82 (low) and +0x83 (high).
    at(0x7D06) = 0x03;
    at(0x7D07) = 0xFF;
    for (int a = 0; a < 0x400; ++a) at(a) = static_cast<uint8_t>(a);
    Image img = ws().file_buf;
    acount_checksum();
    EXPECT_EQ(ws().mtprom_addr_start, 0x8000);
    EXPECT_EQ(ws().mtprom_addr_end, 0x81FF);
    uint16_t want = reference_crc(img, 0x3FF, Check::CrcHighFirst);
    EXPECT_EQ(ws().crc_value, want);
    EXPECT_EQ(page(0x82), want & 0xFF);
    EXPECT_EQ(page(0x83), want >> 8);
    use(Model::QX63P2383);
    acount_checksum();
    EXPECT_EQ(ws().mtprom_addr_end, 0x87FF);
}

TEST_F(ChecksumTest, ByteSumMaskingOfOddAddresses) {
    for (Model m : {Model::QX28F0542, Model::QX63F0696}) {
        use(m);
        // Only the odd byte at address 1 is 0xFF. QX28F0542 counts its low 6 bits (0x3F), and
        // QX63F0696 counts all of it (0xFF).
        at(1) = 0xFF;
        acount_checksum();
        EXPECT_EQ(ws().file_check_sum, m == Model::QX28F0542 ? 0x003F : 0x00FF) << model_name(m);
    }
}

TEST_F(ChecksumTest, AllFFRomCrcMaskedAndUnmasked) {
    struct Case {
        Model model;
        uint16_t crc;
    };
    // ROM end 0x07FF for each.
    for (Case c : {Case{Model::QX65F7185, 0x0297}, Case{Model::QX62P0595, 0x00FC}}) {
        use(c.model);
        for (int a = 0; a <= 0x07FF; ++a) at(a) = 0xFF;
        acount_checksum();
        EXPECT_EQ(ws().rom_addr_end, 0x07FF);
        EXPECT_EQ(ws().crc_value, c.crc) << model_name(c.model);
    }
    // With option 6 = 0x08, the end is 0x37FF. Every byte is 0xFF, so low and high bytes are
    // equal, and the high-first reference gives the same value as low first.
    use(Model::QX28F0549);  // low byte first, unmasked
    option(6) = 0x08;
    for (int a = 0; a <= 0x37FF; ++a) at(a) = 0xFF;
    acount_checksum();
    EXPECT_EQ(ws().crc_value, reference_crc(ws().file_buf, 0x37FF, Check::CrcHighFirst));
}

} // namespace
