/*
 * Checks how DataFolder picks the folder for player data and that a FileStore built without a path
 * writes there. resolve() takes the environment as a lookup function, so the order of sources is
 * tested without touching the real environment. setCurrent() overrides the folder for the whole
 * process until resetCurrent().
 */
#include "engine/storage/data_folder.h"

#include "engine/base/log.h"
#include "engine/storage/file_store.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(DataFolder, ResolvesFromArgumentThenEnvironment) {
    using Env = std::map<std::string, std::string, std::less<>>;
    struct Case {
        const char* argument;
        Env env;
        const char* expected;
    };
    const Env all = {{"TIDDLEWHIRL_DATA", "/own"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    // The argument wins, then TIDDLEWHIRL_DATA, both used as given; XDG_DATA_HOME and HOME get a
    // subfolder added. An empty variable counts as unset. A relative XDG_DATA_HOME is skipped in
    // favour of HOME, though a relative argument is accepted.
    const Case cases[] = {
        {"/from/arg", all, "/from/arg"},
        {"relative/arg", all, "relative/arg"},
        {"", all, "/own"},
        {"", {{"TIDDLEWHIRL_DATA", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/tiddlewhirl"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/tiddlewhirl"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/tiddlewhirl"},
        {"", {{"XDG_DATA_HOME", "not/absolute"}, {"HOME", "/home/p"}}, "/home/p/.local/share/tiddlewhirl"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/tiddlewhirl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Keeps "not set" (nullopt) apart from "set but empty", so that both reach resolve().
        auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(DataFolder::resolve(c.argument, lookup), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, WithNothingToGoOnWarnsAndUsesALocalFolder) {
    LogCapture log;
    auto nothing = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_EQ(DataFolder::resolve("", nothing), std::filesystem::path("tiddlewhirl-data"));
    EXPECT_TRUE(log.contains("[DataFolder]"));
}

TEST(DataFolder, CurrentFolderIsWhereADefaultStoreWrites) {
    testing::TempFolder temp;
    // This subfolder doesn't exist yet; the write below has to create it.
    DataFolder::setCurrent(temp.path() / "player");
    EXPECT_EQ(DataFolder::current(), temp.path() / "player");

    FileStore store;
    const std::uint8_t byte = 7;
    ASSERT_TRUE(store.write("score.dat", std::span(&byte, 1)));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / "player" / "score.dat"));

    // The override must go before the temporary folder does, or later default stores would write
    // to a deleted path.
    DataFolder::resetCurrent();
    EXPECT_EQ(DataFolder::current(), DataFolder::resolve(""));
    DataFolder::resetCurrent();
}

}  // namespace
}  // namespace engine
