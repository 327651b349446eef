/*
 * Answers the waits of one capsule opening by asking the hub and its rumblet manager afresh, and
 * keeps the handles of the loads it starts.
 */
#include "home/gacha_open_waits.h"

#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "home/home_stage.h"

namespace tw {

GachaOpenWaits::GachaOpenWaits(HomeStage& home, RumbletID chara, DecorID decor)
    : mHome(&home), mChara(chara), mDecor(decor) {}

// Resolved at each call, so a hub or world that has gone gives null, and the questions below then
// answer false.
RumbletManager* GachaOpenWaits::manager() const {
    const HomeStage* home = mHome.get();
    return home && home->mWorld ? home->mWorld->getRumbletManager() : nullptr;
}

bool GachaOpenWaits::isCharaLoaded() const {
    const RumbletManager* m = manager();
    return m && m->hasRumbletObj(mChara);
}

bool GachaOpenWaits::isDecorLoaded() const {
    const RumbletManager* m = manager();
    return m && m->hasDecorObj(mDecor);
}

bool GachaOpenWaits::isTapped() const {
    const HomeStage* home = mHome.get();
    return home && home->isTapped();
}

void GachaOpenWaits::loadChara() {
    // The handle is kept because isCharaSettled reads it when the model never appears.
    if (RumbletManager* m = manager()) mCharaLoad = m->loadRumbletObj(mChara);
}

void GachaOpenWaits::loadDecor() {
    if (RumbletManager* m = manager()) mDecorLoad = m->loadDecorObj(mDecor);
}

}  // namespace tw
