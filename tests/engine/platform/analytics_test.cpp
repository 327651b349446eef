/*
 * Exercises event recording through static calls: customEvent appends to a recorded list,
 * listeners get the event as it happens, and describe() renders it as a name followed by its
 * fields. The list belongs to the class and not to an object, so the fixture resets it before and
 * after a test. Without that, sizes and indexes checked here would depend on which tests ran
 * earlier.
 */
#include "engine/platform/analytics.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() { Analytics::reset(); }
    ~AnalyticsTest() override { Analytics::reset(); }
};

TEST_F(AnalyticsTest, RecordsEventsAndFieldsInOrder) {
    Analytics::customEvent("LoadingWorld", {{"StageID", 12}, {"RumbletID", 3}});
    Analytics::customEvent("WARNING", {{"ErrorContents", "[Stage] load: missing"}});

    ASSERT_EQ(Analytics::recorded().size(), 2u);
    EXPECT_EQ(Analytics::recorded()[0],
              (AnalyticsEvent{"LoadingWorld", {{"StageID", 12}, {"RumbletID", 3}}}));
    EXPECT_EQ(Analytics::recorded()[1].describe(), R"(WARNING {"ErrorContents": "[Stage] load: missing"})");
    EXPECT_EQ(Analytics::recorded()[0].describe(), R"(LoadingWorld {"StageID": 12, "RumbletID": 3})");

    Analytics::reset();
    EXPECT_TRUE(Analytics::recorded().empty());
}

TEST_F(AnalyticsTest, ListenersSeeEachEventUntilRemoved) {
    std::vector<std::string> seen;
    int id = Analytics::addListener([&](const AnalyticsEvent& event) { seen.push_back(event.describe()); });
    Analytics::customEvent("A", {});
    Analytics::removeListener(id);
    // With the listener gone, "B" is still recorded: seen holds one entry while recorded() holds
    // two.
    Analytics::customEvent("B", {});
    EXPECT_THAT(seen, ElementsAre("A {}"));
    EXPECT_EQ(Analytics::recorded().size(), 2u);
}

TEST_F(AnalyticsTest, DescribeEscapesTextSoALineStaysOneLine) {
    AnalyticsEvent event{"WARNING", {{"ErrorContents", "say \"hi\"\\\nnext\t"}}};
    EXPECT_EQ(event.describe(), R"(WARNING {"ErrorContents": "say \"hi\"\\\nnext\u0009"})");
}

TEST_F(AnalyticsTest, RepeatedKeyKeepsItsPlaceAndNamelessEventsAreDropped) {
    LogCapture log;
    // The second "a" overwrites the value in the first one's slot, so a=2 still comes before b.
    Analytics::customEvent("E", {{"a", 1}, {"b", "x"}, {"a", 2}});
    Analytics::customEvent("", {{"a", 1}});
    ASSERT_EQ(Analytics::recorded().size(), 1u);
    EXPECT_EQ(Analytics::recorded()[0].describe(), R"(E {"a": 2, "b": "x"})");
    // One warning is for the repeated field, the other for the event without a name.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("[Analytics] event \"E\" repeats field \"a\""));
}

}  // namespace
}  // namespace engine
