#pragma once

#include "screens/controller_table.h"
#include "screens/ui_element.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Transform;
}

namespace tw {

class UIController;

// An element that plays the UI controllers on its own object (not on its
// children), found once when it is made and addressed by ControllerID. An id
// it does not hold is logged and changes nothing; a controller destroyed
// since is skipped quietly. Two controllers with one id leave the element
// unbuilt: logged, with no parts and no controllers.
class UIControllerElement : public UIElement {
public:
    explicit UIControllerElement(engine::Transform& target);
    UIControllerElement(const engine::Transform& parent, std::string_view path);

    // From the start of that direction.
    void play(std::int32_t id, bool reverse);
    void done(std::int32_t id, bool reverse);
    // To the forward start, stopped, with the tweens in their start state.
    void reset(std::int32_t id);
    // Backward from where it stands.
    void playReverse(std::int32_t id);

    // Names some callers use for the operations above.
    void resetAndPlay(std::int32_t id, bool reverse) { play(id, reverse); }
    void playController(std::int32_t id, bool reverse) { play(id, reverse); }
    void resetController(std::int32_t id) { reset(id); }

protected:
    void bindComponents() override;
    std::string_view className() const override { return "UIControllerElement"; }

private:
    UIController* getController(std::int32_t id) const;

    ControllerTable mControllers;
};

}  // namespace tw
