#pragma once

#include "ball/fruit_kind.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class SequenceData;

// The fruits shop's two trees as the save holds them: how far each has grown
// and what the keeper's talk branches on. Plain functions of the save and the
// clock, so the hub, the talk and the shop's events all see the same trees.
namespace FruitTreeState {

inline constexpr int cStageMax = 8;
inline constexpr int cBingoPanels = 9;

// The growth stage, 0..8, of a tree planted at `plantTime` as seen at `now`
// (both seconds of the local clock). Reseeds the shared generator from the
// planting time and leaves it so, after one draw: a tree's luck is its own.
int growthStage(double plantTime, double now);

bool isBingoComplete(const SequenceData& data);

// The "INCOME" amount: a ten-thousandth of the game score, rounded up.
int incomeOf(int gameScore);

// What the keeper's talk reads: the script's flags (every number it tests,
// set or not), its values, and the message placeholders in the order they
// are set. The stages and kinds are those the trees show.
struct TalkState {
    std::map<int, bool> flags;
    std::map<int, int> values;
    std::vector<std::pair<std::string, std::string>> placeholders;
    int growth1 = 0;
    int growth2 = 0;
    FruitKind kind1 = FruitKind::Invalid;
    FruitKind kind2 = FruitKind::Invalid;
};

// Tree 1's stage is worked out before tree 2's, so the generator ends seeded
// from tree 2. The tree names come from the message table.
TalkState talkState(const SequenceData& data, bool fruitsFirstTalk, double now);

// Empties the scenario player's flags and values, then writes the state's
// flags, values and placeholders.
void applyToTalk(const TalkState& state);

}  // namespace FruitTreeState
}  // namespace tw
