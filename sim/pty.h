#pragma once
// A pseudo-terminal pair in raw mode: the far end (slave path) is what a program
// opens as its serial port, the near end (master fd) is the simulated device.
#include <string>

namespace sim {

// The line settings of the serial port as the program set them.
struct LineSettings {
    int baud = 0;
    int data_bits = 0;
    char parity = '?';  // 'N', 'E' or 'O'
    int stop_bits = 0;
    bool rts_cts = false;
    bool xon_xoff = false;
    bool operator==(const LineSettings&) const = default;
};

class PtyPair {
public:
    PtyPair();  // opens the pair; ok() tells whether it worked
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    int master_fd() const { return master_; }
    const std::string& slave_path() const { return slave_path_; }
    // Closes both ends: the program's side then sees the line hang up.
    void close();
    // The settings of the line (the far end's), as far as they can be read.
    LineSettings line() const;

private:
    int master_ = -1;
    int slave_keep_ = -1; // keeps the line up while the program has not opened it
    std::string slave_path_;
};

} // namespace sim
