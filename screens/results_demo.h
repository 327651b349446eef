#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

// The results demo's host, in place of a played run: two stages settled,
// their stage panel, the game panel at the run's end, then the full score
// board beside the stage map, which the player's touches page, share and
// close.
class ResultsDemo : public engine::Component {
protected:
    void start() override;

private:
    engine::Sequence play();
};

}  // namespace tw
