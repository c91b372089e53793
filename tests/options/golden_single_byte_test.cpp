// Golden option byte 0 of the single-byte models, bit by bit from their layouts.
#include "golden_support.h"

namespace {

using golden::Field;
using golden::Row;
using golden::sw;
using S = Slot;

// Protection switch at bit 7: "ON" clears it. copy_bits has most of these models read this bit
// from the option copy.
Field pw() { return sw(S::pw, "0:7", "ON", '0', "OFF"); }

// A field whose decoder never writes its slot.
Field kept(Field f) {
    // Every text then expects the slot to stay "keep", the value the decode pass writes into all
    // slots before decoding.
    for (auto& v : f.vals) v.back = "keep";
    return f;
}

// Eight three-bit carrier codes at 0:2-0, with "53" first. The empty text encodes 111 and decodes
// as other_back, which every row leaves at "74", the text for code 111.
Field carrier(const char* other_back = "74") {
    return Field{S::cw,
                 {{"53", "0:2-0=011"},
                  {"06", "0:2-0=000"},
                  {"36", "0:2-0=001"},
                  {"50", "0:2-0=010"},
                  {"56", "0:2-0=100"},
                  {"61", "0:2-0=101"},
                  {"64", "0:2-0=110"},
                  {"74", "0:2-0=111"},
                  {"", "0:2-0=111", other_back}}};
}

// Shared by VK62P83, QX35P69 and QX35T58. freq and LCD set their bit for the first text, while
// lvr, lvrs and p12f clear it. The empty xt text encodes 11 and decodes as "XT".
std::vector<Field> vk62p83_fields() {
    return {sw(S::freq, "0:6", "2", '1', "1"),
            sw(S::lvr, "0:5", "ON", '0', "OFF"),
            sw(S::lvrs, "0:4", "2.1V", '0', "3.6V"),
            sw(S::p12f, "0:3", "ON", '0', "OFF"),
            sw(S::LCD, "0:2", "ON", '1', "OFF"),
            Field{S::xt,
                  {{"RC4", "0:1-0=01"},
                   {"RC2", "0:1-0=00"},
                   {"RC8", "0:1-0=10"},
                   {"XT", "0:1-0=11"},
                   {"", "0:1-0=11", "XT"}}},
            pw()};
}

// Fields common to VZ33P53 and VZ33P54, each of which appends its own osc field through with. Here
// lvr and p12f take "OFF" as the text that clears the bit.
std::vector<Field> vz33p53_common() {
    return {sw(S::lvr, "0:5", "OFF", '0', "ON"), sw(S::lvrs, "0:4", "2.1V", '0', "3.6V"),
            sw(S::p12f, "0:3", "OFF", '0', "ON"), pw()};
}

// Takes the list by value, so the caller's list is left as it was.
std::vector<Field> with(std::vector<Field> a, const Field& f) {
    a.push_back(f);
    return a;
}

// Shared by QX35P53B and, with every field kept, by QX35P59. The xt codes differ from
// vk62p83_fields: "RC4" is 10, and the empty text encodes 00 and decodes as "RC2". lvrs is written
// in lower case, so sw adds no lower-case variant for it.
std::vector<Field> qx35p53b_fields() {
    return {sw(S::freq, "0:6", "2", '1', "1"),
            sw(S::lvr, "0:5", "ON", '0', "OFF"),
            sw(S::lvrs, "0:4", "3.6v", '1', "2.1v"),
            sw(S::p12f, "0:3", "OFF", '1', "ON"),
            sw(S::LCD, "0:2", "ON", '0', "OFF"),
            Field{S::xt,
                  {{"RC4", "0:1-0=10"},
                   {"RC8", "0:1-0=11"},
                   {"XT", "0:1-0=01"},
                   {"RC2", "0:1-0=00"},
                   {"", "0:1-0=00", "RC2"}}},
            pw()};
}

// Applies kept to each field of the list, which is taken by value.
std::vector<Field> all_kept(std::vector<Field> fs) {
    for (auto& f : fs) f = kept(f);
    return fs;
}

// VZ33P79 accepts "LP" and "HS" as texts that encode 01 and decode as "RC1". VZ33P53 decodes codes
// 010, 100, 101 and 000 without touching the slot. VZ33P54 decodes 110 as "100" and 111 as "101",
// and gives "000" for the empty text. QX85P88 fixes bits 0:6-0 to 1, leaving only the protection
// bit to a field.
const std::vector<Row> kRows = {
    {"VK62P83", Model::VK62P83, "", vk62p83_fields()},
    {"QX35P69", Model::QX35P69, "", vk62p83_fields()},
    {"QX35T58", Model::QX35T58, "", vk62p83_fields()},
    {"VZ62P53", Model::VZ62P53, "0:6-3=1111", {carrier(), pw()}},
    {"VZ33P79",
     Model::VZ33P79,
     "0:6-4=111",
     {sw(S::p12f, "0:3", "ON", '1', "OFF"),
      sw(S::lvr, "0:2", "ON", '1', "OFF"),
      Field{S::xt,
            {{"RC2", "0:1-0=10"},
             {"XT", "0:1-0=00"},
             {"RC1", "0:1-0=01"},
             {"RC3", "0:1-0=11"},
             {"LP", "0:1-0=01", "RC1"},
             {"HS", "0:1-0=01", "RC1"},
             {"", "0:1-0=11", "RC3"}}},
      pw()}},
    {"VZ33P89",
     Model::VZ33P89,
     "0:6=1",
     {sw(S::LCD, "0:5", "ON", '0', "OFF"),
      sw(S::lvr, "0:4", "OFF", '0', "ON"),
      Field{S::Fs, {{"01", "0:3-2=01"}, {"10", "0:3-2=10"}, {"11", "0:3-2=11"}, {"", "0:3-2=11", "11"}}},
      Field{S::Fsys, {{"10", "0:1-0=10"}, {"01", "0:1-0=01"}, {"11", "0:1-0=11"}, {"", "0:1-0=11", "11"}}},
      pw()}},
    {"VZ33P53",
     Model::VZ33P53,
     "0:6=1",
     with(vz33p53_common(), Field{S::osc,
                                  {{"011", "0:2-0=011"},
                                   {"001", "0:2-0=001"},
                                   {"110", "0:2-0=110"},
                                   {"111", "0:2-0=111"},
                                   {"010", "0:2-0=010", "keep"},
                                   {"100", "0:2-0=100", "keep"},
                                   {"101", "0:2-0=101", "keep"},
                                   {"", "0:2-0=000", "keep"}}})},
    {"VZ33P54",
     Model::VZ33P54,
     "0:6=1",
     with(vz33p53_common(), Field{S::osc,
                                  {{"010", "0:2-0=010"},
                                   {"000", "0:2-0=000"},
                                   {"001", "0:2-0=001"},
                                   {"011", "0:2-0=011"},
                                   {"100", "0:2-0=100"},
                                   {"101", "0:2-0=101"},
                                   {"110", "0:2-0=110", "100"},
                                   {"111", "0:2-0=111", "101"},
                                   {"", "0:2-0=000", "000"}}})},
    {"VZ62P53R",
     Model::VZ62P53R,
     "0:6-5=11",
     {sw(S::pl, "0:4", "ON", '1', "OFF"), sw(S::xt, "0:3", "XT", '0', "RC"), carrier(), pw()}},
    {"QX35P39B",
     Model::QX35P39B,
     "0:6=1",
     {sw(S::lvrs, "0:5", "2.1V", '0', "3.6V"),
      sw(S::freq, "0:4", "2", '1', "1"),
      sw(S::p12f, "0:3", "ON", '1', "OFF"),
      sw(S::lvr, "0:2", "ON", '1', "OFF"),
      Field{S::xt,
            {{"RC1", "0:1-0=01"},
             {"XT", "0:1-0=00"},
             {"RC2", "0:1-0=10"},
             {"RC3", "0:1-0=11"},
             {"", "0:1-0=11", "RC3"}}},
      pw()}},
    {"QX35P64",
     Model::QX35P64,
     "0:3-0=1111",
     all_kept({sw(S::LCD, "0:6", "ON", '0', "OFF"), sw(S::lvr, "0:5", "ON", '0', "OFF"),
               sw(S::p12f, "0:4", "ON", '0', "OFF"), pw()})},
    {"QX85P04", Model::QX85P04, "0:5-0=111111", {sw(S::xt, "0:6", "XT", '0', "RC4"), pw()}},
    {"QX35P74",
     Model::QX35P74,
     "0:3-0=1111",
     {sw(S::LCD, "0:6", "ON", '0', "OFF"), sw(S::lvr, "0:5", "ON", '0', "OFF"), sw(S::xt, "0:4", "RC2", '0', "RC1"),
      pw()}},
    {"QX85P587",
     Model::QX85P587,
     "0:3-0=1111",
     all_kept({sw(S::p12f, "0:6", "ON", '0', "OFF"),
               Field{S::xt,
                     {{"2M", "0:5-4=01"},
                      {"1M", "0:5-4=00"},
                      {"4M", "0:5-4=10"},
                      {"8M", "0:5-4=11"},
                      {"", "0:5-4=11"}}},
               pw()})},
    {"QX35P33",
     Model::QX35P33,
     "0:6=1",
     {Field{S::ofreq, {{"2", "0:5-4=01"}, {"1", "0:5-4=00"}, {"3", "0:5-4=10"}, {"4", "0:5-4=11"}, {"", "0:5-4=11", "4"}}},
      sw(S::p12f, "0:3", "OFF", '1', "ON"),
      sw(S::LCD, "0:2", "ON", '0', "OFF"),
      Field{S::xt,
            {{"RC4", "0:1-0=01"},
             {"RC8", "0:1-0=10"},
             {"XT", "0:1-0=11"},
             {"RC2", "0:1-0=00"},
             {"", "0:1-0=00", "RC2"}}},
      pw()}},
    {"QX35P53B", Model::QX35P53B, "", qx35p53b_fields()},
    {"QX35P59", Model::QX35P59, "", all_kept(qx35p53b_fields())},
    {"QX85P88", Model::QX85P88, "0:6-0=1111111", {pw()}},
    {"QX85P58",
     Model::QX85P58,
     "0:6=1",
     {sw(S::p12f, "0:5", "OFF", '0', "ON"), sw(S::pl, "0:4", "N", '0', "P"), sw(S::xt, "0:3", "XT", '0', "RC"),
      carrier(), pw()}},
};

} // namespace

// Registers one EncodeAndDecode test per row, named from the row's name.
GOLDEN_SUITE(GoldenSingleByte, kRows);
