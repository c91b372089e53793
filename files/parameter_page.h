#pragma once
// The selected chip's parameter page and chip page, read from the chip's parameter
// file info/<chip>_<package>.S19 into the program image.
//
// This is the one reader of the pages: start-up, chip selection and the project
// opens take the pages and the verdict from it. The verdict is kept in
// WorkingState::unread_parameter_file, and every device command that sends the
// pages to the programmer is refused while it names a file.
#include <cstdint>
#include <string>

struct ParameterPage {
    bool whole = false;   // the file gave every byte of both pages
    std::string file;     // the file read; the chip's name where it names no valid file
    std::string message;  // why the pages are not whole (UTF-8), empty when whole
    explicit operator bool() const { return whole; }
};

// Reads the pages of the selected chip, whose family's memory map must be set,
// into file_buf and notes the verdict in unread_parameter_file (empty when whole,
// else the file). The pages are whole when the file gives every byte from
// pin_addr_start to the end of the row at pin_addr_end and from chip_addr_start
// to the end of the row at chip_addr_end: a file that gives part of them is not
// taken as the pages, though the bytes it gives are stored. A file that cannot be
// read stores nothing.
ParameterPage read_parameter_page();
