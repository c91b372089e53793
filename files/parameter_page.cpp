/*
 * Reads the selected chip's parameter file into the image and records which bytes it gave. The
 * pages count as whole only when both page ranges are given in full. It keeps the file's program
 * end in page_program_end when both of its bytes were given, and kNoEnd otherwise. It leaves
 * unread_parameter_file naming the file whenever the pages are not whole.
 */
#include "files/parameter_page.h"

#include "core/startup_files.h"
#include "core/working_state.h"
#include "files/image_files.h"
#include "files/program_end.h"

#include <cstdio>

namespace {

// The first address from first to the end of the row at last_row that given
// leaves out, -1 when it gives them all.
int32_t first_missing(const GivenBytes& given, int32_t first, int32_t last_row) {
    // Checks every address up to the last byte of the 16-byte row at last_row, so first 0x7D00 and
    // last_row 0x7D30 check 0x7D00..0x7D3F. An address outside the image counts as missing.
    for (int32_t a = first; a <= last_row + 15; ++a)
        if (a < 0 || a >= static_cast<int32_t>(kImageSize) || !given.test(static_cast<size_t>(a))) return a;
    return -1;
}

} // namespace

ParameterPage read_parameter_page() {
    WorkingState& s = ws();
    ParameterPage page;
    page.file = parameter_file_path();
    s.page_program_end = programend::kNoEnd;
    if (page.file.empty()) {
        page.file = s.chip_message;
        page.message = "芯片名称无效：" + s.chip_message;
    } else {
        GivenBytes given;
        const FileResult r = read_s19(s.pin_addr_start, s.chip_addr_end, page.file, 0, &given);
        // The program end that an image without a program keeps.
        const int64_t end = programend::program_end_addr();
        auto gives = [&given](int64_t a) { return a >= 0 && a < int64_t(kImageSize) && given.test(size_t(a)); };
        if (r && gives(end) && gives(end + 1)) s.page_program_end = programend::stored_end();
        if (!r) {
            page.message = r.message;
        } else if (r.bytes.window == 0) {
            page.message = "文件 " + page.file + " 中没有芯片参数页的记录";
        } else {
            // The chip range is checked only when the pin range is complete, so the message names
            // the lowest gap in the first incomplete range.
            int32_t missing = first_missing(given, s.pin_addr_start, s.pin_addr_end);
            if (missing < 0) missing = first_missing(given, s.chip_addr_start, s.chip_addr_end);
            if (missing < 0) {
                page.whole = true;
            } else {
                char at[8];
                std::snprintf(at, sizeof at, "%04X", static_cast<unsigned>(missing) & 0xFFFFu);
                page.message = "文件 " + page.file + " 中的芯片参数页不完整：缺少地址 " + at + "H 的数据";
            }
        }
    }
    s.unread_parameter_file = page.whole ? std::string() : page.file;
    return page;
}
