#pragma once
// A small INI file with the semantics of the Windows private-profile functions:
// section and key names match without regard to case, names and values come back
// trimmed of surrounding blanks (and of carriage returns at their end), every
// write goes straight to the file (nothing is cached), a new key is appended to
// the end of its section and a new section to the end of the file, and a missing
// file reads as empty. A file that exists but cannot be read whole is an error
// (ReadError), never an empty file: nothing is written back from a read that
// failed.
// The file is in the Chinese ANSI code page (GBK); the interface speaks UTF-8.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ini {

// The file exists but could not be read whole: what() is "Unable to read <path>".
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& path);
};

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The reads throw ReadError when the file exists but cannot be read whole.
    // The key's value, or def when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The key's value, or nothing when the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // True unless the key's text reads as the integer 0 (a missing key gives def).
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Replaces the key's value in place, or appends the key (and its section).
    // The new content goes to a temporary file beside the file, which then
    // replaces it, so a failed write leaves the file as it was. Throws
    // std::runtime_error("Unable to write to <path>") when the file is read-only
    // or cannot be written, "Unable to write to folder <folder>" when the folder
    // takes no new file, and ReadError when the file cannot be read first.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Groups the reads and writes of one load or save: BeginUpdate reads the file
    // once, reads and writes until EndUpdate work on that content in memory, and
    // EndUpdate replaces the file once when something was written (throwing like
    // WriteString). CancelUpdate drops the pending content.
    void BeginUpdate();
    // BeginUpdate on the given text in place of the file's (nothing is read).
    void BeginUpdateOn(std::string content);
    void EndUpdate();
    void CancelUpdate();

    // BeginUpdate for a scope: commit() ends it, leaving the scope without it cancels.
    class Update {
    public:
        explicit Update(IniFile& file) : file_(file) { file_.BeginUpdate(); }
        ~Update() {
            if (!done_) file_.CancelUpdate();
        }
        void commit() {
            done_ = true;
            file_.EndUpdate();
        }
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;

    private:
        IniFile& file_;
        bool done_ = false;
    };

private:
    std::string content() const;
    void store(std::string data);

    std::string path_;
    int update_depth_ = 0;
    std::optional<std::string> pending_;
    bool dirty_ = false;
};

// The integer conversion behind ReadBool: leading blanks, an optional sign, then
// decimal digits or hexadecimal digits after "$", "x", "X", "0x" or "0X"; the
// value must fit in 32 bits. Nothing is returned when the text is no such number.
std::optional<int32_t> parse_int(std::string_view text);

} // namespace ini
