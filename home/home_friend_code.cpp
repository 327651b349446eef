/*
 * Exchanges friend codes with the server: one sequence asks for the player's own code, one
 * registers a code typed in, one asks for the count. Each sends through sendFriendRequest, waits
 * until its exchange is done and lets answered log the status and judge it. The outcome is left in
 * members, and the friend window reads the code, the count and the issued flag from there.
 */
#include "home/home_stage.h"

#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "online/network/network_request.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <string>

namespace tw {

namespace {

constexpr int cFailedCodeText = 15010;

// True when the exchange ended with a 200, logged with its path either way.
bool answered(const std::shared_ptr<const NetworkExchange>& answer, const std::string& path) {
    // A request that was never sent has no exchange and is logged as cNoAnswer.
    const std::int32_t status = answer ? answer->getLastResult() : NetworkExchange::cNoAnswer;
    engine::Log::info("[HomeStage] request " + path + ": " + std::to_string(status));
    return answer && answer->isSucceed();
}

}  // namespace

std::string HomeStage::getUserID() { return mSequenceData ? mSequenceData->getUniqueID() : std::string(); }

// Every request reads the exchange it was handed, so one typed while
// another is on its way never reads the other's answer.
std::shared_ptr<const NetworkExchange> HomeStage::sendFriendRequest(
    std::string path, std::initializer_list<std::pair<const char*, std::string>> fields) {
    // Callers take null as a failed request and skip the wait.
    if (!mNetworkRequest) return nullptr;
    // init comes first because it names the request that the fields and execute belong to. The
    // path is moved away here, so callers keep their own copy for the log.
    mNetworkRequest->init(std::move(path), false);
    for (const auto& [name, value] : fields) mNetworkRequest->addField(name, value);
    return mNetworkRequest->execute();
}

engine::Sequence HomeStage::seq_IssueFriendCode(std::string userId) {
    mFriendCodeIssued = false;
    const std::string path = "/pipw/intro/issue";
    const std::shared_ptr<const NetworkExchange> answer = sendFriendRequest(path, {{"user_id", userId}});
    // Capturing by reference holds across the wait because answer lives in this sequence's own
    // frame.
    if (answer) co_await engine::wait::until([&answer] { return answer->isDone(); });
    const std::string code = answer ? answer->getBody("code") : std::string();
    // A success without a code ends as a failure too. answered stands first so that the status is
    // logged in either case.
    if (!answered(answer, path) || code.empty()) {
        if (answer && answer->isSucceed()) engine::Log::warning("[HomeStage] the issue answer holds no code");
        // The failure text takes the code's place and the window shows it in the same field; the
        // issued flag stays false.
        mFriendCode = UIMessages::getText(cFailedCodeText);
        mFriendCount = 0;
        co_return;
    }
    mFriendCode = code;
    // An answer without a count leaves the earlier count standing.
    if (answer->isExist("count")) mFriendCount = answer->parseBody("count");
    mFriendCodeIssued = true;
}

engine::Sequence HomeStage::seq_RegistFriendCode(std::string userId, std::string code) {
    const std::string path = "/pipw/intro/regist";
    const std::shared_ptr<const NetworkExchange> answer =
        sendFriendRequest(path, {{"user_id", std::move(userId)}, {"code", std::move(code)}});
    if (answer) co_await engine::wait::until([&answer] { return answer->isDone(); });
    mFriendRegistSucceeded = answered(answer, path);
}

engine::Sequence HomeStage::seq_CountFriendCode(std::string userId) {
    const std::string path = "/pipw/intro/count";
    const std::shared_ptr<const NetworkExchange> answer = sendFriendRequest(path, {{"user_id", std::move(userId)}});
    if (answer) co_await engine::wait::until([&answer] { return answer->isDone(); });
    mFriendCount = answered(answer, path) ? answer->parseBody("count") : 0;
}

}  // namespace tw
