#include "engine/base/listener_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

using Calls = ListenerList<std::function<void(int)>>;

// Callbacks that change the list while they are told: the sanitizer build
// would catch a running callback being freed or moved.
TEST(ListenerList, ChangesMadeWhileTellingApplyFromTheNextCall) {
    Calls calls;
    std::string heard;
    const auto hear = [&heard](char who, int n) {
        heard += who;
        heard += std::to_string(n);
    };
    int second = 0;
    int late = 0;
    const int first = calls.add([&](int n) {
        hear('a', n);
        calls.remove(second);                    // skipped from this call on
        if (late == 0) late = calls.add([&](int m) { hear('c', m); });  // from the next
        for (int i = 0; i < 20; ++i) calls.remove(calls.add([](int) {}));  // grows the list under us
    });
    second = calls.add([&](int n) { hear('b', n); });
    calls.add([&](int n) {
        hear('d', n);
        calls.remove(first);  // told already in this call
    });

    calls.tell(1);
    calls.tell(2);
    EXPECT_EQ(heard, "a1d1d2c2");
    EXPECT_FALSE(calls.empty());
    calls.clear();
    EXPECT_TRUE(calls.empty());
    calls.tell(3);
    EXPECT_EQ(heard, "a1d1d2c2");
}

}  // namespace
}  // namespace engine
