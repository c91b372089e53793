#pragma once
// The fuzz targets' own count of a text's lines, independent of the readers'.
#include <cstddef>
#include <string>

namespace fuzzing {

// The lines of the text, counted here byte by byte: a line feed, a carriage
// return with a line feed, or a carriage return alone ends a line, and a last
// line without a line end counts too; a text of no bytes has no lines.
inline int lines_of(const std::string& text) {
    int lines = 0;
    bool open = false;  // bytes of a line that no line end has closed yet
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            ++lines;
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

} // namespace fuzzing
