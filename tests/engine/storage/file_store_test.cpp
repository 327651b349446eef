/*
 * Runs FileStore against real temporary folders: atomic writes, reads, deletes, moving a file
 * aside, and refusal of names that leave the store's folder. injectFaults() makes a chosen step of
 * a write or move fail, which can't be provoked reliably on a real disk. After a failure the tests
 * check the status, the log, the old content and the full folder listing, because a stray
 * temporary file would show only in the listing.
 */
#include "engine/storage/file_store.h"

#include "engine/base/log.h"
#include "tests/engine/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The terminating zero is not included, so bytesOf("") is a write of no bytes at all.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Positional, because GCC 12 warns about designators that skip a leading member.
FileStore::Faults writeFailsAfter(std::size_t bytes) { return {bytes, false, false}; }
// nullopt means no byte limit. The two flags after it fail the sync and the rename, in that order.
FileStore::Faults syncFails() { return {std::nullopt, true, false}; }
FileStore::Faults renameFails() { return {std::nullopt, false, true}; }

// A failed read becomes its error text in angle brackets, so a comparison fails with the reason in
// view and value() is never called on an error.
std::string textOf(const Result<std::vector<std::uint8_t>>& read) {
    return read ? std::string(read.value().begin(), read.value().end()) : "<" + read.error() + ">";
}

TEST(FileStore, AtomicWriteCreatesTheFolderAndReplacesTheOldFile) {
    testing::TempFolder temp;
    FileStore store(temp.path() / "data");
    EXPECT_FALSE(store.exists("score.dat"));

    ASSERT_TRUE(store.write("score.dat", bytesOf("first")));
    EXPECT_TRUE(store.exists("score.dat"));
    ASSERT_TRUE(store.write("score.dat", bytesOf("second, longer")));
    EXPECT_EQ(textOf(store.read("score.dat")), "second, longer");
    // Going from longer to empty content would expose old bytes that were left in place instead of
    // replaced.
    ASSERT_TRUE(store.write("score.dat", bytesOf("")));
    EXPECT_EQ(textOf(store.read("score.dat")), "");

    EXPECT_THAT(temp.listing(), ElementsAre("data", "data/score.dat"));
}

TEST(FileStore, NamesMayReachIntoSubfolders) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    ASSERT_TRUE(store.write("cloud/slot1", bytesOf("abc")));
    EXPECT_EQ(textOf(store.read("cloud/slot1")), "abc");
    EXPECT_THAT(temp.listing(), ElementsAre("cloud", "cloud/slot1"));
}

TEST(FileStore, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        const char* label;
        FileStore::Faults faults;
        const char* reason;
    };
    // The cases follow the steps of a write: the data, the sync, then the rename. "midway" stops
    // after 3 of the 24 bytes, when some data has already been accepted.
    const Case cases[] = {
        {"midway", writeFailsAfter(3), "injected failure after 3 bytes"},
        {"before any byte", writeFailsAfter(0), "injected failure after 0 bytes"},
        {"sync", syncFails(), "fsync"},
        {"rename", renameFails(), "rename"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::TempFolder temp;
        FileStore store(temp.path());
        ASSERT_TRUE(store.write("score.dat", bytesOf("old save")));

        // Set only now, because the fault would also break the write that creates the old save.
        store.injectFaults(c.faults);
        LogCapture log;
        Status status = store.write("score.dat", bytesOf("new save, never complete"));
        EXPECT_FALSE(status);
        EXPECT_THAT(status.error(), HasSubstr(c.reason));
        EXPECT_THAT(status.error(), HasSubstr((temp.path() / "score.dat").string()));
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].message, "[FileStore] " + status.error());

        EXPECT_EQ(textOf(store.read("score.dat")), "old save");
        EXPECT_THAT(temp.listing(), ElementsAre("score.dat"));

        // Empty faults clear the injected one; the store must work again after a failure without
        // being rebuilt.
        store.injectFaults({});
        EXPECT_TRUE(store.write("score.dat", bytesOf("new save")));
        EXPECT_EQ(textOf(store.read("score.dat")), "new save");
    }
}

TEST(FileStore, WriteAllowedShortOfTheFaultSucceeds) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    // The limit is inclusive and stays set between writes: "four" uses all 4 bytes and succeeds,
    // while "five!" needs a fifth and fails, leaving the earlier content.
    store.injectFaults(writeFailsAfter(4));
    EXPECT_TRUE(store.write("a", bytesOf("four")));
    EXPECT_FALSE(store.write("a", bytesOf("five!")));
    EXPECT_EQ(textOf(store.read("a")), "four");
}

