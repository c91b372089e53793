/*
 * Tests how the closing message of a download is built and how chip capacity is read.
 * `answer_text` compares the file's checksum, CRC and option values in the working state with the
 * programmer's reply in `data_buf` and sets a match flag. `answer_form` picks one of five message
 * forms per model, and `answer_masked` picks the models that compare only the low 14 bits of the
 * CRC. `program_capacity` and `eeprom_limit` derive limits from the parameter page and the option
 * bytes. Each helper calls `select_model` and then lays out the memory map before reading, because
 * the per-model addresses such as `pin_addr_start` come from that layout.
 */
#include "link/download_command.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

using namespace testing_support;

namespace {

class Answer : public StateTest {
protected:
    // Writes the reply's values from `data_buf[1]` onward, leaving byte 0 as it was. The first two
    // values are read as the big-endian flash value: {0x12, 0x34} is shown as 1234.
    void reply(std::initializer_list<uint8_t> d) {
        int i = 1;
        for (uint8_t v : d) ws().data_buf[i++] = v;
    }
    // `match` is an out-parameter that `answer_text` overwrites, so callers seed it with the
    // opposite of the expected result.
    std::string text(Model m, bool& match) {
        select_model(m);
        testing_support::lay_out_memory_map();
        return answer_text(m, match);
    }
};

// Option bytes `file_buf[0x2120..0x2123]` are compared with reply bytes 3 to 6. A single differing
// byte (A3 against A4) appends the mismatch line and clears `match`, even though the checksums
// agree.
TEST_F(Answer, FormOneComparesChecksumAndFourOptionBytes) {
    ws().file_check_sum = 0x1234;
    select_model(Model::QX63P0688);
    testing_support::lay_out_memory_map();
    for (int i = 0; i < 4; ++i) ws().file_buf[0x2120 + i] = static_cast<uint8_t>(0xA0 + i);
    reply({0x12, 0x34, 0xA0, 0xA1, 0xA2, 0xA3});
    bool match = false;
    EXPECT_EQ(answer_text(Model::QX63P0688, match),
              "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\nFile Check_sum=1234\n"
              "Flash Check_sum=1234\nFile Option=A0A1A2A3\nFlash Option =A0A1A2A3");
    EXPECT_TRUE(match);
    reply({0x12, 0x34, 0xA0, 0xA1, 0xA2, 0xA4});
    EXPECT_EQ(answer_text(Model::QX63P0688, match),
              "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\nFile Check_sum=1234\n"
              "Flash Check_sum=1234\nFile Option=A0A1A2A3\nFlash Option =A0A1A2A4\n\n校验值不匹配，请注意!!!\n");
    EXPECT_FALSE(match);
}

// In this form, reply bytes 3 and 4 form the big-endian option CRC (0xBE, 0xEF → BEEF), which is
// compared with `crc_value_option`.
TEST_F(Answer, FormTwoOptionCrc) {
    ws().file_check_sum = 0x0001;
    ws().crc_value_option = 0xBEEF;
    reply({0x00, 0x01, 0xBE, 0xEF});
    bool match = false;
    EXPECT_EQ(text(Model::QX66P887, match),
              "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\nFile Check_sum=0001\n"
              "Flash Check_sum=0001\nFile Option CRC Value=BEEF\nFlash Option CRC Value=BEEF");
    EXPECT_TRUE(match);
}

// The option checksum 0x0102 from `file_check_sum1` differs from the reply's 0x0103. Starting
// `match` at true shows that `answer_text` clears it.
TEST_F(Answer, FormThreeOptionChecksum) {
    ws().file_check_sum = 0x0ABC;
    ws().file_check_sum1 = 0x0102;
    reply({0x0A, 0xBC, 0x01, 0x03});
    bool match = true;
    EXPECT_EQ(text(Model::QX1151, match),
              "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\nFile Check_sum=0ABC\n"
              "Flash Check_sum=0ABC\nFile Option Check_sum=0102\nFlash Option Check_sum=0103\n\n"
              "校验值不匹配，请注意!!!\n");
    EXPECT_FALSE(match);
}

// The reply's 0xC123 masks to 0x0123 and equals the file CRC, so a masked model matches. An
// unmasked model compares 0xC123 with 0x0123 and fails.
TEST_F(Answer, FormFourMaskedCrc) {
    ws().crc_value = 0x0123;
    ws().crc_value_option = 0x4567;
    reply({0xC1, 0x23, 0x45, 0x67});
    bool match = false;
    EXPECT_EQ(text(Model::QX65P7365, match),
              "程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！\n\nFile CRC Value=0123\n"
              "Flash CRC Value=0123\nFile Option CRC Value=4567\nFlash Option CRC Value=4567");
    EXPECT_TRUE(match);
    // unmasked models compare the whole value
    text(Model::QX63F0573, match);
    EXPECT_FALSE(match);
}

// Only the two CRC lines appear; the trailing reply bytes are not shown.
TEST_F(Answer, FormFiveCrcOnly) {
    ws().crc_value = 0x7777;
    reply({0x77, 0x77, 0x00, 0x00});
    bool match = false;
    EXPECT_EQ(text(Model::QX28F4899, match),
              "程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！\n\nFile CRC Value=7777\n"
              "Flash CRC Value=7777");
    EXPECT_TRUE(match);
}

// The chips of the CRC form with 14-bit program words: only the low 14 bits
// of the file's and the programmer's CRC count, and both are shown as compared.
constexpr Model kMaskedCrcModels[] = {
    Model::QX1122B,   Model::QX1163,    Model::QX1489,    Model::QX65F7135,  Model::QX65F7185,
    Model::QX65P2865, Model::QX65P4875, Model::QX65P7305, Model::QX65P7315,  Model::QX65P7325,
    Model::QX65P7325B, Model::QX65P7345, Model::QX65P7345B, Model::QX65P7358, Model::QX65P7365,
    Model::QX65P7375, Model::QX65P7395, Model::QX65P7685, Model::W550,       Model::W553};

// `file_shown` and `flash_shown` are the expected hex texts after masking. A difference in bit 13
// survives the mask, so its case fails.
struct MaskCase {
    uint16_t file_crc, flash_crc;
    bool match;
    const char* file_shown;
    const char* flash_shown;
};

TEST_F(Answer, MaskedCrcComparesTheLowFourteenBits) {
    const MaskCase cases[] = {
        {0xC123, 0xC123, true, "0123", "0123"},   // both with bits 15 and 14 set
        {0x8123, 0x0123, true, "0123", "0123"},   // the file's bit 15 only
        {0x4123, 0x4123, true, "0123", "0123"},   // bit 14 on both sides
        {0x0123, 0xC123, true, "0123", "0123"},   // the programmer's top bits only
        {0xC123, 0xC124, false, "0123", "0124"},  // a difference in bit 0
        {0x2123, 0x0123, false, "2123", "0123"},  // a difference in bit 13
    };
    // Every listed model is tried with every case. `match` starts opposite to the expected value
    // so that an unset flag cannot pass.
    for (Model m : kMaskedCrcModels)
        for (const MaskCase& c : cases) {
            ws().crc_value = c.file_crc;
            ws().crc_value_option = 0x4567;
            // The programmer's CRC goes into the reply high byte first, matching how `answer_text`
            // reads it.
            reply({static_cast<uint8_t>(c.flash_crc >> 8), static_cast<uint8_t>(c.flash_crc), 0x45, 0x67});
            bool match = !c.match;
            const std::string head = "程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！\n\n";
            std::string expected = head + "File CRC Value=" + c.file_shown + "\nFlash CRC Value=" + c.flash_shown +
                                   "\nFile Option CRC Value=4567\nFlash Option CRC Value=4567";
            if (!c.match) expected += "\n\n校验值不匹配，请注意!!!\n";
            EXPECT_EQ(text(m, match), expected) << model_name(m) << " " << std::hex << c.file_crc << " " << c.flash_crc;
            EXPECT_EQ(match, c.match) << model_name(m) << " " << std::hex << c.file_crc << " " << c.flash_crc;
        }
    // A chip with 16-bit words compares and shows the whole value.
    for (Model m : {Model::QX63F0573, Model::QX63P2363, Model::QX28F0939}) {
        ws().crc_value = 0xC123;
        reply({0x01, 0x23, 0x45, 0x67});
        bool match = true;
        // Unmasked models print the full 0xC123 on the file side. The search for a substring
        // ignores the option lines that follow.
        EXPECT_NE(text(m, match).find("File CRC Value=C123\nFlash CRC Value=0123\n"), std::string::npos);
        EXPECT_FALSE(match) << model_name(m);
    }
}

struct FormCase {
    Model model;
    AnswerForm form;
};

class FormOfModel : public ::testing::TestWithParam<FormCase> {};

// Each case checks one representative model of a family against its form.
TEST_P(FormOfModel, ByFamily) { EXPECT_EQ(answer_form(GetParam().model), GetParam().form); }

INSTANTIATE_TEST_SUITE_P(
    Models, FormOfModel,
    ::testing::Values(FormCase{Model::VK62P83, AnswerForm::Option4Bytes}, FormCase{Model::QX66P04, AnswerForm::Option4Bytes},
                      FormCase{Model::QX85P587, AnswerForm::Option4Bytes}, FormCase{Model::QXA305, AnswerForm::Option4Bytes},
                      FormCase{Model::QX63P2363, AnswerForm::Crc}, FormCase{Model::QX66P887, AnswerForm::OptionCrc},
                      FormCase{Model::QX63F0833, AnswerForm::OptionChecksum}, FormCase{Model::QX28F4899, AnswerForm::CrcOnly},
                      FormCase{Model::W550, AnswerForm::Crc}, FormCase{Model::QX1120, AnswerForm::Crc}));

// Counts masked models over all `kModelCount` models. Together with the list test, the count of 20
// means no unlisted model is masked.
TEST(AnswerMask, TwentyMaskedModels) {
    int masked = 0;
    for (int i = 0; i < kModelCount; ++i) masked += answer_masked(static_cast<Model>(i));
    EXPECT_EQ(masked, 20);
    EXPECT_TRUE(answer_masked(Model::W553));
    EXPECT_FALSE(answer_masked(Model::QX63P2363));
}

class Capacity : public StateTest {
protected:
    // The buffer is filled with 0xFF first so untouched bytes read as erased. The ROM end is
    // stored big-endian at +6/+7 and the program end little-endian at +0x80/+0x81.
    void set_page(Model m, int32_t rom_end, int32_t program_end) {
        select_model(m);
        testing_support::lay_out_memory_map();
        auto& b = ws().file_buf;
        b.fill(0xFF);
        const int p = ws().pin_addr_start;
        b[p + 6] = static_cast<uint8_t>(rom_end >> 8);
        b[p + 7] = static_cast<uint8_t>(rom_end);
        b[p + 0x80] = static_cast<uint8_t>(program_end);
        b[p + 0x81] = static_cast<uint8_t>(program_end >> 8);
    }
};

// With bit 0 of option byte 8 clear, the limit is the fixed 0x43FF. With it set, the limit is half
// the ROM end: 0x1FFF >> 1 = 0x0FFF.
TEST_F(Capacity, ReplacedLimitOfTheMtpModels) {
    set_page(Model::QX63P2383, 0x1FFF, 0x43FF);
    ws().file_buf[ws().config_addr_start + 8] = 0xFE;  // bit 0 clear: fixed limit
    auto cap = program_capacity(Model::QX63P2383);
    EXPECT_TRUE(cap.checked);
    EXPECT_EQ(cap.limit, 0x43FF);
    EXPECT_EQ(cap.end, 0x43FF);
    ws().file_buf[ws().config_addr_start + 8] = 0xFF;  // bit 0 set: the group's limit
    EXPECT_EQ(program_capacity(Model::QX63P2383).limit, 0x1FFF >> 1);
}

// `QX68P88` and `QXA305` are not checked at all. For `QX28F0559`, the limit 0x7FFF is read
// big-endian from 0xF009/0xF00A and the end 0x1000 little-endian from 0xF900/0xF901. `QX63F0573`
// takes half of 0x7FFF, and `QX63P0688` gets an EEPROM limit of 0.
TEST_F(Capacity, GroupsAndEepromLimits) {
    EXPECT_FALSE(program_capacity(Model::QX68P88).checked);
    EXPECT_FALSE(program_capacity(Model::QXA305).checked);
    select_model(Model::QX28F0559);
    testing_support::lay_out_memory_map();
    auto& b = ws().file_buf;
    b[0xF009] = 0x7F; b[0xF00A] = 0xFF;
    b[0xF900] = 0x00; b[0xF901] = 0x10;
    auto cap = program_capacity(Model::QX28F0559);  // 8051 type: long form, not shifted
    EXPECT_EQ(cap.limit, 0x7FFF);
    EXPECT_EQ(cap.end, 0x1000);
    select_model(Model::QX63F0573);
    testing_support::lay_out_memory_map();
    EXPECT_EQ(program_capacity(Model::QX63F0573).limit, 0x7FFF >> 1);
    EXPECT_EQ(eeprom_limit(Model::QX63F4823), 256);
    EXPECT_EQ(eeprom_limit(Model::QX28F0542), 2048);
    EXPECT_EQ(eeprom_limit(Model::RHL57), 512);
    EXPECT_EQ(eeprom_limit(Model::QX63P0688), 0);
}

} // namespace
