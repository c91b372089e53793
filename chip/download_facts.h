#pragma once
// What a download sends for a chip and how its answer is checked.
#include <cstdint>

#include "chip/model.h"

struct DownloadFacts {};
