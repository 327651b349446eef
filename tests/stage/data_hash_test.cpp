/*
 * Pins the hash of a ScoreData record: its exact values, and which fields it covers. The tests
 * build records and compare DataHash::of with a fixed number or with the hash of an unchanged
 * record. The covered data are the progress and the level, skill level, exp and power of the first
 * 66 owned slots; the other fields tried here must leave the hash alone.
 */
#include "stage/data_hash.h"

#include <gtest/gtest.h>

#include <climits>

namespace tw {
namespace {

// Sets just the four values the hash is shown to read from an owned character; the rest keep their
// defaults.
CharaRecord grown(int level, int skillLevel, int exp, int power) {
    CharaRecord record;
    record.level = level;
    record.skillLevel = skillLevel;
    record.exp = exp;
    record.power = power;
    return record;
}

TEST(DataHash, FreshRecordHashesToZero) {
    ScoreData record;
    EXPECT_EQ(DataHash::of(record), 0);
    record.mOwned.reset();  // a dropped owned array reads as all empty
    EXPECT_EQ(DataHash::of(record), 0);
}

// Pinned: saves written by earlier builds must keep verifying. The values
// were worked out apart from this code; they pass through negative
// intermediates, so they also pin the arithmetic shift and the truncating
// remainder, and the last case wraps the weighted sum.
TEST(DataHash, PinnedValues) {
    struct Case {
        const char* label;
        std::uint64_t progress;
        std::vector<std::pair<int, CharaRecord>> owned;
        std::int32_t hash;
    };
    // The rows reach for the edges: a progress with its top bit set, the last covered slots 64 and
    // 65, a negative level and an exp of INT_MAX.
    const Case cases[] = {
        {"Pip only", 0, {{0, grown(1, 1, 0, 1)}}, -655911927},
        {"two grown", 0x8000000000000001ull, {{3, grown(20, 3, 9999, 20)}, {64, grown(5, 2, 5000, 7)}}, 946140033},
        {"progress only", 123456789, {}, -556457905},
        {"wrapping sum",
         0xFFFFFFFFFFFFFFFFull,
         {{0, grown(20, 3, 9999, 20)}, {1, grown(1, 1, 0, 1)}, {65, grown(-5, 1, INT_MAX, 1)}},
         -1000165264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScoreData record;
        record.mProgress = c.progress;
        for (const auto& [slot, chara] : c.owned) (*record.mOwned)[std::size_t(slot)] = chara;
        EXPECT_EQ(DataHash::of(record), c.hash);
    }
}

TEST(DataHash, CoversOnlyProgressAndTheFirstOwnedSlots) {
    // Builds a new record at each call, so a change to one case's owned slots cannot reach the
    // next.
    auto base = [] {
        ScoreData record;
        record.mProgress = 5;
        (*record.mOwned)[0] = grown(3, 1, 200, 4);
        return record;
    };
    const std::int32_t reference = DataHash::of(base());

    struct Change {
        const char* label;
        void (*apply)(ScoreData&);
        bool changesHash;
    };
    // Slots 65 and 66 mark the border: filling 65 changes the hash, filling 66 does not. Even a
    // default record in 65 counts, so an occupied slot hashes differently from an empty one. The
    // plain value changes that must show are steps of one, such as exp 200 to 201.
    const Change changes[] = {
        {"money", [](ScoreData& r) { r.mMoney = 999; }, false},
        {"version", [](ScoreData& r) { r.mVersion = 99; }, false},
        {"owned slot 66", [](ScoreData& r) { (*r.mOwned)[66] = grown(9, 2, 9, 9); }, false},
        {"owned slot 70", [](ScoreData& r) { (*r.mOwned)[70] = grown(9, 2, 9, 9); }, false},
        {"member record",
         [](ScoreData& r) {
             r.mMembers = std::make_shared<ScoreData::MemberSlots>();
             (*r.mMembers)[0] = grown(9, 2, 9, 9);
         },
         false},
        {"fixed fields of a covered record",
         [](ScoreData& r) {
             (*r.mOwned)[0]->skill = SkillID::Dash;
             (*r.mOwned)[0]->id = RumbletID::Pip;
         },
         false},
        {"progress", [](ScoreData& r) { r.mProgress = 6; }, true},
        {"level", [](ScoreData& r) { (*r.mOwned)[0]->level = 4; }, true},
        {"skill level", [](ScoreData& r) { (*r.mOwned)[0]->skillLevel = 2; }, true},
        {"exp", [](ScoreData& r) { (*r.mOwned)[0]->exp = 201; }, true},
        {"power", [](ScoreData& r) { (*r.mOwned)[0]->power = 5; }, true},
        {"owned slot 65 taken", [](ScoreData& r) { (*r.mOwned)[65] = CharaRecord(); }, true},
        {"owned slot 0 emptied", [](ScoreData& r) { (*r.mOwned)[0].reset(); }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.label);
        ScoreData record = base();
        change.apply(record);
        EXPECT_EQ(DataHash::of(record) != reference, change.changesHash);
    }
}

}  // namespace
}  // namespace tw
