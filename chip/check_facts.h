#pragma once
// How the image's check values are formed and where the ROM range ends.
#include <cstdint>

#include "chip/model.h"

struct CheckFacts {};
