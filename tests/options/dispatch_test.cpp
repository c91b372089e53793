// Codec engine, slot names, encoder and decoder dispatch, ROM view refresh.
#include "chip/option_chains.h"
#include "core/main_hooks.h"
#include "options/option_codecs.h"
#include "options/option_engine.h"
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

#include <set>
#include <stdexcept>

using testing_support::select_model;

namespace {

class DispatchTest : public testing_support::StateTest {
protected:
    // Selects the model, then sets every image byte to 0xFF before laying out the memory map, so
    // each test starts from an all-0xFF image with the layout for that model.
    void choose(Model m) {
        select_model(m);
        ws().file_buf.fill(0xFF);
        testing_support::lay_out_memory_map();
    }
    void TearDown() override {
        // The lambda installed in PlacesThirtyTwoBytesTwiceAndRefreshesTheView captures that
        // test's locals by reference, so the hook is cleared before the base teardown.
        main_hooks().load_rom_view = nullptr;
        StateTest::TearDown();
    }
};

// ---- slots by name -------------------------------------------------------------------

TEST_F(DispatchTest, SlotsByName) {
    EXPECT_EQ(slot_by_name("xt_message"), Slot::xt);
    EXPECT_EQ(slot_by_name("lock12"), Slot::lock12);
    EXPECT_EQ(slot_by_name("Fsys_message"), Slot::Fsys);
    // Name lookup is case-sensitive, and a name outside the known slots gives std::nullopt.
    EXPECT_EQ(slot_by_name("fsys_message"), std::nullopt);
    EXPECT_EQ(slot_by_name("lock16_message"), std::nullopt);
    slot_text(lock_slot(5)) = "5";
    slot_text(temp_slot(7)) = "t";
    slot_text(Slot::ofreq) = "o";
    EXPECT_EQ(ws().lock_message[5], "5");
    EXPECT_EQ(ws().temp_message[7], "t");
    EXPECT_EQ(ws().ofreq_message, "o");
    std::set<std::string*> distinct;
    // Each slot must round-trip through slot_name and slot_by_name and reach its own string; the
    // set-size check fails if two slots share one message.
    for (int i = 0; i < kSlotCount; ++i) {
        Slot s = static_cast<Slot>(i);
        distinct.insert(&slot_text(s));
        EXPECT_EQ(slot_by_name(slot_name(s)), s);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kSlotCount));
}

// ---- engine ----------------------------------------------------------------------------

TEST_F(DispatchTest, MalformedFieldListsAreRefused) {
    // Field lists are byte:bit or byte:high-low, joined by +. A bit of 8, a range written
    // low-high, byte 64 and text without a colon are each refused with std::logic_error.
    EXPECT_THROW(codec::parse_at("0:8"), std::logic_error);
    EXPECT_THROW(codec::parse_at("0:2-5"), std::logic_error);
    EXPECT_THROW(codec::parse_at("64:0"), std::logic_error);
    EXPECT_THROW(codec::parse_at("x"), std::logic_error);
    // Bare digits read as binary, so "012" is refused for its 2 while "101" is 5; "0x" marks hex
    // and "#" decimal.
    EXPECT_THROW(codec::parse_code("012"), std::logic_error);
    EXPECT_THROW(codec::items(Slot::xt, "0:1-0", "A=100", ""), std::logic_error);  // code wider than field
    EXPECT_THROW(codec::items(Slot::xt, "0:1-0", "A", ""), std::logic_error);
    EXPECT_EQ(codec::parse_code("0x25"), 0x25u);
    EXPECT_EQ(codec::parse_code("#12"), 12u);
    EXPECT_EQ(codec::parse_code("101"), 5u);
}

// The hook step below gets no first function and this one as its second; the test finds its text
// in osc_message after decode.
void set_osc_to_hook() { ws().osc_message = "hooked"; }

