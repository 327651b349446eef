/*
 * Fills the manager's template and large picture slots from asset bundles, in sequences that run
 * over several frames when a bundle is not loaded yet. Each sequence waits for its bundle, fetches
 * the assets by the enum name of the id, stores them and then releases the bundle. The lists hold
 * plain pointers, while mBundleTemplates shares ownership of the same templates and so keeps those
 * pointers valid.
 */
#include "ball/rumblet_manager.h"

#include "engine/base/log.h"
#include "online/bundles/bundle_manager.h"

#include <string>

namespace tw {
namespace {

constexpr int cBundleAttempts = 3;

// Loads `bundle` and waits for that load alone. A load that succeeded but
// whose bundle another caller released before this one resumed is asked
// for again, a few times at most; `held` tells whether it is in the table.
engine::Sequence seq_AwaitBundle(BundleID bundle, bool& held) {
    // held refers to a local of the awaiting sequence, which stays suspended, and so alive, until
    // this one ends.
    BundleManager& bundles = BundleManager::GetInstance();
    held = false;
    for (int attempt = 0; attempt < cBundleAttempts && !held; ++attempt) {
        // The shared pointer stays in this frame across the wait, so the record behind the plain
        // pointer cannot go away.
        const std::shared_ptr<const BundleLoadRecord> load = bundles.LoadAsset(bundle);
        // The lambda holds a plain pointer: GCC 12 destroys a shared_ptr
        // captured in an awaited temporary twice.
        const BundleLoadRecord* watched = load.get();
        if (!watched->isLoaded()) co_await engine::wait::until([watched] { return watched->isLoaded(); });
        // A failed load ends the wait at once with held false; only a bundle that loaded and was
        // then released gets another attempt.
        if (!load->isSucceed()) co_return;
        held = bundles.isHeld(bundle);
    }
}

}  // namespace

engine::SequenceHandle RumbletManager::loadRumbletObj(RumbletID id) {
    if (hasRumbletObj(id)) return {};
    return startSequence(seq_LoadRumbletObj(id, false), "seq_LoadRumbletObj");
}

engine::SequenceHandle RumbletManager::loadDecorObj(DecorID decor) {
    if (hasDecorObj(decor)) return {};
    return startSequence(seq_LoadDecor(decor), "seq_LoadDecor");
}

void RumbletManager::takeCharacter(RumbletID id, std::shared_ptr<const engine::Template> model,
                                   engine::Sprite picture) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= cRumbletMax) return;
    if (model) {
        // The plain pointer has to be read before the move below empties model.
        RumbletList[static_cast<std::size_t>(index)] = model.get();
        mBundleTemplates.push_back(std::move(model));
    }
    if (!picture.empty()) RumbletSpriteListBig[static_cast<std::size_t>(index)] = std::move(picture);
}

// The manager's template gives Pip's model and large picture, the fallback
// of every character whose bundle fails.
engine::Sequence RumbletManager::seq_LoadRumbletObj(RumbletID id, bool keepBundle) {
    // The range check comes first because hasRumbletObj takes real ids only.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cRumbletMax) {
        engine::Log::warning("[RumbletManager] seq_LoadRumbletObj: no character " + std::to_string(static_cast<int>(id)));
        co_return;
    }
    if (hasRumbletObj(id)) co_return;
    const BundleID bundle = Family2BandleID(GetFamily(id));
    bool held = false;
    co_await seq_AwaitBundle(bundle, held);

    BundleManager& bundles = BundleManager::GetInstance();
    const std::string name(enumName(id));
    std::shared_ptr<const engine::Template> model;
    engine::Sprite picture;
    if (held) {
        model = bundles.GetAsset<engine::Template>(name, bundle);
        if (auto found = bundles.GetAsset<engine::Sprite>(name, bundle)) picture = *found;
    }
    // Model and picture fall back separately: a bundle with the model but no picture keeps its own
    // model and borrows Pip's picture.
    if (!model || picture.empty()) {
        if (id == RumbletID::Pip) {
            engine::Log::warning("[RumbletManager] Pip's template or picture is missing from bundle " +
                                 BundleManager::getBundleName(bundle));
        } else {
            engine::Log::warning("[RumbletManager] " + name + (held ? " is missing from bundle " : ": bundle ") +
                                 BundleManager::getBundleName(bundle) + (held ? "" : " did not load") +
                                 "; using Pip's template and picture");
            // Once Pip's template sits in the slot, hasRumbletObj is true for id, so later calls
            // of loadRumbletObj do not try the bundle again.
            if (!model) RumbletList[static_cast<std::size_t>(id)] = getRumbletObj(RumbletID::Pip);
            if (picture.empty()) RumbletSpriteListBig[static_cast<std::size_t>(id)] = getRumbletSpriteBig(RumbletID::Pip);
        }
    }
    takeCharacter(id, std::move(model), std::move(picture));
    if (!keepBundle) bundles.UnloadAsset(bundle);
}

engine::Sequence RumbletManager::seq_LoadDecor(DecorID decor) {
    const BundleID bundle = DecorID2BandleID(decor);
    bool held = false;
    co_await seq_AwaitBundle(bundle, held);
    BundleManager& bundles = BundleManager::GetInstance();
    const std::string name(enumName(decor));
    std::shared_ptr<const engine::Template> model = held ? bundles.GetAsset<engine::Template>(name, bundle) : nullptr;
    bundles.UnloadAsset(bundle);
    if (!model) {
        engine::Log::warning("[RumbletManager] decoration " + std::to_string(static_cast<int>(decor)) +
                             (held ? " is missing from its bundle" : ": its bundle did not load") + "; slot left empty");
        co_return;
    }
    DecorList[static_cast<std::size_t>(decor)] = model.get();
    mBundleTemplates.push_back(std::move(model));
}

}  // namespace tw
