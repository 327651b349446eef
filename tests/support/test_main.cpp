#include "engine/net/address_policy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// Every test program runs on its own: no request leaves loopback (an address
// of the build's settings, or any other off this machine, fails in the call,
// the same way under any load), and a test that names no data folder gets
// this process's own, never the user's save or another suite's.
int main(int argc, char** argv) {
    engine::AddressPolicy::setLoopbackOnly(true);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tw-tests-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    ::setenv("TIDDLEWHIRL_DATA", data.c_str(), 1);

    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