TEST_F(DispatchTest, EngineRunsEveryKindOfStep) {
    choose(Model::VK62P83);
    using namespace codec;
    // Expected bytes, traced. Fs "8" is code 111: its first two bits go to bits 3-2 of byte 0 and
    // its last to bit 5 of byte 1, so byte 0 stays 0xFF. Fs "2" (010) later gives 0x04 in those
    // bits and bit 5 clear. lock1 "31" codes only its 3, as 10, so byte 2 is 0xFE. page0 "3A" puts
    // A in bits 7-4 of byte 3, giving 0xAF. Byte 5 is 0xDA, the complement of the fixed 0x25.
    const Codec c{
        items(Slot::Fs, "0:3-2+1:5", "8=111 2=010 *=000", "111=8 010=2 000=1"),  // field across two bytes
        first_char(lock_slot(1), "2:1-0", "2=01 3=10 *=00", "00=1 01=2 10=3"),
        hex(page_slot(0), "3:7-4", 1),
        fixed("4:7-0", "0x25"),
        complement(4, 5),
        clear_only(items(Slot::lvr, "6:1-0", "A=01 *=10", "01=A 10=B")),
        hook(nullptr, &set_osc_to_hook),
    };
    auto& opt = ws().config_option;
    opt.fill(0xFF);
    ws().Fs_message = "8";
    ws().lock_message[1] = "31";
    ws().page_message[0] = "3A";  // only the low four bits fit
    ws().lvr_message = "A";
    opt[6] = 0xFE;                // clear-only keeps the cleared bit 0
    c.encode();
    EXPECT_EQ(opt[0], 0xFF);
    EXPECT_EQ(opt[2], 0xFE);
    EXPECT_EQ(opt[3], 0xAF);
    EXPECT_EQ(opt[4], 0x25);
    EXPECT_EQ(opt[5], 0xDA);
    // lvr "A" codes 01 in bits 1-0; clear-only clears bit 1 but does not set bit 0 again, so 0xFE
    // becomes 0xFC.
    EXPECT_EQ(opt[6], 0xFC);
    ws().Fs_message = "2";
    c.encode();
    EXPECT_EQ(opt[0] & 0x0C, 0x04);
    EXPECT_EQ(opt[1] & 0x20, 0x00);

    // decode reads the image at config_addr_start, not config_option, so the eight encoded bytes
    // are copied there first.
    for (int i = 0; i < 8; ++i) ws().file_buf[ws().config_addr_start + i] = opt[i];
    ws().Fs_message = ws().lock_message[1] = ws().page_message[0] = "";
    c.decode();
    EXPECT_EQ(ws().Fs_message, "2");
    EXPECT_EQ(ws().lock_message[1], "3");
    EXPECT_EQ(ws().page_message[0], "A");
    EXPECT_EQ(ws().osc_message, "hooked");
}

TEST_F(DispatchTest, ProgramTargetOnlyClearsBits) {
    choose(Model::QX63F0573);
    const codec::Codec c{codec::program_target(Slot::freq)};
    struct Case {
        const char* text;
        uint8_t before, after;
    } cases[] = {{"3", 0xFF, 0xFF}, {"2", 0xFF, 0xFE}, {"1", 0xFF, 0xFD}, {"", 0xFE, 0xFC}, {"2", 0xFD, 0xFC}};
    // Encoding clears target bits without setting any. From 0xFF, "2" clears bit 0, "1" clears bit
    // 1 and "3" clears none. An empty text clears bit 1 of 0xFE, and "2" on 0xFD gives 0xFC.
    for (const Case& k : cases) {
        ws().file_buf[0xF906] = k.before;
        ws().freq_message = k.text;
        c.encode();
        EXPECT_EQ(ws().file_buf[0xF906], k.after) << k.text;
    }
    // Decoding reads bits 1-0: 01 gives "1", 10 gives "2", 11 gives "3".
    for (auto [b, text] : {std::pair<uint8_t, const char*>{0xF9, "1"}, {0xFA, "2"}, {0xFB, "3"}, {0xF8, "3"}}) {
        ws().file_buf[0xF906] = b;
        c.decode();
        EXPECT_EQ(ws().freq_message, text);  // 00 leaves the previous text
    }
}

// ---- tables ----------------------------------------------------------------------------

