#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

// The story between the title and the first stage of a new game, on the root
// of the scene "Prologue". This form waits for one tap where the pages will
// be, then has the stage manager enter the first tutorial stage.
class Prologue : public engine::Component {
public:
    static constexpr int cFirstStage = 1001;

protected:
    void start() override;

private:
    engine::Sequence seq_Prologue();
};

}  // namespace tw
