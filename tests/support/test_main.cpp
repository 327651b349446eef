#include "engine/net/address_policy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// No test reaches past loopback: an address of the build's settings (or any
// other off this machine) fails in the call, the same way under any load.
int main(int argc, char** argv) {
    engine::AddressPolicy::setLoopbackOnly(true);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
