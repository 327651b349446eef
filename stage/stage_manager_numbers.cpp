// What a stage number tells: its theme, colour, bundle and scene.
#include "stage/stage_manager.h"

#include "core/game_utility_text.h"
#include "engine/base/format.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_operation.h"

#include <array>

namespace tw {
namespace {

// By StageTheme 0..14.
const std::array<engine::Color, 15>& themeColors() {
    // Built on the first call and kept, so the codes are converted once and the returned reference
    // stays valid until the program ends.
    static const std::array<engine::Color, 15> cThemeColors = [] {
        // GetStageColor uses the enum value as the index, so the order here must follow
        // StageTheme. A new theme in the middle of the enum needs its code at the same place, or
        // the later themes take their neighbours' colours.
        constexpr std::array<int, 15> codes{0x82AEC9, 0x82AEC9, 0x82AEC9, 0x95DD34, 0x40BD50,
                                            0xDFA75F, 0xC97EDA, 0x2AD5F8, 0xF04343, 0x6653A1,
                                            0x1F3D5A, 0x773D1D, 0x2D525D, 0x88908F, 0xF8592A};
        std::array<engine::Color, 15> colors{};
        for (std::size_t i = 0; i < codes.size(); ++i) colors[i] = GameUtility::hex2Color(codes[i], 255);
        return colors;
    }();
    return cThemeColors;
}

}  // namespace

// The first test that fits decides. Stage 5 is BlueSkyTown although it is also below 37, and 45 is
// BlueSkyTown through the second range.
StageTheme StageManager::GetStageTheme(int stage) {
    // The ranges overlap on purpose (below 7 wins over "up to 37"), so the order matters.
    if (stage == cHomeStage) return StageTheme::HomeStage;
    // Negative numbers end here as well.
    if (stage < 7) return StageTheme::BlueSkyTown;
    if (stage >= 40 && stage <= 59) return StageTheme::BlueSkyTown;
    // Just 7 to 37 are left at this point: 9 to 18 and 26 are SingingForest, the others, such as
    // 8, 19 or 27, SunshineHill.
    if (stage <= 37) {
        return (stage >= 9 && stage <= 18) || stage == 26 ? StageTheme::SingingForest : StageTheme::SunshineHill;
    }
    if (stage >= 65 && stage <= 79) return StageTheme::CanyonOfAdventure;
    if (stage >= 80 && stage <= 99) return StageTheme::BreezyBeach;
    if (stage >= 100 && stage <= 119) return StageTheme::Harbor;
    if (stage >= 120 && stage <= 140) return StageTheme::Sweetland;
    if (stage >= 200 && stage <= 209) return StageTheme::Halloween;
    if (stage >= 1000 && stage <= 1010) return StageTheme::CityOfBeginning;
    if (stage >= 210 && stage <= 222) return StageTheme::Snowland;
    if (stage >= 300 && stage <= 320) return StageTheme::Miyako;
    // Numbers in the gaps between the ranges, such as 38, 39 or 60 to 64, get here.
    return StageTheme::Invalid;
}

engine::Color StageManager::GetStageColor(StageTheme theme) {
    const int index = static_cast<int>(theme);
    // Values outside the table give white instead of an invalid read: 14 takes the last colour, 15
    // is already too high. The signed index also lets a negative enum value be caught.
    if (index < 0 || index >= static_cast<int>(themeColors().size())) return engine::Color::white();
    return themeColors()[std::size_t(index)];
}

// seq_loadFromBundle asks for the bundle once IsNeedBundleLoad has accepted the theme, so the two
// must agree: a theme accepted there needs a case here, or the load is asked for
// BundleID::Invalid.
BundleID StageManager::Theme2BundleID(StageTheme theme) {
    switch (theme) {
    case StageTheme::CanyonOfAdventure: return BundleID::Stages_Canyon;
    case StageTheme::BreezyBeach: return BundleID::Stages_Island;
    case StageTheme::Halloween: return BundleID::Stages_Halloween;
    case StageTheme::Harbor: return BundleID::Stages_Harbor;
    case StageTheme::Snowland: return BundleID::Stages_Snowland;
    case StageTheme::Miyako: return BundleID::Stages_Miyako;
    default: return BundleID::Invalid;
    }
}

// Loading, unloading and the lookup by name all go through this text, so it must match the scene's
// name exactly. Numbers are padded to four digits: 7 gives "Stage0007", 1001 gives "Stage1001".
std::string StageManager::getStageSceneName(int stage) {
    if (stage == cHomeStage) return "HomeStage";
    if (stage == cPrologue) return "Prologue";
    if (stage == cTitle) return "Title";
    return engine::format("Stage{0:D4}", stage);
}

// Goes straight to the scene, without the mask, the map or the hints that seq_enterScene puts
// around a change.
void StageManager::EnterTitle(engine::SceneManager& scenes) { scenes.loadScene("Title", engine::LoadMode::Single); }

void StageManager::EnterPrologue(engine::SceneManager& scenes) {
    scenes.loadScene("Prologue", engine::LoadMode::Single);
}

std::shared_ptr<engine::SceneOperation> StageManager::LoadStageManagerScene(engine::SceneManager& scenes) {
    return scenes.loadSceneAsync(cSceneName, engine::LoadMode::Additive);
}

}  // namespace tw
