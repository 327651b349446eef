/*
 * Parses JSON text held in memory and reads the values back through the tree's root, checking
 * their kinds, their order and how absent members are reported.
 */
#include "engine/scene/scene_file_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A failed read reports the reader's message as a test failure and returns null, so a caller must
// check the tree before using it.
std::shared_ptr<const DataTree> read(std::string_view text) {
    std::string error;
    auto tree = SceneFileJson::read(text, "t.json", SceneFile::Kind::Scene, error);
    EXPECT_TRUE(tree) << error;
    return tree;
}

// Every kind in one document, nested, so a wrong skip over a container or a
// string's bytes shows as a wrong neighbour.
TEST(SceneFileJsonTest, ValuesReadBackInDocumentOrderWithTheirKinds) {
    // The raw string passes the backslashes on, so the reader itself must decode the escapes: the
    // accented letter becomes the two bytes C3 A9 and the escaped quote a plain one. The third
    // number is 2^63, one more than a signed 64-bit integer holds.
    const auto tree = read(R"({"a": [1, -2, 9223372036854775808, 0.5, "t\u00e9\"x", true, null, {"k": []}],
                                "b": {"inner": {"deep": [[3]]}, "after": "z"}, "c": false})");
    ASSERT_TRUE(tree);
    const DataValue root = tree->root();
    ASSERT_EQ(root.size(), 3u);
    std::vector<std::string> keys;
    for (const auto [key, value] : root.members()) keys.emplace_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));

    std::vector<DataValue> a;
    for (DataValue element : root.find("a").elements()) a.push_back(element);
    ASSERT_EQ(a.size(), 8u);
    EXPECT_TRUE(a[0].isInteger() && !a[0].isUnsigned());
    EXPECT_EQ(a[0].asInteger(), 1);
    EXPECT_EQ(a[1].asInteger(), -2);
    EXPECT_TRUE(a[2].isUnsigned());  // beyond int64
    EXPECT_EQ(a[2].asUnsigned(), 9223372036854775808u);
    EXPECT_TRUE(a[3].isNumber() && !a[3].isInteger());
    EXPECT_EQ(a[3].asNumber(), 0.5);
    EXPECT_EQ(a[4].asString(), "t\xc3\xa9\"x");
    EXPECT_TRUE(a[5].isBool() && a[5].asBool());
    EXPECT_TRUE(a[6].isNull());
    EXPECT_TRUE(a[7].find("k").isArray() && a[7].find("k").empty());

    const DataValue b = root.find("b");
    EXPECT_EQ(b.find("after").asString(), "z");
    // Each begin takes off one array: deep is [[3]], its first element [3], and the first element
    // of that 3.
    const DataValue deep = *b.find("inner").find("deep").elements().begin();
    EXPECT_EQ((*deep.elements().begin()).asInteger(), 3);
    EXPECT_TRUE(root.find("c").isBool() && !root.find("c").asBool());
    EXPECT_FALSE(root.find("missing").exists());
    EXPECT_FALSE(root.find("a").find("k").exists()) << "an array has no members";
}

}  // namespace
}  // namespace engine
