#pragma once
// One running Quillon per program folder: the settings file and the device-ID
// counter in it live there, and two runs beside one settings file would undo each
// other's saves (and hand out device IDs twice).
#include <string>

// Claims a program folder for as long as the object lives (or the process runs):
// an advisory lock on the folder itself, so nothing is created in it, and the
// claim ends with the process however it ends.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another run holds the folder. (A folder that cannot be opened
    // at all is not refused: there is no other run to protect from.)
    bool taken() const { return taken_; }

private:
    int fd_ = -1;
    bool taken_ = false;
};

// The message of a second start from the same folder.
std::string already_running_text(const std::string& folder);
