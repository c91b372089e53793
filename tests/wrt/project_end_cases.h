#pragma once
// The program end a project opens with: one table of projects for every road that
// opens one (the .WRT open of the main window and the .ENWRT open of the
// count-limit window), which must agree.
//
// A program opened first leaves its end behind; then a project. Where the
// project carries its special area (the chips with an EEPROM page) a set end
// there is the project's; a project of any chip whose end is absent or blank
// (0xFFFF) takes the end of its last program record (32 bytes at 0: byte 0x1F,
// word 0x0F); a project without a program record holds no program: the end
// stays erased, or at the parameter file's 0 on the chips that keep it in the
// parameter page. Every such project opens without a refusal. The .ENWRT open
// takes the program end as the .WRT open does, but on QX66P887, QX63P0688 and
// QX65P7515, whose .ENWRT open takes none from the project.
#include "core/working_state.h"
#include "tests/filecmds/texts.h"
#include "tests/support/model_groups.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace project_end {

struct ProjectEndCase {
    const char* name;
    Model model;
    bool program;                    // a program record at 0
    std::optional<uint16_t> field;   // the special-area record with this end; none: no such record
    uint16_t end;                    // the program end after the open
    // The same after the open of the project enciphered (.ENWRT): QX63P0688's takes
    // no end from the project, its page keeps the parameter file's 0.
    uint16_t enciphered_end;
};

inline void PrintTo(const ProjectEndCase& c, std::ostream* os) { *os << c.name; }

inline const ProjectEndCase kProjectEndCases[] = {
    {"ByteEndSaved", Model::QX28F0559, true, 0x1234, 0x1234, 0x1234},
    {"ByteEndAbsent", Model::QX28F0559, true, std::nullopt, 0x001F, 0x001F},
    {"ByteEndBlank", Model::QX28F0559, true, 0xFFFF, 0x001F, 0x001F},
    {"ByteNoProgram", Model::QX28F0559, false, std::nullopt, 0xFFFF, 0xFFFF},
    {"ByteNoProgramBlankEnd", Model::QX28F0559, false, 0xFFFF, 0xFFFF, 0xFFFF},
    {"WordEndSaved", Model::QX63F0573, true, 0x0123, 0x0123, 0x0123},
    {"WordEndAbsent", Model::QX63F0573, true, std::nullopt, 0x000F, 0x000F},
    {"WordNoProgram", Model::QX63F0573, false, 0xFFFF, 0xFFFF, 0xFFFF},
    {"NoSpecialAreaProgram", Model::QX65P7365, true, std::nullopt, 0x000F, 0x000F},
    {"NoSpecialAreaNoProgram", Model::QX65P7365, false, std::nullopt, 0xFFFF, 0xFFFF},
    {"PageEndProgram", Model::QX63P0688, true, std::nullopt, 0x000F, 0x0000},
    {"PageEndNoProgram", Model::QX63P0688, false, std::nullopt, 0x0000, 0x0000},
    {"OtherPageEndProgram", Model::QX63P0568, true, std::nullopt, 0x000F, 0x000F},
    {"OtherPageEndNoProgram", Model::QX63P0568, false, std::nullopt, 0x0000, 0x0000},
};

// The program opened before the project: 32 counting bytes at 0 and at 0x100.
inline std::string first_program() {
    using namespace filecmd_test;
    return s1_line(0, counting(32)) + s1_line(0x100, counting(32)) + "S9030000FC\r\n";
}

// The case's project text (.WRT).
inline std::string project_text(const ProjectEndCase& c) {
    using namespace filecmd_test;
    std::string records = c.program ? s1_line(0, counting(32)) : std::string();
    if (c.field) {
        // The flash alone as the target: no notice about the other images.
        std::vector<uint8_t> area = bytes(32, 0xFF);
        area[0] = uint8_t(*c.field & 0xFF);
        area[1] = uint8_t(*c.field >> 8);
        area[6] = 0x01;
        records += s1_line(0xF900, area);
    }
    return wrt_file(std::string(model_name(c.model)), records);
}

// The program end the image holds for the case's chip: in the parameter page on
// the chips that keep it there, else at the special area's start.
inline uint16_t held_program_end(const ProjectEndCase& c) {
    const auto& s = ws();
    const bool in_page = testing_support::named(model_groups::kPageEnd, c.model);
    const int32_t at = in_page ? s.pin_addr_start + 0x80 : s.spec_cfg_start;
    return uint16_t(s.file_buf[size_t(at)] | s.file_buf[size_t(at + 1)] << 8);
}

} // namespace project_end
