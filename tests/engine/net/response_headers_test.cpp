/*
 * Builds ResponseHeaders by feeding raw lines in arrival order through addLine, then checks
 * lookups and stored entries. The status line is stored as an entry named STATUS beside the real
 * headers, and name lookup ignores case. Order matters, since a later status line discards what
 * came before it.
 */
#include "engine/net/response_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace engine {
namespace {

using ::testing::Optional;

ResponseHeaders fromLines(std::initializer_list<std::string_view> lines) {
    ResponseHeaders headers;
    for (std::string_view line : lines) headers.addLine(line);
    return headers;
}

TEST(ResponseHeaders, LooksUpNamesInAnyCaseWithValuesTrimmed) {
    // Six lines leave three entries: the status, Content-Length and the empty but present X-Empty.
    // The line without a colon, the one with an empty name and the blank end line add nothing.
    const ResponseHeaders headers = fromLines({"HTTP/1.1 200 OK\r\n", "Content-Length:  1234 \r\n",
                                              "X-Empty:\r\n", "no colon here\r\n", ": no name\r\n", "\r\n"});
    struct Case {
        std::string_view name;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"STATUS", "HTTP/1.1 200 OK"}, {"status", "HTTP/1.1 200 OK"}, {"content-length", "1234"},
        {"CONTENT-LENGTH", "1234"},    {"X-Empty", ""},               {"no colon here", std::nullopt},
        {"", std::nullopt},            {"Content", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(headers.find(c.name), c.value);
    }
    ASSERT_EQ(headers.entries().size(), 3u);
    EXPECT_EQ(headers.entries()[0].name, "STATUS");
    EXPECT_EQ(headers.entries()[1].name, "Content-Length");
}

TEST(ResponseHeaders, RepeatedHeadersJoinInArrivalOrder) {
    // The second spelling joins the first entry, so the status and one cookie entry make two.
    const ResponseHeaders headers = fromLines({"HTTP/1.1 200 OK", "Set-Cookie: a=1", "set-cookie: b=2"});
    EXPECT_THAT(headers.find("SET-COOKIE"), Optional(std::string("a=1, b=2")));
    EXPECT_EQ(headers.entries().size(), 2u);
}

TEST(ResponseHeaders, AStatusLineStartsOverAndOutranksAStatusHeader) {
    // The header named Status must neither replace nor join the value of the real status line.
    const ResponseHeaders headers = fromLines(
        {"HTTP/1.1 100 Continue", "X-Interim: yes", "HTTP/1.1 201 Created", "Status: 500 lies", "X-Final: yes"});
    EXPECT_THAT(headers.find("STATUS"), Optional(std::string("HTTP/1.1 201 Created")));
    EXPECT_FALSE(headers.contains("X-Interim"));
    EXPECT_TRUE(headers.contains("X-Final"));
}

TEST(ResponseHeaders, NoStatusWithoutAnAnswer) {
    EXPECT_FALSE(ResponseHeaders().contains("STATUS"));
}

}  // namespace
}  // namespace engine
