#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the player's data lives (save file, caches, captures). The folder is
// only resolved here; FileStore creates it on the first write.
class DataFolder {
public:
    using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // `--data DIR` when given (non-empty), else TIDDLEWHIRL_DATA, else
    // $XDG_DATA_HOME/tiddlewhirl, else ~/.local/share/tiddlewhirl. Empty
    // variables count as unset, and so does a relative XDG_DATA_HOME.
    static std::filesystem::path resolve(std::string_view commandLineDir);
    static std::filesystem::path resolve(std::string_view commandLineDir, const EnvLookup& env);

    // The folder of this process: resolved without `--data` on first use
    // unless set before. The runner sets it from its arguments, tests point
    // it at a temporary folder.
    static const std::filesystem::path& current();
    static void setCurrent(std::filesystem::path folder);
    static void resetCurrent();
};

}  // namespace engine
