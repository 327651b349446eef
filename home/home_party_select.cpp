#include "home/home_stage.h"

namespace tw {

// Least form until the members build the party window: it closes at once.
engine::Sequence HomeStage::seq_PartySelect() { co_return; }

}  // namespace tw