TEST_F(DispatchTest, EveryModelHasRoutinesAndEachSlotIsTestedOnce) {
    std::multiset<Model> tested;
    // Every model must appear exactly once in the encoder chain and have a routine table; the
    // decoder chain must hold kModelCount distinct models.
    for (Model m : chain_order(OptionChain::Encoder)) {
        EXPECT_NE(codec::routines_of(m), nullptr) << model_name(m);
        tested.insert(m);
    }
    EXPECT_EQ(tested.size(), size_t(kModelCount));
    for (int i = 0; i < kModelCount; ++i) EXPECT_EQ(tested.count(static_cast<Model>(i)), 1u) << i;
    const auto& decoder = chain_order(OptionChain::Decoder);
    EXPECT_EQ(decoder.size(), size_t(kModelCount));  // QX1193's second comparison can never match first
    std::set<Model> decoded(decoder.begin(), decoder.end());
    EXPECT_EQ(decoded.size(), size_t(kModelCount));
    EXPECT_EQ(codec::routine_model(Model::QX4589), Model::QX65P7575);
    EXPECT_EQ(codec::routine_model(Model::RHL57), Model::QN1118);
    EXPECT_EQ(codec::routine_model(Model::QX63F0678B), Model::QX63F0678B);
}

// ---- dispatch ------------------------------------------------------------------------

TEST_F(DispatchTest, UnknownChipPlacesBlankBytesAndDecodesNothing) {
    choose(Model::VK62P83);
    // Both 32-byte places are set to 0x00 first, so the loop shows that encoding under an unknown
    // chip name writes 0xFF over both.
    ws().file_buf[0x2100] = 0x00;
    ws().file_buf[0x2120] = 0x00;
    ws().chip_message = "NOPE";
    ws().xt_message = "x";
    show_config_byte();
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(ws().file_buf[0x2100 + i], 0xFF);
        EXPECT_EQ(ws().file_buf[0x2120 + i], 0xFF);
    }
    // With a nonblank option byte and no matching decoder, xt_message keeps its text.
    ws().file_buf[0x2100] = 0x00;
    anal_cfg();
    EXPECT_EQ(ws().xt_message, "x");
}

TEST_F(DispatchTest, PlacesThirtyTwoBytesTwiceAndRefreshesTheView) {
    choose(Model::QX35P33);
    int loads = 0;
    Image seen{};
    main_hooks().load_rom_view = [&](const Image& img) {
        ++loads;
        seen = img;
    };
    ws().file_buf[0x2140] = 0x5A;
    show_config_byte();
    EXPECT_EQ(loads, 1);
    // The view hook runs once, and the image it received equals the final buffer, so it is called
    // after both places are written.
    EXPECT_EQ(seen, ws().file_buf);
    EXPECT_EQ(ws().file_buf[0x2100], 0xF4);
    EXPECT_EQ(ws().file_buf[0x2120], 0xF4);
    for (int i = 1; i < 32; ++i) EXPECT_EQ(ws().file_buf[0x2120 + i], ws().file_buf[0x2100 + i]);
    EXPECT_EQ(ws().file_buf[0x2140], 0x5A);  // option bytes 32..63 are not placed
}

TEST_F(DispatchTest, SharedDisplayNameRunsEveryMatchingEncoderButOneDecoder) {
    // VZ62P53 (carrier in bits 2-0) and VZ33P89 (LCD in bit 5, two fields in bits 3-0)
    // share a name: both encoders run, in chain order, on one buffer.
    ws().chip_names[static_cast<size_t>(Model::VZ33P89)] = slot(Model::VZ62P53);
    choose(Model::VZ62P53);
    ws().cw_message = "06";
    ws().LCD_message = "ON";
    show_config_byte();
    EXPECT_EQ(ws().file_buf[0x2100], 0xDF);  // VZ33P89 ran second and set bits 3-0 again
    ws().cw_message = ws().LCD_message = "";
    anal_cfg();
    EXPECT_EQ(ws().cw_message, "74");  // only VZ62P53, first in the decoder chain, decodes
    EXPECT_EQ(ws().LCD_message, "");
}

} // namespace