TEST(FileStore, ReadingAMissingFileFailsNamingThePath) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    LogCapture log;
    Result<std::vector<std::uint8_t>> read = store.read("missing.dat");
    EXPECT_FALSE(read);
    EXPECT_TRUE(log.contains("[FileStore] cannot read " + (temp.path() / "missing.dat").string()));
}

TEST(FileStore, ReadingAFolderFails) {
    testing::TempFolder temp;
    temp.put("cloud/x", "");
    FileStore store(temp.path());
    LogCapture log;
    // exists() answers for files, so a folder gives false even though the path is there. The
    // listing below shows that the refused write neither replaced the folder nor left a temporary
    // file beside it.
    EXPECT_FALSE(store.exists("cloud"));
    EXPECT_FALSE(store.read("cloud"));
    EXPECT_FALSE(store.write("cloud", bytesOf("x")));
    EXPECT_THAT(temp.listing(), ElementsAre("cloud", "cloud/x"));
}

TEST(FileStore, DeletingRemovesTheFileAndAMissingFileIsFine) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    ASSERT_TRUE(store.write("score.dat", bytesOf("x")));
    EXPECT_TRUE(store.remove("score.dat"));
    EXPECT_FALSE(store.exists("score.dat"));

    LogCapture log;
    // Deleting is about the end state, so a file that is already gone counts as success and logs
    // nothing, even when its parent folder never existed.
    EXPECT_TRUE(store.remove("score.dat"));
    EXPECT_TRUE(store.remove("never/was"));
    EXPECT_TRUE(log.entries().empty());
}

TEST(FileStore, NamesThatEscapeTheFolderAreRefused) {
    testing::TempFolder temp;
    temp.put("outside.dat", "keep");
    FileStore store(temp.path() / "data");
    ASSERT_TRUE(store.write("inside.dat", bytesOf("keep")));

    using namespace std::string_literals;
    // Not all of these leave the folder: "./inside.dat" would reach a real file in it, but only
    // the plain spelling of a name is accepted. "a/../../outside.dat" starts inside and climbs
    // out. The s suffix keeps the zero byte in the last name; as a plain literal it would end at
    // "a", which is a valid name.
    const std::string names[] = {"", "/etc/passwd", "..", "../outside.dat", "a/../../outside.dat",
                                 "a//b", "a/", "./inside.dat", "a\0b"s};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(store.exists(name));
        EXPECT_FALSE(store.read(name));
        EXPECT_FALSE(store.write(name, bytesOf("overwritten")));
        EXPECT_FALSE(store.remove(name));
        EXPECT_FALSE(store.moveAside(name, ".bad"));
        // One warning for each of the five calls above, exists() included.
        EXPECT_EQ(log.count(LogLevel::Warning), 5);
        EXPECT_TRUE(log.contains("[FileStore] cannot write \"" + name + "\" in "));
    }
    EXPECT_THAT(temp.listing(), ElementsAre("data", "data/inside.dat", "outside.dat"));
    EXPECT_EQ(textOf(store.read("inside.dat")), "keep");
}

TEST(FileStore, MoveAsideNeverReplacesAnEarlierRejectedFile) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    const char* expected[] = {"score.dat.bad", "score.dat.bad.1", "score.dat.bad.2"};
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(store.write("score.dat", bytesOf("save " + std::to_string(round))));
        // The first free name is taken: the suffix alone, then .1, then .2. The returned name is
        // relative to the store, so it can be passed straight to read().
        Result<std::string> aside = store.moveAside("score.dat", ".bad");
        ASSERT_TRUE(aside) << aside.error();
        EXPECT_EQ(aside.value(), expected[round]);
        EXPECT_FALSE(store.exists("score.dat"));
    }
    // Reading only after the last round would reveal an earlier file overwritten by a later move.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(textOf(store.read(expected[round])), "save " + std::to_string(round));
    }
}

TEST(FileStore, MoveAsideFailuresKeepTheFile) {
    testing::TempFolder temp;
    FileStore store(temp.path());
    LogCapture log;
    EXPECT_FALSE(store.moveAside("score.dat", ".bad"));
    EXPECT_TRUE(log.contains("no such file"));

    ASSERT_TRUE(store.write("score.dat", bytesOf("x")));
    // The suffix is checked like a name: "/../x" would turn the target into a path with "..", and
    // an empty suffix would make the target the file itself.
    EXPECT_FALSE(store.moveAside("score.dat", "/../x"));
    EXPECT_FALSE(store.moveAside("score.dat", ""));
    // The rename fault applies to moveAside as well as to write, and the file must keep its
    // original name.
    store.injectFaults(renameFails());
    EXPECT_FALSE(store.moveAside("score.dat", ".bad"));
    EXPECT_THAT(temp.listing(), ElementsAre("score.dat"));
}

}  // namespace
}  // namespace engine
