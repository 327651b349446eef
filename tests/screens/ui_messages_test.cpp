/*
 * Loads small message tables from text and checks lookup, token substitution, variable expansion
 * and what a refused load leaves behind. The message store is static, so its table and variables
 * would carry over from one test to the next without the fixture's resets. Values passed to a
 * lookup fill the ### or #1# and #2# tokens, while named tokens such as #TIME# are filled from
 * variables set beforehand. The order of loading and setting matters, because a successful load
 * after the first clears the variables.
 */
#include "screens/ui_messages.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Two header lines (the second shaped like a row), then rows in JP and EN.
constexpr const char* cTable =
    "id,JP,EN\n"
    "10,header,header\n"
    "10,A,B\n"
    "\n"
    "11\n"
    "12,only one text\n"
    ",no,id\n"
    "13,,\n"
    "20,改行@あり,line@break*comma\n"
    "30,ステージ###,Stage ### of ###\n"
    "31,#1#と#2#,#1# and #2#\n"
    "32,記号なし,no tokens\n"
    "33,#TIME#分,#TIME# min #TREE1# #UNSET#\n"
    "x7,zero,zero\n";

class UIMessagesTest : public ::testing::Test {
protected:
    // Resetting before as well as after protects these tests from state left by others, and others
    // from theirs.
    UIMessagesTest() { UIMessages::reset(); }
    ~UIMessagesTest() override { UIMessages::reset(); }
};

// The store turns @ into a line break and * into a comma, which a field could not contain
// otherwise. The table's second line has id 10 like the row after it, and loads only because
// header lines are not read as rows.
TEST_F(UIMessagesTest, KeepsTheColumnOfTheLoadedLanguage) {
    struct Case {
        Language language;
        int id;
        const char* text;
    };
    const Case cases[] = {
        {Language::JP, 10, "A"},
        {Language::EN, 10, "B"},
        {Language::EN, 13, ""},
        {Language::JP, 20, "改行\nあり"},
        {Language::EN, 20, "line\nbreak,comma"},
        {Language::EN, 0, "zero"},  // an id that is not a number reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(UIMessages::loadFromText(c.language, cTable));
        EXPECT_EQ(UIMessages::getText(c.id), c.text);
    }
}

TEST_F(UIMessagesTest, SkippedRowsAndMissingIdsGiveEmptyTextAndALogLine) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, cTable));
    // 11 has no texts, 12 lacks the EN column and 99 is not in the table; all three behave alike.
    // Row 13 differs, since its text is present but empty.
    for (int id : {11, 12, 99}) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        EXPECT_EQ(UIMessages::getText(id), "");
        EXPECT_EQ(UIMessages::getTextWith(id, "v"), "");
        EXPECT_EQ(UIMessages::getTextExpanded(id), "");
        // One warning from each of the three lookups; the capture is created inside the loop, so
        // the count starts again for each id.
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
        EXPECT_TRUE(log.contains("[UIMessages] no message " + std::to_string(id) + "; shown as empty text"));
    }
}

// Rows are split at the line feed alone. In row 1 the EN text is the last field and keeps the
// carriage return; row 2 has a further field, which takes it instead.
TEST_F(UIMessagesTest, CarriageReturnsStayOnTheLastField) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, "h\r\nh\r\n1,a,b\r\n2,c,d,e\r\n"));
    EXPECT_EQ(UIMessages::getText(1), "b\r");
    EXPECT_EQ(UIMessages::getText(2), "d");
}

TEST_F(UIMessagesTest, SubstitutesValuesAndTokenPairs) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, cTable));
    EXPECT_EQ(UIMessages::getTextWith(30, "7"), "Stage 7 of 7");
    EXPECT_EQ(UIMessages::getTextWith(30, ""), "Stage  of ");
    EXPECT_EQ(UIMessages::getTextWith(31, "x", "y"), "x and y");
    // A "#2#" brought in by the first value is replaced too.
    EXPECT_EQ(UIMessages::getTextWith(31, "#2#!", "y"), "y! and y");
    // Neither form touches the other's tokens.
    EXPECT_EQ(UIMessages::getTextWith(31, "###"), "#1# and #2#");
}

