#pragma once
// How a chip's image is opened and saved: file kinds, WRT and .ENWRT projects, SN8.
#include <cstdint>

#include "chip/model.h"

struct FileFacts {};
