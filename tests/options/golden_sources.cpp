// Where each decoder reads its option bits: the bits taken from the option copy,
// the rest from the option area. Models not listed read the option area only.
#include "golden_support.h"

#include <map>

namespace golden {

const char* copy_bits(Model m) {
    static const std::map<Model, const char*> kCopy = {
        // single option byte: the protection bit from the copy
        {Model::VK62P83, "0:7=1"}, {Model::VZ62P53, "0:7=1"}, {Model::VZ33P79, "0:7=1"}, {Model::VZ33P89, "0:7=1"},
        {Model::VZ33P53, "0:7=1"}, {Model::VZ33P54, "0:7=1"}, {Model::VZ62P53R, "0:7=1"}, {Model::QX35P39B, "0:7=1"},
        {Model::QX35P69, "0:7=1"}, {Model::QX35P64, "0:7=1"}, {Model::QX85P04, "*"}, {Model::QX35P74, "0:7=1"},
        {Model::QX35T58, "0:7=1"}, {Model::QX85P587, "0:7=1"}, {Model::QX35P33, "0:7=1"}, {Model::QX35P53B, "0:7=1"},
        {Model::QX35P59, "0:7=1"}, {Model::QX85P88, "*"}, {Model::QX85P58, "0:7=1"},
        // first multi-field generation: the protection bit from the copy
        {Model::QX65P58, "3:5=1"}, {Model::QX63P38, "1:7=1"}, {Model::QX63P438, "1:7=1"}, {Model::QX63P738, "1:7=1"},
        {Model::QX63P79, "1:7=1"}, {Model::QX68P88, "1:4=1"}, {Model::QX66P087, "1:7=1"}, {Model::QX66P04, "1:7=1"},
        {Model::QX66P09, "1:7=1"}, {Model::QX66P19, "1:7=1"},
        // calibration and compatibility models
        {Model::QXA305, "*"}, {Model::QX63P0533, "0=FF 2:1-0=11"},
        // later series: the watchdog from the copy, or everything
        {Model::QX63P0285, "0:1-0=11"}, {Model::QX63T4863, "0:1-0=11"}, {Model::QX65P7365, "*"}, {Model::QX65P7375, "*"},
        // index-coded
        {Model::W550, "0=FF 2=FF 4:5-0=111111 28=FF 29=FF 30=FF 31=FF"},
        {Model::QX65P7358, "10:3=1 11:1=1 18:3=1 19:1=1"},
        {Model::QX65P7395, "*"}, {Model::QX65P7325, "*"}, {Model::QX65P7305, "*"},
        {Model::QX65P7685, "4=FF 5=FF 8=FF 10=FF 11=FF"}, {Model::QX65P2865, "*"},
        // flash, target in lock7: the true bytes from the copy
        {Model::QX63F0696, "0=FF 2=FF 4=FF"}, {Model::QX63F0698, "0=FF 2=FF 4=FF"}, {Model::QX63F0693, "0=FF 2=FF 4=FF"},
        {Model::QX63F0508, "0=FF 2=FF 4=FF"}, {Model::QX63F0863, "0=FF 2=FF 4=FF"}, {Model::QX63F0503, "0=FF 2=FF 4=FF"},
        {Model::QX63F0833, "0=FF 2=FF 4=FF"}, {Model::QX1151, "0=FF 2=FF 4=FF"}, {Model::QX1185, "0=FF 2=FF 4=FF"},
        // flash, target in freq
        {Model::QX63F0573, "2=FF 3=FF 4=FF"}, {Model::QX63F0543, "2=FF 3=FF 4=FF"}, {Model::QX1121, "2=FF 3=FF 4=FF"},
        {Model::W553, "4=FF 10=FF 12=FF"},
        // 8051-type
        {Model::QX28F0559, "0=FF 2=FF 4=FF 6=FF"}, {Model::QR28F4356, "0=FF 2=FF 4=FF 6=FF"},
        {Model::QX28F4839, "0=FF 2=FF 4=FF"}, {Model::QX28F4869, "0=FF 2=FF 4=FF"},
        {Model::QX28F0519, "0=FF 2=FF 4=FF 6=FF"}, {Model::QX28F4889, "1=FF 9=FF 13=FF 31=FF"},
        {Model::QX28F0542, "0=FF 2=FF 4=FF 6=FF 8=FF"},
    };
    auto it = kCopy.find(m);
    return it == kCopy.end() ? "" : it->second;
}

} // namespace golden
