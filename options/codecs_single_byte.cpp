// The oldest one-time-programmable models: every option in option byte 0, the
// code protection in bit 7 (0 = protected), decoded from the option copy.
#include "core/working_state.h"
#include "core/hex_text.h"
#include "options/option_codecs.h"
#include "options/option_engine.h"

using namespace codec;

namespace {

// The encode table has no `*` or 74 entry; carrier_enc appends these per model, and 111 decodes as
// 74.
constexpr std::string_view kCarrierEnc = "06=000 36=001 50=010 53=011 56=100 61=101 64=110";
constexpr std::string_view kCarrierDec = "000=06 001=36 010=50 011=53 100=56 101=61 110=64 111=74";

// The single space keeps the appended words separate items. vz62p53 appends "*=111"; qx85p58
// appends "74=111 *=111".
std::string carrier_enc(std::string_view extra) { return std::string(kCarrierEnc) + " " + std::string(extra); }

// Encoder-only protection, for the models whose decoder is empty.
Step protection_no_decode() { return items(Slot::pw, "0:7", "ON=0 *=1", ""); }

const Codec& vk62p83() {  // also QX35P69 and QX35T58
    // Shared with QX35P69 and QX35T58. XT has no encode entry, so it takes 11 through `*`, which
    // decodes as XT.
    static const Codec c{
        items(Slot::xt, "0:1-0", "RC2=00 RC4=01 RC8=10 *=11", "00=RC2 01=RC4 10=RC8 11=XT"),
        items(Slot::lvr, "0:5", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvrs, "0:4", "2.1V=0 *=1", "0=2.1V 1=3.6V"),
        items(Slot::LCD, "0:2", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::p12f, "0:3", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::freq, "0:6", "2=1 *=0", "0=1 1=2"),
        protection("0:7"),
    };
    return c;
}

const Codec& vz62p53() {
    static const Codec c{
        items(Slot::cw, "0:2-0", carrier_enc("*=111"), kCarrierDec),
        protection("0:7"),
    };
    return c;
}

// "LP" and "HS" are stored as "RC1", the clock that they stand for on this chip.
void vz33p79_clock_alias() {
    std::string& xt = ws().xt_message;
    // Rewrites the slot text itself, so after encoding an LP or HS choice reads RC1. The hook is
    // listed before the xt step so that step encodes 01, and it has no decode side.
    if (xt == "LP" || xt == "HS") xt = "RC1";
}

const Codec& vz33p79() {
    static const Codec c{
        items(Slot::p12f, "0:3", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvr, "0:2", "ON=1 *=0", "0=OFF 1=ON"),
        hook(&vz33p79_clock_alias, nullptr),
        items(Slot::xt, "0:1-0", "XT=00 RC1=01 RC2=10 RC3=11 *=11", "00=XT 01=RC1 10=RC2 11=RC3"),
        protection("0:7"),
    };
    return c;
}

const Codec& vz33p89() {
    // Fs and Fsys keep their two-bit text as the stored code; 00 or any other unlisted text
    // encodes as 11.
    static const Codec c{
        items(Slot::LCD, "0:5", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvr, "0:4", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::Fs, "0:3-2", "01=01 10=10 *=11", "01=01 10=10 11=11"),
        items(Slot::Fsys, "0:1-0", "01=01 10=10 *=11", "01=01 10=10 11=11"),
        protection("0:7"),
    };
    return c;
}

// Option byte 0 AND (0xF8 + the slot's binary digits), kept to eight bits: bits
// 2-0 take the value, and a value above 7 reaches into the bits above.
void vz33p5x_oscillator() {
    auto& b = ws().config_option[0];
    // Worked: osc "011" gives 0xF8 + 3 = 0xFB, which clears bit 2 and keeps bits 1-0, so a byte
    // whose bits 2-0 were 111 ends as 011. The 0xF8 part keeps bits 7-3 as they were.
    uint32_t mask = (0xF8u + static_cast<uint32_t>(StrToBin(ws().osc_message))) & 0xFFu;
    b = static_cast<uint8_t>(b & mask);
}

const Codec& vz33p53() {
    static const Codec c{
        items(Slot::lvr, "0:5", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::lvrs, "0:4", "2.1V=0 *=1", "0=2.1V 1=3.6V"),
        items(Slot::p12f, "0:3", "OFF=0 *=1", "0=OFF 1=ON"),
        protection("0:7"),
        items(Slot::osc, "0:2-0", "", "001=001 011=011 110=110 111=111"),
        hook(&vz33p5x_oscillator, nullptr),
    };
    return c;
}

const Codec& vz33p54() {
    // Unlike vz33p53, every three-bit code decodes here: 110 and 111 read back as 100 and 101.
    static const Codec c{
        items(Slot::lvr, "0:5", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::lvrs, "0:4", "2.1V=0 *=1", "0=2.1V 1=3.6V"),
        items(Slot::p12f, "0:3", "OFF=0 *=1", "0=OFF 1=ON"),
        protection("0:7"),
        items(Slot::osc, "0:2-0", "", "000=000 001=001 010=010 011=011 100=100 101=101 110=100 111=101"),
        hook(&vz33p5x_oscillator, nullptr),
    };
    return c;
}

const Codec& vz62p53r() {
    static const Codec c{
        items(Slot::pl, "0:4", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::xt, "0:3", "XT=0 *=1", "0=XT 1=RC"),
        items(Slot::cw, "0:2-0", carrier_enc("*=111"), kCarrierDec),
        protection("0:7"),
    };
    return c;
}

const Codec& qx35p39b() {
    static const Codec c{
        items(Slot::lvrs, "0:5", "2.1V=0 *=1", "0=2.1V 1=3.6V"),
        items(Slot::freq, "0:4", "2=1 *=0", "0=1 1=2"),
        items(Slot::p12f, "0:3", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvr, "0:2", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::xt, "0:1-0", "XT=00 RC1=01 RC2=10 *=11", "00=XT 01=RC1 10=RC2 11=RC3"),
        protection("0:7"),
    };
    return c;
}

const Codec& qx35p64() {  // the decoder is empty
    // Every decode string is empty, so protection also uses the encoder-only step.
    static const Codec c{
        items(Slot::LCD, "0:6", "ON=0 *=1", ""),
        items(Slot::lvr, "0:5", "ON=0 *=1", ""),
        items(Slot::p12f, "0:4", "ON=0 *=1", ""),
        protection_no_decode(),
    };
    return c;
}

const Codec& qx85p04() {  // decoded from the option copy
    static const Codec c{
        items(Slot::xt, "0:6", "XT=0 *=1", "0=XT 1=RC4", Src::Copy),
        protection("0:7"),
    };
    return c;
}

const Codec& qx35p74() {
    static const Codec c{
        items(Slot::LCD, "0:6", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvr, "0:5", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::xt, "0:4", "RC2=0 *=1", "0=RC2 1=RC1"),
        protection("0:7"),
    };
    return c;
}

const Codec& qx85p587() {  // the decoder is empty
    static const Codec c{
        items(Slot::p12f, "0:6", "ON=0 *=1", ""),
        items(Slot::xt, "0:5-4", "1M=00 2M=01 4M=10 8M=11 *=11", ""),
        protection_no_decode(),
    };
    return c;
}

const Codec& qx35p33() {
    // RC2 has no encode entry, so it and any other unlisted text take 00, which decodes as RC2.
    static const Codec c{
        items(Slot::ofreq, "0:5-4", "1=00 2=01 3=10 *=11", "00=1 01=2 10=3 11=4"),
        items(Slot::p12f, "0:3", "OFF=1 *=0", "0=ON 1=OFF"),
        items(Slot::LCD, "0:2", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::xt, "0:1-0", "RC8=10 RC4=01 XT=11 *=00", "00=RC2 01=RC4 10=RC8 11=XT"),
        protection("0:7"),
    };
    return c;
}

const Codec& qx35p53b() {  // encoder also of QX35P59, whose decoder is empty
    // The xt codes differ from qx35p33: XT is 01 here and 11 there, and RC8 is 11 here.
    static const Codec c{
        items(Slot::freq, "0:6", "2=1 *=0", "0=1 1=2"),
        items(Slot::lvr, "0:5", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::lvrs, "0:4", "3.6v=1 *=0", "0=2.1v 1=3.6v"),
        items(Slot::p12f, "0:3", "OFF=1 *=0", "0=ON 1=OFF"),
        items(Slot::LCD, "0:2", "ON=0 *=1", "0=ON 1=OFF"),
        items(Slot::xt, "0:1-0", "RC8=11 RC4=10 XT=01 *=00", "00=RC2 01=XT 10=RC4 11=RC8"),
        protection("0:7"),
    };
    return c;
}

const Codec& qx85p88() {  // protection only
    static const Codec c{protection("0:7")};
    return c;
}

const Codec& qx85p58() {
    // 74 is listed explicitly and shares 111 with the `*` entry, so both decode as 74.
    static const Codec c{
        items(Slot::p12f, "0:5", "OFF=0 *=1", "0=OFF 1=ON"),
        items(Slot::pl, "0:4", "N=0 *=1", "0=N 1=P"),
        items(Slot::xt, "0:3", "XT=0 *=1", "0=XT 1=RC"),
        items(Slot::cw, "0:2-0", carrier_enc("74=111 *=111"), kCarrierDec),
        protection("0:7"),
    };
    return c;
}

} // namespace

