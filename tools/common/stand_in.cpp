#include "tools/common/stand_in.h"

#include "platform/msg/msg.h"

#include <algorithm>
#include <cstring>

namespace tools {

bool is_stand_in(const std::vector<uint8_t>& image) {
    const char* m = kStandInMarker;
    // The marker may lie anywhere in the image, and its terminating NUL is not part of the search.
    return std::search(image.begin(), image.end(), m, m + std::strlen(m)) != image.end();
}

bool is_simulated(const hid::HidDevice& dev) { return dev.path().rfind("sim:", 0) == 0; }

void refuse_stand_in() {
    msg::error("此固件是项目自带的替代映像，只能用于模拟器，不能写入真实的烧录器！\n"
               "(Stand-in firmware image: it is never sent to a real programmer.)");
}

} // namespace tools
