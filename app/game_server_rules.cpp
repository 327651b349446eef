/*
 * Answers the game server's requests from state kept in memory, with no network code. answer()
 * picks the action by path and checks that the needed fields are there before issue, regist or
 * campaign touches that state. A friend code must be issued before it can be registered, because
 * regist looks up its owner among the issued codes. Nothing here locks, so a caller with several
 * threads must let one answer finish before the next begins.
 */
#include "app/game_server_rules.h"

#include "engine/base/crc32.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/net/json_reader.h"
#include "engine/platform/app_info.h"
#include "engine/storage/asset_paths.h"
#include "home/buddy_shop_rules.h"

#include <fstream>
#include <iterator>
#include <span>

namespace app {
namespace {

// Names and values go in unescaped, so they must hold no quotes or backslashes; callers pass fixed
// names, numbers and generated codes.
std::string object(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    std::string json = "{";
    for (const auto& [name, value] : members) {
        // A length above 1 means a member already follows the brace, so a comma is due.
        if (json.size() > 1) json += ",";
        json += engine::format("\"{0}\":\"{1}\"", name, value);
    }
    return json + "}";
}

GameServerRules::Answer refusal(int status, std::string_view why) { return {status, std::string(why)}; }

// Null only when the name is absent; an empty value still counts as present. The pointer is good
// as long as the map is.
const std::string* field(const GameServerRules::Fields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found != fields.end() ? &found->second : nullptr;
}

}  // namespace

std::filesystem::path GameServerRules::defaultPath() { return engine::AssetPaths::root() / "server" / "game_server.json"; }

// A file that can't be opened reads as empty text and is caught by the same kind check as a
// malformed one.
GameServerRules GameServerRules::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::JsonValue data = engine::JsonReader::read(text);
    if (data["campaigns"].kind() != engine::JsonValue::Kind::Map) {
        engine::Log::warning("[GameServer] " + path.filename().string() + " needs a map \"campaigns\"; serving none");
        return GameServerRules(gameVersion(), {});
    }
    std::map<std::string, std::int32_t, std::less<>> campaigns;
    for (const auto& [code, id] : data["campaigns"].asMap()) campaigns.emplace(code, static_cast<std::int32_t>(id.asInt()));
    return GameServerRules(gameVersion(), std::move(campaigns));
}

std::int32_t GameServerRules::gameVersion() { return tw::BuddyShopRules::versionNumber(engine::AppInfo::version()); }

GameServerRules::GameServerRules(std::int32_t version, std::map<std::string, std::int32_t, std::less<>> campaigns)
    : mVersion(version), mCampaigns(std::move(campaigns)) {}

// The remainder keeps the number within eight digits, and D8 pads it with zeros: a checksum of
// 4294967295 would give TW94967295, and 42 would give TW00000042.
std::string GameServerRules::codeFor(std::string_view userId) {
    const std::uint32_t crc = engine::crc32(std::span(reinterpret_cast<const std::uint8_t*>(userId.data()), userId.size()));
    return engine::format("TW{0:D8}", static_cast<std::int32_t>(crc % 100'000'000u));
}

GameServerRules::Answer GameServerRules::answer(std::string_view path, const Fields& fields, bool newerVersion) {
    const std::string* userId = field(fields, "user_id");
    const std::string* code = field(fields, "code");
    if (path == "/pipw/version/last") {
        // The field only has to be present; its value doesn't change the answer.
        if (!field(fields, "os")) return refusal(400, "os missing");
        return {200, object({{"ver", std::to_string(newerVersion ? mVersion + 1 : mVersion)}})};
    }
    // Both paths issue the code, so asking for a count first also makes the code known to regist.
    if (path == "/pipw/intro/issue" || path == "/pipw/intro/count") {
        if (!userId) return refusal(400, "user_id missing");
        return issue(*userId);
    }
    if (path == "/pipw/intro/regist") {
        if (!userId || !code) return refusal(400, "user_id and code needed");
        return regist(*userId, *code);
    }
    if (path == "/pipw/campaign/regist") {
        if (!code) return refusal(400, "code missing");
        return campaign(*code);
    }
    return refusal(404, "no such path");
}

GameServerRules::Answer GameServerRules::issue(const std::string& userId) {
    const std::string code = codeFor(userId);
    // emplace leaves an existing owner in place, so asking again changes nothing.
    mCodeOwners.emplace(code, userId);
    return {200, object({{"code", code}, {"count", std::to_string(countFor(code))}})};
}

GameServerRules::Answer GameServerRules::regist(const std::string& userId, const std::string& code) {
    const auto owner = mCodeOwners.find(code);
    if (owner == mCodeOwners.end()) return refusal(404, "unknown code");
    if (owner->second == userId) return refusal(403, "own code");
    // The set holds pairs, so a user may register several codes but each of them once.
    if (!mRegistered.emplace(userId, code).second) return refusal(409, "already registered");
    return {200, "{}"};
}

GameServerRules::Answer GameServerRules::campaign(const std::string& code) {
    const auto found = mCampaigns.find(code);
    if (found == mCampaigns.end()) return refusal(404, "unknown campaign");
    // Runs after the lookup, so unknown codes are never marked used. No user is involved: a code
    // works once for the life of this object.
    if (!mCampaignsUsed.insert(code).second) return refusal(409, "campaign used");
    return {200, object({{"campaign_id", std::to_string(found->second)}})};
}

// The pairs sort by user first, so finding a code takes a full scan: (a,X), (b,X), (a,Y) count 2
// for X.
std::int32_t GameServerRules::countFor(const std::string& code) const {
    std::int32_t count = 0;
    for (const auto& [user, registered] : mRegistered) count += registered == code ? 1 : 0;
    return count;
}

}  // namespace app
