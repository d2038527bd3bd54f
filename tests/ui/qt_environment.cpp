/*
 * Registers the Qt test environment once for the whole test program.
 */
#include "platform/qt_test_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new qv::testing::QtEnvironment);

}  // namespace
