/*
 * Picks the folder for the player's data by ordered checks of the command line and environment,
 * and keeps one choice for the process. The one-argument resolve() runs the same checks as the
 * other, fed from the real environment. current() fills a shared slot on first use, so a
 * setCurrent() has to come before the first reader that should see it.
 */
#include "engine/storage/data_folder.h"

#include "engine/base/log.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path>& currentSlot() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::string> processEnv(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> nonEmpty(const DataFolder::EnvLookup& env, std::string_view name) {
    std::optional<std::string> value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path DataFolder::resolve(std::string_view commandLineDir) {
    return resolve(commandLineDir, processEnv);
}

std::filesystem::path DataFolder::resolve(std::string_view commandLineDir, const EnvLookup& env) {
    if (!commandLineDir.empty()) return std::filesystem::path(commandLineDir);
    if (auto own = nonEmpty(env, "TIDDLEWHIRL_DATA")) return std::filesystem::path(*own);
    if (auto xdg = nonEmpty(env, "XDG_DATA_HOME")) {
        std::filesystem::path base(*xdg);
        // A relative value falls through to the next check: XDG_DATA_HOME=data with HOME=/home/u
        // gives /home/u/.local/share/tiddlewhirl.
        if (base.is_absolute()) return base / "tiddlewhirl";
    }
    if (auto home = nonEmpty(env, "HOME")) return std::filesystem::path(*home) / ".local/share/tiddlewhirl";
    Log::warning("[DataFolder] no --data, TIDDLEWHIRL_DATA, XDG_DATA_HOME or HOME; using ./tiddlewhirl-data");
    return std::filesystem::path("tiddlewhirl-data");
}

const std::filesystem::path& DataFolder::current() {
    std::optional<std::filesystem::path>& folder = currentSlot();
    if (!folder) folder = resolve("");
    // This refers into the slot, so resetCurrent() ends its life; copy the path to keep it.
    return *folder;
}

void DataFolder::setCurrent(std::filesystem::path folder) { currentSlot() = std::move(folder); }

void DataFolder::resetCurrent() { currentSlot().reset(); }

}  // namespace engine
