#pragma once
// A chip's option codec and what the information panel shows for it.
#include <cstdint>

#include "chip/model.h"

struct OptionFacts {};
