#pragma once
// Import of .SN8 files (code words and two option words of another vendor's
// assembler) for the models that run such code: a word listing, the option
// bytes of the selected model, and a WRT project built from both.
#include "core/working_state.h"
#include "files/image_files.h"

#include <cstdint>
#include <functional>
#include <string>

// Size of the part of an .SN8 file that the import reads.
constexpr size_t kSn8Size = 4352;

// True for the models that import .SN8 files.
bool is_sn8_model(Model m);

// Imports file_name for the selected chip. The listing <name>.lst and the project
// <name>.wrt are written into work_dir (a folder of the caller's, never the folder
// of the .SN8 file). show_notice, when given, shows the import notice for the
// models that have one. flag_1T is set when the import refuses the file's clock
// setting (no project is written then). Fails when the file cannot be read, the
// outputs cannot be written, or the selected chip imports no .SN8 files.
FileResult load_sn8(const std::string& file_name, const std::string& work_dir,
                    const std::function<void()>& show_notice = {});

// Writes the project named as the listing with the extension ".wrt" from the
// listing and OptArr.
FileResult generationWrt(const std::string& file_name);

// Little-endian word of CodArr at byte offset Addr.
uint16_t get_uint16(int Addr);

namespace sn8 {
// Names of the outputs of an import of file_name into work_dir.
std::string listing_name(const std::string& file_name, const std::string& work_dir);
std::string project_name(const std::string& file_name, const std::string& work_dir);

// Outcome of the option conversion.
struct OptionFlags {
    bool refuse_1T = false;  // 1K code form: 1T clock in a setting that forbids it
    bool warn = false;       // E000 forms: incompatible clock setting
};
// OptArr := the option bytes of the selected model for the option words in CodArr.
OptionFlags convert_options();
} // namespace sn8
