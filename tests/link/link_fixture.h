#pragma once
// Fixture for link tests: fresh working state, a private simulated bus whose
// controllers the link uses, and the status panel texts recorded.
#include "app/MainHooks.h"
#include "link/UnitLink.h"
#include "tests/sim/sim.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

class LinkTest : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory([this] { return bus.make_controller(); });
        main_hooks().set_status = [this](int panel, const std::string& text) {
            if (panel == 1) status.push_back(text);
        };
    }
    void TearDown() override {
        link_stop();
        hid_link() = HidLink{};
        hid::set_controller_factory({});
        main_hooks().set_status = nullptr;
        StateTest::TearDown();
    }

    // Plugs in a programmer and starts the link on it.
    std::shared_ptr<sim::Programmer> start_with_programmer() {
        auto p = std::make_shared<sim::Programmer>();
        bus.plug(p);
        link_start();
        return p;
    }

    sim::Bus bus;
    std::vector<std::string> status;
};
