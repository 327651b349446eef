/*
 * Checks percent-encoding byte by byte, then checks that a form joins encoded names and values
 * with = and & in the order of the add calls.
 */
#include "engine/net/web_form.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(WebForm, PercentEncodesEveryByteOutsideTheUnreservedSet) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"+&=/?#%", "%2B%26%3D%2F%3F%23%25"},
        {"ü", "%C3%BC"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"😀", "%F0%9F%98%80"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xff\n", "%FF%0A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(WebForm::percentEncode(c.text), c.encoded);
    }
}

TEST(WebForm, JoinsFieldsInTheOrderAdded) {
    EXPECT_EQ(WebForm().encoded(), "");
    WebForm form;
    // Repeated and empty names keep their own places.
    form.add("z", "1").add("a b", "x=y").add("z", "").add("", "v");
    EXPECT_EQ(form.encoded(), "z=1&a%20b=x%3Dy&z=&=v");
}

}  // namespace
}  // namespace engine
