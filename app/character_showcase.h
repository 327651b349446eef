#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace app {

// Lists the characters the game knows, one line each: id, name, shown name
// (Japanese on a Japanese device, else English), family, bundle and where
// that bundle comes from.
void listCharacters(std::ostream& out);

// Puts one character, wearing a decoration, into the running scene as the
// ball "Pip": loads its model and the decoration through their bundles,
// then swaps the ball, reporting each step and where it came from.
class CharacterShowcase : public engine::Component {
public:
    using Report = std::function<void(std::string_view)>;

    void setUp(tw::RumbletID id, tw::DecorID decor, Report report);

protected:
    void start() override;

private:
    engine::Sequence seq_Show();

    tw::RumbletID mId = tw::RumbletID::Invalid;
    tw::DecorID mDecor = tw::DecorID::Invalid;
    Report mReport;
};

}  // namespace app