// Variables are replaced one after another, so a value may hold the token of a variable set later.
// Here "#TIME# min #TREE1#" turns into "3 #TREE1# min #TREE1#" and then into "3 Apple min Apple".
// Tokens without a variable stay as they are.
TEST_F(UIMessagesTest, ExpandsVariablesInTheOrderTheyWereFirstSet) {
    UIMessages::setVariable("TIME", "#TREE1#");
    UIMessages::setVariable("TREE1", "Apple");
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, cTable));  // the first load keeps them
    UIMessages::setVariable("TIME", "3 #TREE1#");                // keeps its place before TREE1
    EXPECT_EQ(UIMessages::getTextExpanded(33), "3 Apple min Apple #UNSET#");
    EXPECT_EQ(UIMessages::getTextExpanded(32), "no tokens");
    // The plain lookup returns the tokens untouched, even with variables set.
    EXPECT_EQ(UIMessages::getText(33), "#TIME# min #TREE1# #UNSET#");

    ASSERT_TRUE(UIMessages::loadFromText(Language::JP, cTable));  // a later load clears them
    EXPECT_EQ(UIMessages::getTextExpanded(33), "#TIME#分");

    engine::LogCapture log;
    UIMessages::setVariable("", "x");
    EXPECT_TRUE(log.contains("[UIMessages] a variable needs a name; nothing set"));
}

TEST_F(UIMessagesTest, AFailedLoadKeepsTheWorkingTableAndVariables) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::JP, cTable));
    UIMessages::setVariable("TIME", "3");
    struct Case {
        Language language;
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {Language::EN, "h\nh\n1,a,b\n2,c,d\n1,e,f\n", "[UIMessages] test: line 5 repeats message id 1"},
        {Language::EN, "h\nh\nx,a,b\ny,c,d\n", "[UIMessages] test: line 4 repeats message id 0"},
        {Language::EN, "one line, no line feed", "[UIMessages] test: no header lines"},
        {static_cast<Language>(9), cTable, "[UIMessages] test: no language 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        engine::LogCapture log;
        EXPECT_FALSE(UIMessages::loadFromText(c.language, c.text, "test"));
        EXPECT_TRUE(log.contains(std::string(c.warning) + "; the table stays as it was"));
        // Table and variables are checked after every refusal: "A" shows that the JP table is
        // still in use, and the 3 that TIME survived.
        EXPECT_EQ(UIMessages::getText(10), "A");
        EXPECT_EQ(UIMessages::getTextExpanded(33), "3分");
    }
}

TEST_F(UIMessagesTest, ALanguageWithoutItsColumnShowsTheEnglishTextOfThatRow) {
    engine::LogCapture log;
    // Rows 2 and 3 end before the KR column. They fall back row by row, and a single summary line
    // is logged instead of one per row.
    ASSERT_TRUE(UIMessages::loadFromText(Language::KR, "id,JP,EN,KR\nh\n1,a,b,c\n2,d,e\n3,f,g\n", "test"));
    EXPECT_EQ(UIMessages::getText(1), "c");
    EXPECT_EQ(UIMessages::getText(2), "e");
    EXPECT_EQ(UIMessages::getText(3), "g");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "[UIMessages] test: 2 of 3 texts have no KR text and show the EN one");
}

// A single header line ended by a line feed is enough to succeed, and the empty table replaces the
// old one. Without the line feed the load would be refused and the old texts kept.
TEST_F(UIMessagesTest, HeaderOnlyTextLoadsAnEmptyTable) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, cTable));
    EXPECT_TRUE(UIMessages::loadFromText(Language::EN, "id,JP,EN\n"));
    engine::LogCapture log;
    EXPECT_EQ(UIMessages::getText(10), "");
}

TEST_F(UIMessagesTest, OtherNamesForwardToTheSameOperations) {
    ASSERT_TRUE(UIMessages::loadFromText(Language::EN, cTable));
    UIMessages::setPlaceholder("TIME", "1");
    UIMessages::setValue("TREE1", "Fig");
    EXPECT_EQ(UIMessages::getTextExpanded(33), "1 min Fig #UNSET#");
    EXPECT_EQ(UIMessages::getMessage(10), "B");
    EXPECT_EQ(UIMessages::get(10), "B");
    EXPECT_EQ(UIMessages::format(30, "2"), "Stage 2 of 2");
    EXPECT_EQ(UIMessages::format(31, "a", "b"), "a and b");
}

TEST_F(UIMessagesTest, LoadsTheGamesMessageFileInBothLanguages) {
    ASSERT_TRUE(UIMessages::setLanguage(Language::JP));
    EXPECT_EQ(UIMessages::getText(90001), "いらっしゃい！");
    ASSERT_TRUE(UIMessages::loadMessages(Language::EN));
    EXPECT_EQ(UIMessages::getText(90001), "Welcome!");
    // Set after the second load, which would have cleared it.
    UIMessages::setVariable("TIME", "3");
    EXPECT_EQ(UIMessages::getTextExpanded(90102), "3 more minutes,\nplease wait");
}

}  // namespace
}  // namespace tw
