#pragma once

#include "ball/chara_record.h"
#include "ball/decor_id.h"

namespace tw {

// What a worn decoration does to a member. Applied to the member's working
// copy only, so the owned record keeps its own values.
class MemberDecoration {
public:
    static void applyTo(DecorID decoration, CharaRecord& member);
};

}  // namespace tw
