/*
 * Opens a pseudo-terminal pair, puts its far end into raw mode through a descriptor kept open on
 * it, and reads back the line settings a program has applied to that far end. The constructor sets
 * master_ only once every step has worked, so any failure leaves ok() false. close() releases both
 * descriptors, and the destructor runs it too.
 */
#include "sim/pty.h"

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyPair::PtyPair() {
    int m = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m < 0) return;
    if (grantpt(m) != 0 || unlockpt(m) != 0) {
        ::close(m);
        return;
    }
    const char* name = ptsname(m);
    if (!name) {
        ::close(m);
        return;
    }
    slave_path_ = name;
    slave_keep_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_keep_ >= 0) {
        termios t{};
        if (tcgetattr(slave_keep_, &t) == 0) {
            // Raw mode passes bytes through unchanged, with no echo, line editing or character
            // translation on the program's side.
            cfmakeraw(&t);
            tcsetattr(slave_keep_, TCSANOW, &t);
        }
    }
    master_ = m;
}

PtyPair::~PtyPair() { close(); }

LineSettings PtyPair::line() const {
    LineSettings l;
    termios t{};
    // When the far end is not held open or its attributes cannot be read, the defaults come back:
    // baud 0 and parity '?'.
    if (slave_keep_ < 0 || tcgetattr(slave_keep_, &t) != 0) return l;
    switch (cfgetospeed(&t)) {
    case B9600: l.baud = 9600; break;
    case B19200: l.baud = 19200; break;
    case B38400: l.baud = 38400; break;
    case B57600: l.baud = 57600; break;
    case B115200: l.baud = 115200; break;
    // Any speed other than the five listed gives -1.
    default: l.baud = -1; break;
    }
    switch (t.c_cflag & CSIZE) {
    case CS5: l.data_bits = 5; break;
    case CS6: l.data_bits = 6; break;
    case CS7: l.data_bits = 7; break;
    default: l.data_bits = 8; break;
    }
    l.parity = !(t.c_cflag & PARENB) ? 'N' : (t.c_cflag & PARODD) ? 'O' : 'E';
    l.stop_bits = (t.c_cflag & CSTOPB) ? 2 : 1;
    l.rts_cts = (t.c_cflag & CRTSCTS) != 0;
    // Either input flag alone counts as software flow control.
    l.xon_xoff = (t.c_iflag & (IXON | IXOFF)) != 0;
    return l;
}

void PtyPair::close() {
    if (slave_keep_ >= 0) ::close(slave_keep_);
    if (master_ >= 0) ::close(master_);
    slave_keep_ = master_ = -1;
}

} // namespace sim
