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

    // The file's "ver" (a text) and "campaigns" (code to campaign id); a
    // missing or malformed file logs one warning and serves version "0" and
    // no campaigns.
    static GameServerRules load(const std::filesystem::path& path);
    static std::filesystem::path defaultPath();

    GameServerRules(std::string version, std::map<std::string, std::int32_t, std::less<>> campaigns);

    Answer answer(std::string_view path, const Fields& fields);

    // The same user id always gets the same code.
    static std::string codeFor(std::string_view userId);

private:
    Answer issue(const std::string& userId);
    Answer regist(const std::string& userId, const std::string& code);
    Answer campaign(const std::string& code);
    std::int32_t countFor(const std::string& code) const;

    std::string mVersion;
    std::map<std::string, std::int32_t, std::less<>> mCampaigns;
    std::map<std::string, std::string, std::less<>> mCodeOwners;  // code to the user it was issued to
    std::set<std::pair<std::string, std::string>> mRegistered;   // (user, code)
    std::set<std::string, std::less<>> mCampaignsUsed;
};

}  // namespace app
