#include "home/home_stage.h"

namespace tw {

// Least form until the members send the regist request: nothing registers.
engine::Sequence HomeStage::seq_RegistFriendCode(std::string, std::string) {
    mFriendRegistSucceeded = false;
    co_return;
}

}  // namespace tw
