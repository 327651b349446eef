/*
 * Lists the known characters as text, and swaps a chosen character into the running scene as the
 * ball. The showcase takes its character, decoration and report callback through setUp, then runs
 * one sequence from start: it makes sure the manager and a ball exist, loads the model and the
 * decoration, and changes the ball last. Progress and early exits go out through the callback.
 */
#include "app/character_showcase.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "engine/platform/app_info.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "online/bundles/bundle_manager.h"
#include "screens/ui_messages.h"

#include <string>

namespace app {
namespace {

// The address itself names the stand-in's port, which no trace line may show.
std::string origin(tw::BundleID bundle) {
    // The order of the BundleID members carries meaning here: those before _PACKAGED_ ship with
    // the game, and the rest come from the server.
    const bool packaged = static_cast<int>(bundle) < static_cast<int>(tw::BundleID::_PACKAGED_);
    return tw::BundleManager::getBundleName(bundle) + (packaged ? " (packaged)" : " (content server)");
}

}  // namespace

void listCharacters(std::ostream& out) {
    // Character data and the messages of the chosen language are loaded before the loop asks for
    // families and names.
    tw::RumbletManager::LoadCharaData();
    tw::UIMessages::load(engine::AppInfo::isJapanese() ? tw::Language::JP : tw::Language::EN);
    for (int i = 0; i < tw::RumbletManager::cRumbletMax; ++i) {
        const auto id = static_cast<tw::RumbletID>(i);
        const tw::FamilyID family = tw::RumbletManager::GetFamily(id);
        const tw::BundleID bundle = tw::RumbletManager::Family2BandleID(family);
        out << i << ' ' << enumName(id) << " \"" << tw::RumbletManager::GetCharaName(id) << "\" family " << enumName(family) << " bundle "
            << tw::BundleManager::getBundleName(bundle)
            << (static_cast<int>(bundle) < static_cast<int>(tw::BundleID::_PACKAGED_) ? " (packaged)" : " (server)")
            << '\n';
    }
}

// Call this before start runs, as the sequence calls the report without checking it, and an empty
// std::function throws when called.
void CharacterShowcase::setUp(tw::RumbletID id, tw::DecorID decor, Report report) {
    mId = id;
    mDecor = decor;
    mReport = std::move(report);
}

void CharacterShowcase::start() { (void)startSequence(seq_Show(), "seq_Show"); }

engine::Sequence CharacterShowcase::seq_Show() {
    engine::SceneManager& scenes = sceneObject().manager();
    tw::RumbletManager::LoadCharaData();
    // Both templates are needed: one makes the manager when the scene has none, the other makes
    // the ball to be swapped. Without either, the sequence reports and ends before any loading.
    const engine::Template* managerTemplate = scenes.library().getTemplate("RumbletManager");
    tw::RumbletManager* manager =
        managerTemplate ? tw::GameUtility::findOrCreate<tw::RumbletManager>(scenes, "_RumbletManager", *managerTemplate, true)
                        : nullptr;
    const engine::Template* pip = scenes.library().getTemplate("Pip");
    if (!manager || !pip) {
        mReport("no character manager or Pip template; nothing shown");
        co_return;
    }
    // A scene that already has a ball named Pip keeps it, so there are never two made here.
    if (!tw::GameUtility::findComponent<tw::Rumblet>(scenes, "Pip")) scenes.instantiate(*pip, {.name = "Pip"});

    const tw::BundleID bundle = tw::RumbletManager::Family2BandleID(tw::RumbletManager::GetFamily(mId));
    mReport("loading " + std::string(enumName(mId)) + " from " + origin(bundle));
    co_await manager->seq_LoadRumbletObj(mId, false);
    // A fallback shows itself by the manager giving the same model for this character as for Pip.
    // Pip is left out because he would match himself every time.
    const bool lentModel = mId != tw::RumbletID::Pip &&
                           manager->getRumbletObj(mId) == manager->getRumbletObj(tw::RumbletID::Pip);
    const bool lentPicture = mId != tw::RumbletID::Pip &&
                             manager->getRumbletSpriteBig(mId) == manager->getRumbletSpriteBig(tw::RumbletID::Pip);
    const std::string picture = manager->getRumbletSpriteBig(mId).image;
    // Both must be Pip's to count as a fallback. If just one is, the other branch names the model
    // and picture in use, which shows the mix.
    if (lentModel && lentPicture) {
        mReport(std::string(enumName(mId)) + " fell back to Pip's model and picture");
    } else {
        mReport(std::string(enumName(mId)) + " loaded: " + manager->getRumbletObj(mId)->name() + "'s model, picture " +
                (picture.empty() ? "none" : picture));
    }

    if (mDecor != tw::DecorID::Invalid) {
        mReport("loading " + std::string(enumName(mDecor)) + " from " +
                origin(tw::RumbletManager::DecorID2BandleID(mDecor)));
        co_await manager->seq_LoadDecor(mDecor);
        mReport(std::string(enumName(mDecor)) + (manager->hasDecorObj(mDecor) ? " loaded" : " not loaded; none worn"));
    }
    // The record is a named local so that its address stays valid through the call below.
    const tw::CharaRecord record = tw::RumbletManager::GetData(mId);
    tw::Rumblet* ball = manager->changeRumblet(&record, mDecor);
    if (!ball) {
        mReport("the ball stays as it was");
        co_return;
    }
    mReport("ball Pip is now " + std::string(enumName(ball->getRumbletID())) + " with " +
            std::to_string(ball->transform().childCount()) + " parts");
}

}  // namespace app
