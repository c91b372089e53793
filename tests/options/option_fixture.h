#pragma once
// The fixture of the option codec tests: a fresh working state with the chosen
// model selected, an erased image, the model's option addresses and empty slots.
#include "core/option_slots.h"
#include "core/working_state.h"
#include "tests/support/test_support.h"

class OptionFixture : public testing_support::StateTest {
protected:
    void choose(Model m) {
        testing_support::select_model(m);
        ws().file_buf.fill(0xFF);
        set_pages_of_family();
        calc_addr_from_page();
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)).clear();
    }
};
