#include "screens/ui_chara_select.h"

#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <string>

namespace tw {

void UICharaSelect::setup(World* world, engine::Transform& hudRoot) {
    mWorld = world;
    engine::Transform* panel = hudRoot.find("CharaSelect");
    if (!panel) {
        engine::Log::error("[UICharaSelect] The HUD has no \"CharaSelect\"; the panel never opens");
        return;
    }
    mPanel = &panel->sceneObject();
    for (int slot = 0; slot < cSlotCount; ++slot) {
        mMembers[std::size_t(slot)] = GameUtility::findChildComponent<UIButtonEX>(*panel, engine::format("Member0{0}", slot));
    }
    mCancel = GameUtility::findChildComponent<UIButtonEX>(*panel, "Cancel");
    mPanel->setActive(false);
}

void UICharaSelect::invoke() {
    World* world = mWorld.get();
    engine::SceneObject* panel = mPanel.get();
    if (!world || !panel) {
        engine::Log::warning("[UICharaSelect] invoke without a World or a panel; nothing opens");
        return;
    }
    mActive = true;
    panel->setActive(true);
    const SequenceData* data = world->getSequenceData();
    for (int slot = 0; slot < cSlotCount; ++slot) {
        if (UIButtonEX* member = mMembers[std::size_t(slot)].get()) {
            const bool present = data && data->hasMember(slot);
            member->setActive(present);
            if (present) member->setSubText(RumbletManager::GetCharaName(data->getMemberID(slot)));
        }
    }
    engine::Log::info("[UICharaSelect] opened");
}

void UICharaSelect::update() {
    if (!mActive) return;
    for (int slot = 0; slot < cSlotCount; ++slot) {
        UIButtonEX* member = mMembers[std::size_t(slot)].get();
        if (member && member->isActive() && member->isPressed()) {
            member->disablePress();
            close(slot);
            return;
        }
    }
    if ((mCancel && mCancel->isPressed()) || TouchInput::IsBackKey()) {
        if (UIButtonEX* cancel = mCancel.get()) cancel->disablePress();
        close(-1);
    }
}

void UICharaSelect::close(int pickedSlot) {
    mActive = false;
    if (engine::SceneObject* panel = mPanel.get()) panel->setActive(false);
    World* world = mWorld.get();
    if (!world) return;
    if (pickedSlot >= 0) {
        SequenceData* data = world->getSequenceData();
        RumbletManager* manager = world->getRumbletManager();
        if (data && manager && manager->changeRumblet(data->getMember(pickedSlot), data->getDecorID(pickedSlot))) {
            data->setLastSelected(pickedSlot);
            engine::Log::info("[UICharaSelect] picked " + RumbletManager::GetCharaName(data->getMemberID(pickedSlot)));
        }
    } else {
        engine::Log::info("[UICharaSelect] cancelled");
    }
    if (UIManager2D* hud = world->getUI2D()) hud->switchButtonsToThree();
}

}  // namespace tw
