#pragma once

#include "engine/base/enum_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

#define SYSTEM_LANGUAGE_MEMBERS(X) \
    X(Japanese) X(English) X(Korean) X(ChineseSimplified) X(ChineseTraditional) X(French) X(Spanish) X(Other)
TW_ENUM(SystemLanguage, int, SYSTEM_LANGUAGE_MEMBERS)

#define NETWORK_REACHABILITY_MEMBERS(X) X(NotReachable) X(ViaMobileData) X(ViaLocalNetwork)
TW_ENUM(NetworkReachability, int, NETWORK_REACHABILITY_MEMBERS)

// What the game asks about the device and the build. Version and the
// development flag come from BuildSettings::current(); language and
// reachability are the headless device's, English on a local network
// unless set.
class AppInfo {
public:
    static std::string version();
    static bool isDevelopmentBuild();

    // Recorded only: a headless run has no debugger to stop for.
    static void debugPause();
    static int debugPauseCount();

    static SystemLanguage systemLanguage();
    static bool isJapanese() { return systemLanguage() == SystemLanguage::Japanese; }
    static void setSystemLanguage(SystemLanguage language);
    // For `--language`: a member name ("Japanese") or a two-letter code
    // ("ja", "en", "ko", "zh", "fr", "es"). Anything else logs a warning,
    // keeps the current language and returns false.
    static bool setSystemLanguage(std::string_view name);
    static std::optional<SystemLanguage> parseLanguage(std::string_view name);

    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);

    static void reset();
};

}  // namespace engine
