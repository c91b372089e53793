#pragma once
// Where a chip sits in the catalogue and its package picture.
#include <cstdint>

#include "chip/model.h"

struct CatalogueFacts {};
