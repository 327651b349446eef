#include "child_process.h"

#include <gtest/gtest.h>

#include <iostream>

// ctest's SKIP_RETURN_CODE for this test: the machine cannot run a window.
constexpr int cSkipped = 77;

int main(int argc, char** argv) {
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (!tw_test::onPath(tool)) {
            std::cout << "window tests skipped: " << tool << " is not installed (scripts/install-deps installs it)\n";
            return cSkipped;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
