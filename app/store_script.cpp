/*
 * Turns a mode's name into an enum value, and an enum value into settings on the store client's
 * shared static state.
 */
#include "app/store_script.h"

#include "engine/platform/store_client.h"

#include <array>
#include <utility>

namespace app {

std::optional<StoreMode> parseStoreMode(std::string_view mode) {
    static constexpr std::array<std::pair<std::string_view, StoreMode>, 4> cModes = {{
        {"purchased", StoreMode::Purchased},
        {"cancelled", StoreMode::Cancelled},
        {"failed", StoreMode::Failed},
        {"silent", StoreMode::Silent},
    }};
    // The match is exact and case-sensitive, so "Purchased" yields nullopt just as an unknown word
    // does.
    for (const auto& [name, value] : cModes) {
        if (name == mode) return value;
    }
    return std::nullopt;
}

void scriptStore(StoreMode mode) {
    // Must come first: it clears what an earlier script set, and Purchased depends on that because
    // it sets no status of its own.
    engine::StoreClient::reset();
    // The store's own dialog takes half a second, as a player would see it.
    engine::StoreClient::setDelayFrames(30);
    switch (mode) {
    case StoreMode::Purchased: break;
    case StoreMode::Cancelled: engine::StoreClient::setAnswerStatus(engine::StoreStatus::Cancelled); break;
    case StoreMode::Failed: engine::StoreClient::setAnswerStatus(engine::StoreStatus::Failed); break;
    case StoreMode::Silent: engine::StoreClient::setSilent(true); break;
    }
}

}  // namespace app
