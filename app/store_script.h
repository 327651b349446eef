#pragma once

#include <optional>
#include <string_view>

namespace app {

// How the runner's store stand-in answers purchases (--store).
enum class StoreMode { Purchased, Cancelled, Failed, Silent };

std::optional<StoreMode> parseStoreMode(std::string_view mode);
// Scripts the store for a run.
void scriptStore(StoreMode mode);

}  // namespace app
