#pragma once
// What the read command and the blank check send for a chip.
#include <cstdint>

#include "chip/model.h"

struct ReadCommandFacts {};
