#pragma once
// The fixture of the option codec tests: a fresh working state with the chosen
// model selected, an erased image, the model's option addresses and empty slots.
#include "core/option_slots.h"
#include "core/working_state.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

class OptionFixture : public testing_support::StateTest {
protected:
    void choose(Model m) {
        testing_support::select_model(m);
        ws().file_buf.fill(0xFF);
        testing_support::lay_out_memory_map();
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)).clear();
    }
};
