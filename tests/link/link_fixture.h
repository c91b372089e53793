#pragma once
// Fixture for link tests: fresh working state, a private simulated bus whose
// controllers the link uses, and the status panel texts recorded.
#include "core/main_hooks.h"
#include "link/hid_link.h"
#include "sim/sim.h"
#include "tests/support/sim_fixture.h"

#include <string>
#include <vector>

class LinkTest : public testing_support::SimBusTest {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        main_hooks().set_status = [this](int panel, const std::string& text) {
            if (panel == 1) status.push_back(text);
        };
    }
    void TearDown() override {
        main_hooks().set_status = nullptr;
        SimBusTest::TearDown();
    }

    // Plugs in a programmer and starts the link on it.
    std::shared_ptr<sim::Programmer> start_with_programmer() {
        auto p = std::make_shared<sim::Programmer>();
        plug_and_start(p);
        return p;
    }

    std::vector<std::string> status;
};
