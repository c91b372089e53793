// QX63P0688, QX63P0278 and QX63P0638: one layout in option bytes 0 and 1, shared
// by their encoders and decoders.
#include "options/option_codecs.h"
#include "options/option_engine.h"

using namespace codec;

namespace {

const Codec& qx63p0688() {
    // A single codec serves three models. Unlisted lvrs text takes 1111, read back as 3.8V, and pw
    // stores ON as 0.
    static const Codec c{
        items(Slot::wdt, "0:1-0", "OFF=00 OF=01 *=11", "00=OFF 01=OF 11=ON"),
        items(Slot::Fs, "0:4-2", "8=111 7=110 6=101 5=100 4=011 3=010 2=001 *=000",
              "000=1 001=2 010=3 011=4 100=5 101=6 110=7 111=8"),
        items(Slot::xt, "0:7-5", "8M=001 4M=010 2M=011 1M=100 500K=101 455K=110 *=111",
              "000=16M 001=8M 010=4M 011=2M 100=1M 101=500K 110=455K 111=32K"),
        items(Slot::p12f, "1:0", "ON=1 *=0", "0=OFF 1=ON"),
        items(Slot::lvrs, "1:6-3",
              "1.2V=0000 1.4V=0001 1.5V=0010 1.6V=0011 1.8V=0100 2.0V=0101 2.2V=0110 2.4V=0111 "
              "2.5V=1000 2.6V=1001 2.7V=1010 2.8V=1011 3.0V=1100 3.2V=1101 3.6V=1110 *=1111",
              "0000=1.2V 0001=1.4V 0010=1.5V 0011=1.6V 0100=1.8V 0101=2.0V 0110=2.2V 0111=2.4V "
              "1000=2.5V 1001=2.6V 1010=2.7V 1011=2.8V 1100=3.0V 1101=3.2V 1110=3.6V 1111=3.8V"),
        items(Slot::pw, "1:7", "ON=0 *=1", "0=ON 1=OFF"),
    };
    return c;
}

} // namespace

// The QX63P0278 and QX63P0638 entry points reuse this codec, so changing any step here changes all
// three models.
void calc_cfg_QX63P0688() { qx63p0688().encode(); }
void anal_cfg_QX63P0688() { qx63p0688().decode(); }
void calc_cfg_QX63P0278() { qx63p0688().encode(); }
void anal_cfg_QX63P0278() { qx63p0688().decode(); }
void calc_cfg_QX63P0638() { qx63p0688().encode(); }
void anal_cfg_QX63P0638() { qx63p0688().decode(); }
