#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tw::testing {

// Each text in the trace, in this order; the trace is shown on the first miss.
inline void expectInOrder(const std::string& trace, std::initializer_list<const char*> texts) {
    std::size_t at = 0;
    for (const char* expected : texts) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        at = found;
    }
}

}  // namespace tw::testing