// Each model name maps to one codec; several names share a codec and so share its layout.
void calc_cfg_VK62P83() { vk62p83().encode(); }
void anal_cfg_VK62P83() { vk62p83().decode(); }
void calc_cfg_QX35P69() { vk62p83().encode(); }
void anal_cfg_QX35P69() { vk62p83().decode(); }
void calc_cfg_QX35T58() { vk62p83().encode(); }
void anal_cfg_QX35T58() { vk62p83().decode(); }
void calc_cfg_VZ62P53() { vz62p53().encode(); }
void anal_cfg_VZ62P53() { vz62p53().decode(); }
void calc_cfg_VZ33P79() { vz33p79().encode(); }
void anal_cfg_VZ33P79() { vz33p79().decode(); }
void calc_cfg_VZ33P89() { vz33p89().encode(); }
void anal_cfg_VZ33P89() { vz33p89().decode(); }
void calc_cfg_VZ33P53() { vz33p53().encode(); }
void anal_cfg_VZ33P53() { vz33p53().decode(); }
void calc_cfg_VZ33P54() { vz33p54().encode(); }
void anal_cfg_VZ33P54() { vz33p54().decode(); }
void calc_cfg_VZ62P53R() { vz62p53r().encode(); }
void anal_cfg_VZ62P53R() { vz62p53r().decode(); }
void calc_cfg_QX35P39B() { qx35p39b().encode(); }
void anal_cfg_QX35P39B() { qx35p39b().decode(); }
void calc_cfg_QX35P64() { qx35p64().encode(); }
void anal_cfg_QX35P64() { qx35p64().decode(); }
void calc_cfg_QX85P04() { qx85p04().encode(); }
void anal_cfg_QX85P04() { qx85p04().decode(); }
void calc_cfg_QX35P74() { qx35p74().encode(); }
void anal_cfg_QX35P74() { qx35p74().decode(); }
void calc_cfg_QX85P587() { qx85p587().encode(); }
void anal_cfg_QX85P587() { qx85p587().decode(); }
void calc_cfg_QX35P33() { qx35p33().encode(); }
void anal_cfg_QX35P33() { qx35p33().decode(); }
void calc_cfg_QX35P53B() { qx35p53b().encode(); }
void anal_cfg_QX35P53B() { qx35p53b().decode(); }
void calc_cfg_QX35P59() { qx35p53b().encode(); }
// QX35P59 decodes nothing; its encoder is the QX35P53B codec.
void anal_cfg_QX35P59() {}
void calc_cfg_QX85P88() { qx85p88().encode(); }
void anal_cfg_QX85P88() { qx85p88().decode(); }
void calc_cfg_QX85P58() { qx85p58().encode(); }
void anal_cfg_QX85P58() { qx85p58().decode(); }
