/*
 * Answers what the game asks about its build and device. Build facts are fetched from
 * BuildSettings on each call, while language, reachability and the pause count live in one
 * process-wide state that the setters change. A language given as text goes through parseLanguage
 * before it is stored.
 */
#include "engine/platform/app_info.h"

#include "engine/base/log.h"
#include "engine/storage/build_settings.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// These initial values are also what reset() returns to, since it assigns a fresh AppInfoState.
struct AppInfoState {
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
    int debugPauses = 0;
};

AppInfoState& state() {
    static AppInfoState s;
    return s;
}

// "zh" alone cannot tell the scripts apart; the simplified one is the common reading.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 6> cLanguageCodes{{
    {"ja", SystemLanguage::Japanese},
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"zh", SystemLanguage::ChineseSimplified},
    {"fr", SystemLanguage::French},
    {"es", SystemLanguage::Spanish},
}};

}  // namespace

std::string AppInfo::version() { return BuildSettings::current().version; }

bool AppInfo::isDevelopmentBuild() { return BuildSettings::current().developmentBuild; }

void AppInfo::debugPause() {
    ++state().debugPauses;
    Log::info("[AppInfo] debug pause");
}

int AppInfo::debugPauseCount() { return state().debugPauses; }

SystemLanguage AppInfo::systemLanguage() { return state().language; }

void AppInfo::setSystemLanguage(SystemLanguage language) { state().language = language; }

// Member names are tried first, then the codes, which must match exactly: "ja" gives Japanese,
// while "JA" matches no code. ChineseTraditional and Other have no code and are reached only by
// member name.
std::optional<SystemLanguage> AppInfo::parseLanguage(std::string_view name) {
    if (auto member = enumFromName<SystemLanguage>(name)) return member;
    for (const auto& [code, language] : cLanguageCodes) {
        if (code == name) return language;
    }
    return std::nullopt;
}

bool AppInfo::setSystemLanguage(std::string_view name) {
    std::optional<SystemLanguage> language = parseLanguage(name);
    if (!language) {
        Log::warning("[AppInfo] unknown language \"" + std::string(name) + "\"; keeping " +
                     std::string(enumName(state().language)));
        return false;
    }
    state().language = *language;
    return true;
}

NetworkReachability AppInfo::internetReachability() { return state().reachability; }

void AppInfo::setInternetReachability(NetworkReachability reachability) { state().reachability = reachability; }

// Clears the pause count along with the device settings; the build settings are not touched.
void AppInfo::reset() { state() = AppInfoState{}; }

}  // namespace engine
