#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace app {

// What the stand-in game server answers, apart from any transport: the
// version, the friend codes and the campaign codes, with the state a run
// builds up (codes issued, registrations, campaigns used). Answers are JSON
// objects of strings, as the real server sends them.
class GameServerRules {
public:
    struct Answer {
        int status = 200;
        std::string body;  // JSON, or a short text for a refusal
    };
    using Fields = std::map<std::string, std::string, std::less<>>;

    // The file's "campaigns" (code to campaign id), and the game's own
    // version, so a visit to the buddy shop is not asked to update; a
    // missing or malformed file logs one warning and serves no campaigns.
    static GameServerRules load(const std::filesystem::path& path);
    static std::filesystem::path defaultPath();
    // The build's version text as the server counts versions: 10 for "0.1".
    static std::int32_t gameVersion();

    GameServerRules(std::int32_t version, std::map<std::string, std::int32_t, std::less<>> campaigns);

    // With newerVersion the version answered is one past the rules' own.
    Answer answer(std::string_view path, const Fields& fields, bool newerVersion = false);

    // The same user id always gets the same code.
    static std::string codeFor(std::string_view userId);

private:
    Answer issue(const std::string& userId);
    Answer regist(const std::string& userId, const std::string& code);
    Answer campaign(const std::string& code);
    std::int32_t countFor(const std::string& code) const;

    std::int32_t mVersion;
    std::map<std::string, std::int32_t, std::less<>> mCampaigns;
    std::map<std::string, std::string, std::less<>> mCodeOwners;  // code to the user it was issued to
    std::set<std::pair<std::string, std::string>> mRegistered;   // (user, code)
    std::set<std::string, std::less<>> mCampaignsUsed;
};

}  // namespace app
