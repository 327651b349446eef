/*
 * Builds the settings from JSON text and keeps one process-wide copy. current() fills that copy on
 * first use by way of loadFile() and parse(), unless setCurrent() came first. parse() is all or
 * nothing: KeyReader goes through the whole key list and notes what is missing or mistyped, and a
 * single problem turns the result into plain defaults. A rejected input shows only in the log, as
 * the caller gets no error value.
 */
#include "engine/storage/build_settings.h"

#include "engine/base/log.h"
#include "engine/storage/asset_paths.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace engine {
namespace {

std::optional<BuildSettings>& currentSlot() {
    static std::optional<BuildSettings> settings;
    return settings;
}

BuildSettings rejected(std::string_view origin, std::string_view problem) {
    Log::error("[BuildSettings] " + std::string(origin) + ": " + std::string(problem) + "; using the defaults");
    return BuildSettings{};
}

// Collects every bad key so one line tells the whole story.
class KeyReader {
public:
    explicit KeyReader(const nlohmann::json& object) : mObject(object) {}

    // The kind is checked before get() because get() throws type_error on a mismatch, while
    // parse() catches only parse_error. On a problem out keeps its value.
    void read(const char* key, std::string& out) {
        if (const nlohmann::json* value = find(key, "a string")) {
            if (value->is_string()) out = value->get<std::string>();
            else mProblems.push_back(std::string("\"") + key + "\" must be a string");
        }
    }
    void read(const char* key, bool& out) {
        if (const nlohmann::json* value = find(key, "a boolean")) {
            if (value->is_boolean()) out = value->get<bool>();
            else mProblems.push_back(std::string("\"") + key + "\" must be a boolean");
        }
    }

    void readPositive(const char* key, int& out) {
        if (const nlohmann::json* value = find(key, "a positive whole number")) {
            // The range is tested in 64 bits before narrowing: 3000000000 is above zero but over
            // the int maximum of 2147483647, so it is refused instead of wrapping. 30.0 is refused
            // too, since JSON numbers with a fraction part are not stored as integers.
            if (value->is_number_integer() && value->get<std::int64_t>() > 0 &&
                value->get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                out = value->get<int>();
            } else {
                mProblems.push_back(std::string("\"") + key + "\" must be a positive whole number");
            }
        }
    }

    std::string problems() const {
        std::string joined;
        for (const std::string& problem : mProblems) joined += (joined.empty() ? "" : ", ") + problem;
        return joined;
    }

private:
    // Reports a missing key itself, so on null the callers add nothing. A key present with the
    // value null is found here and then fails the caller's kind check.
    const nlohmann::json* find(const char* key, const char* kind) {
        auto it = mObject.find(key);
        if (it == mObject.end()) {
            mProblems.push_back(std::string("missing key \"") + key + "\" (" + kind + ")");
            return nullptr;
        }
        return &*it;
    }

    // Only a reference, so the document must outlive the reader; in parse() both are locals and
    // the document is declared first.
    const nlohmann::json& mObject;
    std::vector<std::string> mProblems;
};

}  // namespace

BuildSettings BuildSettings::parse(std::string_view json, std::string_view origin) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        return rejected(origin, std::string("invalid JSON: ") + e.what());
    }
    if (!document.is_object()) return rejected(origin, "the top level must be an object");

    BuildSettings settings;
    KeyReader keys(document);
    keys.read("serverUrl", settings.serverUrl);
    keys.read("bundleServerUrl", settings.bundleServerUrl);
    keys.read("webPageUrl", settings.webPageUrl);
    keys.read("leaderboardId", settings.leaderboardId);
    keys.read("adsGameId", settings.adsGameId);
    keys.read("applicationId", settings.applicationId);
    keys.read("version", settings.version);
    keys.read("guidePageUrl", settings.guidePageUrl);
    keys.read("streamingBroadcastUrl", settings.streamingBroadcastUrl);
    keys.read("streamingAppUrl", settings.streamingAppUrl);
    keys.read("feedbackFormUrl", settings.feedbackFormUrl);
    keys.read("developmentBuild", settings.developmentBuild);
    keys.readPositive("bundleDeadlineSeconds", settings.bundleDeadlineSeconds);
    keys.readPositive("bundleMinBytesPerSecond", settings.bundleMinBytesPerSecond);
    keys.readPositive("bundleSlowWindowSeconds", settings.bundleSlowWindowSeconds);
    keys.read("privacyPolicyUrl", settings.privacyPolicyUrl);
    keys.read("legalNoticeUrl", settings.legalNoticeUrl);
    // Keys read well are dropped along with the bad ones, so settings are never a mix of file
    // values and defaults.
    std::string problems = keys.problems();
    if (!problems.empty()) return rejected(origin, problems);
    return settings;
}

BuildSettings BuildSettings::loadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return rejected(path.string(), "cannot open");
    std::ostringstream text;
    // An empty file leaves the text empty, which parse() then rejects as invalid JSON.
    text << file.rdbuf();
    return parse(text.str(), path.string());
}

std::filesystem::path BuildSettings::defaultPath() { return AssetPaths::root() / "settings.json"; }

const BuildSettings& BuildSettings::current() {
    std::optional<BuildSettings>& slot = currentSlot();
    // Defaults from a failed load are stored as well, so the file is not tried again, nor the
    // error logged again, until resetCurrent(). The returned reference stays valid across
    // setCurrent(), which assigns into the same object, but not across resetCurrent().
    if (!slot) slot = loadFile(defaultPath());
    return *slot;
}

void BuildSettings::setCurrent(BuildSettings settings) { currentSlot() = std::move(settings); }

void BuildSettings::resetCurrent() { currentSlot().reset(); }

}  // namespace engine
