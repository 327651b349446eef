#include "home/home_stage.h"

#include "engine/base/log.h"

namespace tw {

// Least form until the events route codes: every code is an invitation.
engine::Sequence HomeStage::seq_EnterOtherCode(std::string code) {
    co_await seq_RegistFriendCode("", std::move(code));
    engine::Log::info(std::string("[HomeStage] code entry: ") + (mFriendRegistSucceeded ? "registered" : "failed"));
}

}  // namespace tw
