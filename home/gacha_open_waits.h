#pragma once

#include "ball/decor_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/ref.h"
#include "engine/sequence/sequence_handle.h"

namespace tw {

class HomeStage;
class RumbletManager;

// What one capsule opening waits on: its character's and decoration's
// models, and a touch. Each question reads live state when asked.
class GachaOpenWaits {
public:
    GachaOpenWaits(HomeStage& home, RumbletID chara, DecorID decor);

    bool isCharaLoaded() const;
    bool isDecorLoaded() const;
    bool isTapped() const;

    // Starts the loads unless the models are there; the waits below end
    // also when a load has ended without its model, so a failed bundle
    // cannot hold up a paid draw.
    void loadChara();
    void loadDecor();
    bool isCharaSettled() const { return isCharaLoaded() || mCharaLoad.isDone(); }
    bool isDecorSettled() const { return isDecorLoaded() || mDecorLoad.isDone(); }

    RumbletID chara() const { return mChara; }
    DecorID decor() const { return mDecor; }

private:
    RumbletManager* manager() const;

    engine::Ref<HomeStage> mHome;
    RumbletID mChara;
    DecorID mDecor;
    engine::SequenceHandle mCharaLoad;
    engine::SequenceHandle mDecorLoad;
};

}  // namespace tw
