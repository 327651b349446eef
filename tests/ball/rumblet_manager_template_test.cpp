#include "ball/rumblet_manager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace tw {
namespace {

// Bad lengths would be padded or cut silently on awake, so the authored
// lists are checked against their enumerations here.
TEST(RumbletManagerTemplate, EveryListTheTemplateFillsHasItsEnumerationsLength) {
    std::ifstream file(TW_SOURCE_DIR "/assets/templates/RumbletManager.json");
    ASSERT_TRUE(file);
    const nlohmann::json fields = nlohmann::json::parse(file)["root"]["components"][0]["fields"];
    struct Case {
        const char* list;
        int length;
    };
    const Case cases[] = {
        {"RumbletSpriteList", RumbletManager::cRumbletMax},   {"RumbletSpriteListBig", RumbletManager::cRumbletMax},
        {"DecorSpriteList", RumbletManager::cDecorMax},       {"PresentBox", RumbletManager::cPresentMax},
        {"PresentBoxSprites", RumbletManager::cPresentMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(fields.contains(c.list));
        EXPECT_EQ(fields[c.list].size(), std::size_t(c.length));
    }
    // Pip's ball is the fallback of every character whose bundle fails.
    EXPECT_EQ(fields["RumbletList"][0], "template:Pip");
}

}  // namespace
}  // namespace tw
