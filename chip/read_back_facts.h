#pragma once
// How a chip is read back: option read, ROM range, extra areas.
#include <cstdint>

#include "chip/model.h"

struct ReadBackFacts {};
