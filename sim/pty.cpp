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
            cfmakeraw(&t);
            tcsetattr(slave_keep_, TCSANOW, &t);
        }
    }
    master_ = m;
}

PtyPair::~PtyPair() { close(); }

void PtyPair::close() {
    if (slave_keep_ >= 0) ::close(slave_keep_);
    if (master_ >= 0) ::close(master_);
    slave_keep_ = master_ = -1;
}

} // namespace sim
