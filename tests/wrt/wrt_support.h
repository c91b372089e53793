#pragma once
// Helpers shared by the project-file tests.
#include "tests/support/sim_fixture.h"
#include "tests/support/test_support.h"

namespace wrt_test {

using testing_support::load_model;
using testing_support::read_file;
using testing_support::write_file;

} // namespace wrt_test
