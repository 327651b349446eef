/*
 * Checks how StageRouteTable::read turns CSV text into stages, each with an optional icon place
 * and the stages it leads to. One test reads good text with oddities the reader must put up with;
 * the other feeds it one fault at a time and compares the whole message.
 */
#include "stage/stage_route_table.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(StageRouteTable, ReadsPlacesAndWaysOnSkippingCommentsAndCarriageReturns) {
    const StageRouteTable::Result read = StageRouteTable::read(
        "# a comment\nstage,x,y,next\r\n9999,0,0,1 80\n1,220.5,-80,2\r\n\n301,,,302 9999\n");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.table.stages().size(), 3u);
    const StageRouteTable::Stage* one = read.table.find(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->icon, engine::Vector2(220.5f, -80.0f));
    EXPECT_EQ(one->next, std::vector<std::int32_t>{2});
    EXPECT_EQ(read.table.find(9999)->next, (std::vector<std::int32_t>{1, 80}));
    // Both place fields empty means no icon; just one of them empty is a fault, as the next test
    // shows.
    EXPECT_FALSE(read.table.find(301)->icon.has_value());
    EXPECT_EQ(read.table.find(301)->next, (std::vector<std::int32_t>{302, 9999}));
    EXPECT_EQ(read.table.stages().rbegin()->first, 9999) << "home comes last";
    // Stage 1 leads to 2, but being led to does not give a stage a row.
    EXPECT_EQ(read.table.find(2), nullptr);
}

TEST(StageRouteTable, AFaultNamesItsLineAndKeepsTheRowsBeforeIt) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"stage,x,y\n1,0,0,2\n", "line 1: the header is not \"stage,x,y,next\""},
        {"stage,x,y,next\n1,0,0\n", "line 2: 3 fields, not 4"},
        {"stage,x,y,next\n1,0,0,2\none,0,0,2\n", "line 3: \"one\" is no stage number"},
        {"stage,x,y,next\n1,0,,2\n", "line 2: the icon's place \"0\" \"\" is not two numbers"},
        {"stage,x,y,next\n1,0,0,2 x\n", "line 2: \"x\" is no stage number to lead to"},
        {"stage,x,y,next\n1,0,0,2\n1,5,5,3\n", "line 3: stage 1 has a row already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const StageRouteTable::Result read = StageRouteTable::read(c.text);
        EXPECT_EQ(read.error, c.error);
    }
    EXPECT_EQ(StageRouteTable::read("stage,x,y,next\n1,0,0,2\none,0,0,2\n").table.stages().size(), 1u);
}

}  // namespace
}  // namespace tw
