#pragma once
// A simulated programmer behind a path that is no simulator path: the programs
// take it for a real device (stand-in firmware must never reach it), while the
// simulator still answers every report.
#include "platform/hid/hid.h"
#include "sim/sim.h"

#include <memory>
#include <string>
#include <utility>

namespace testing_support {

class RealLooking : public hid::HidDevice {
public:
    explicit RealLooking(std::shared_ptr<sim::Device> inner) : inner_(std::move(inner)) {}
    uint16_t vendor_id() const override { return inner_->vendor_id(); }
    uint16_t product_id() const override { return inner_->product_id(); }
    std::string product_name() const override { return inner_->product_name(); }
    std::string serial_number() const override { return inner_->serial_number(); }
    std::string path() const override { return "/dev/hidraw5"; }
    int input_report_length() const override { return inner_->input_report_length(); }
    int output_report_length() const override { return inner_->output_report_length(); }
    bool open() override { return inner_->open(); }
    void close() override { inner_->close(); }
    bool is_open() const override { return inner_->is_open(); }
    bool write(const uint8_t* r, size_t n) override { return inner_->write(r, n); }
    int read(uint8_t* b, size_t n, int t) override { return inner_->read(b, n, t); }
    void drain() override { inner_->drain(); }

private:
    std::shared_ptr<sim::Device> inner_;
};

} // namespace testing_support
