#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Constants of one build, read from <assets>/settings.json. The game reads
// current(); only tests and the runner replace it. The values below are the
// defaults used when the file is missing or malformed.
struct BuildSettings {
    std::string serverUrl = "https://game.tiddlewhirl.example/";
    std::string bundleServerUrl = "https://content.tiddlewhirl.example/bundles/";
    std::string webPageUrl = "https://www.tiddlewhirl.example/";
    std::string leaderboardId = "tiddlewhirl.leaderboard.total";
    std::string adsGameId = "tw-ads-0000";
    std::string applicationId = "example.tiddlewhirl";
    std::string version = "0.1";  // read as a decimal by the update check
    // Pages the game menu opens in the device's browser.
    std::string guidePageUrl = "https://www.tiddlewhirl.example/guide/";
    std::string streamingBroadcastUrl = "https://stream.tiddlewhirl.example/broadcast/tiddlewhirl";
    std::string streamingAppUrl = "https://stream.tiddlewhirl.example/games/tiddlewhirl";
    std::string feedbackFormUrl = "https://www.tiddlewhirl.example/feedback/";
    bool developmentBuild = false;
    // Every bundle download ends within the deadline, and fails sooner when
    // it moves fewer than bundleMinBytesPerSecond over a bundleSlowWindow:
    // a phone on a slow network still gets a bundle of a few hundred KiB.
    int bundleDeadlineSeconds = 120;
    int bundleMinBytesPerSecond = 1024;
    int bundleSlowWindowSeconds = 10;
    // The pages the title's configuration window opens in the browser.
    std::string privacyPolicyUrl = "https://www.tiddlewhirl.example/privacy";
    std::string legalNoticeUrl = "https://www.tiddlewhirl.example/legal";

    // All or nothing: one missing key, wrong type or syntax error rejects
    // the whole text with one error line naming every bad key, and gives the
    // defaults, so a build never mixes values from two configurations.
    // `origin` names the text in that line.
    static BuildSettings parse(std::string_view json, std::string_view origin);
    static BuildSettings loadFile(const std::filesystem::path& path);
    static std::filesystem::path defaultPath();

    // Loaded from defaultPath() on first use; call it at start-up so a bad
    // file is reported there.
    static const BuildSettings& current();
    static void setCurrent(BuildSettings settings);
    static void resetCurrent();

    friend bool operator==(const BuildSettings&, const BuildSettings&) = default;
};

}  // namespace engine
