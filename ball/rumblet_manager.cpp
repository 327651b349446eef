/*
 * Loads the character master data from a text table and answers lookups about characters,
 * decorations and skills. LoadCharaData has to run before GetData and GetFamily find anything,
 * since both read one static map shared by all instances. Other lookups turn an id into a text
 * number, a bundle id or a list index by plain arithmetic, so they depend on the order of the
 * enums. Sprites and templates come from lists held by the instance, where an index out of range
 * yields an empty value.
 */
#include "ball/rumblet_manager.h"

#include "core/game_utility_text.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "screens/ui_messages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

constexpr int cFieldCount = 7;
constexpr int cHeaderLines = 2;  // loadTextLines drops them; line numbers count them

// Indexed by the value of FamilyID, so the order here has to match that enum.
constexpr std::array<RumbletID, 29> cPatriarchs{
    RumbletID::Pip,  RumbletID::Tora,   RumbletID::Usa,  RumbletID::Gao,   RumbletID::Zou,  RumbletID::Kuma,
    RumbletID::Wan,  RumbletID::Chu,    RumbletID::Risu, RumbletID::Kero,  RumbletID::How,  RumbletID::Ete,
    RumbletID::Uma,  RumbletID::Mow,    RumbletID::Fox,  RumbletID::Hiyoko, RumbletID::Shima, RumbletID::Pen,
    RumbletID::Hawk, RumbletID::Mee,    RumbletID::Nyan, RumbletID::Yuu,   RumbletID::Kojo, RumbletID::Tona,
    RumbletID::Ino,  RumbletID::Shou,   RumbletID::Moru, RumbletID::Chira, RumbletID::Hyou,
};

constexpr std::array<RumbletID, 14> cDrawExcluded{
    RumbletID::Zou_Ancient, RumbletID::Kero_Buriki, RumbletID::Unicorn,    RumbletID::Hawk,
    RumbletID::Yuu,         RumbletID::Yuu_Smile,   RumbletID::Yuu_Scared, RumbletID::Yuu_Zany,
    RumbletID::Yuu_Angry,   RumbletID::Ino_Eto,     RumbletID::Shou,       RumbletID::Shou_Blue,
    RumbletID::Shou_Yellow, RumbletID::Shou_Gold,
};

// Splits at commas and keeps empty fields: "a,,b" gives three, and an empty line gives one empty
// field. The views point into the line, which has to outlive them.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// Reads an enum member by name. On failure it fills in the error and leaves out unchanged.
template <class E>
bool readMember(std::string_view field, E& out, std::string& error) {
    const std::optional<E> value = engine::enumFromName<E>(field);
    if (!value) {
        error = "'" + std::string(field) + "' is no member";
        return false;
    }
    out = *value;
    return true;
}

// One data line into a record; false, with why, for a line to skip.
bool parseRecord(const std::vector<std::string_view>& f, CharaRecord& record, std::string& error) {
    // The caller has already checked that there are seven fields, so the indexing holds. Reading
    // stops at the first bad field, and the error names that one.
    if (!readMember(f[0], record.id, error) || !readMember(f[1], record.family, error) ||
        !readMember(f[2], record.size, error) || !readMember(f[3], record.angle, error)) {
        return false;
    }
    // These three are valid member names and pass readMember, yet they stand for no single
    // character.
    if (record.id == RumbletID::Invalid || record.id == RumbletID::Max || record.id == RumbletID::Random) {
        error = "'" + std::string(f[0]) + "' is no character";
        return false;
    }
    record.initialPower = GameUtility::parseInt(f[4]);
    record.extraParam = GameUtility::parseInt(f[5]);
    record.skill = SkillID::NoSkill;
    // An empty skill field means no skill, but a misspelled one rejects the whole line.
    if (!f[6].empty() && !readMember(f[6], record.skill, error)) return false;
    record.power = record.initialPower;
    return true;
}

// Bounds-checked read. An index such as -1 for an invalid id gives a null pointer or an empty
// sprite, depending on the list.
template <class List>
auto slot(const List& list, int index) -> typename List::value_type {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

std::map<RumbletID, CharaRecord> RumbletManager::charaData;

RumbletManager::RumbletManager()
    : RumbletList(cRumbletMax),
      RumbletSpriteList(cRumbletMax),
      RumbletSpriteListBig(cRumbletMax),
      DecorList(cDecorMax),
      DecorSpriteList(cDecorMax),
      PresentBox(cPresentMax),
      PresentBoxSprites(cPresentMax) {}

// Marks the characters excluded from the draw and brings the registered lists back to their fixed
// sizes, in case they were filled with fewer or more entries. Added entries are null.
void RumbletManager::awake() {
    for (RumbletID id : cDrawExcluded) drawExcluded[static_cast<std::size_t>(id)] = true;
    RumbletList.resize(cRumbletMax);
    DecorList.resize(cDecorMax);
    PresentBox.resize(cPresentMax);
}

// Rebuilds the map from the table. A bad line is logged and skipped, so one mistake does not lose
// the other characters.
void RumbletManager::LoadCharaData() {
    charaData.clear();
    const std::vector<std::string> lines = GameUtility::loadTextLines("PipData");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitFields(lines[i]);
        if (fields.size() < cFieldCount) {
            // A blank line is skipped without a warning. It reaches this point because it splits
            // into a single field.
            if (!lines[i].empty()) {
                engine::Log::warning("[RumbletManager] PipData line " + std::to_string(i + cHeaderLines + 1) +
                                     ": fewer than 7 fields; skipped");
            }
            continue;
        }
        CharaRecord record;
        std::string error;
        if (!parseRecord(fields, record, error)) {
            engine::Log::warning("[RumbletManager] PipData line " + std::to_string(i + cHeaderLines + 1) + ": " + error +
                                 "; skipped");
            continue;
        }
        // The first record of a character wins; emplace leaves it in place when the id comes up
        // again.
        if (!charaData.emplace(record.id, record).second) {
            engine::Log::warning("[RumbletManager] PipData line " + std::to_string(i + cHeaderLines + 1) + ": " +
                                 std::string(enumName(record.id)) + " listed twice; skipped");
        }
    }
}

// An unknown id logs a warning and gives a shared default record, so the result can be read
// without a check. Don't keep the reference across reset or LoadCharaData, which clear the map.
const CharaRecord& RumbletManager::GetData(RumbletID id) {
    static const CharaRecord none;
    const auto found = charaData.find(id);
    if (found == charaData.end()) {
        engine::Log::warning("[RumbletManager] GetData: no master record for character " +
                             std::to_string(static_cast<int>(id)));
        return none;
    }
    return found->second;
}

FamilyID RumbletManager::GetFamily(RumbletID id) { return GetData(id).family; }

RumbletID RumbletManager::GetPatriarchByFamily(FamilyID family) {
    const int value = static_cast<int>(family);
    // Covers negative values as well as families past the end of the table.
    if (value < 0 || value >= static_cast<int>(cPatriarchs.size())) return RumbletID::Invalid;
    return cPatriarchs[static_cast<std::size_t>(value)];
}

SkillType RumbletManager::GetSkillType(SkillID skill) {
    switch (skill) {
        case SkillID::Dash: case SkillID::Bomb: case SkillID::BombDash: case SkillID::BombReverse:
        case SkillID::Jump: case SkillID::Hijump: case SkillID::StepRight: case SkillID::StepLeft:
        case SkillID::Reverse: case SkillID::Bakuchu: case SkillID::Dossun: case SkillID::DossunBomb:
        case SkillID::Glider: case SkillID::Funbari: case SkillID::WaterBomb: case SkillID::WaterCrash:
        case SkillID::Dive: case SkillID::Collection: case SkillID::Hopspin: case SkillID::Rocket:
            return SkillType::Onetime;
        case SkillID::Glide: case SkillID::Parachute: case SkillID::Brake: case SkillID::Shrink:
        case SkillID::Speedup:
            return SkillType::Everytime;
        case SkillID::Waterwalk: case SkillID::Icewalk: case SkillID::Bouncy: case SkillID::Heavy:
        case SkillID::Grippy: case SkillID::Backspin: case SkillID::Topspin: case SkillID::Hungry:
        case SkillID::LeftSpin: case SkillID::RightSpin:
            return SkillType::Rolling;
        // A skill not listed above counts as passive, NoSkill included, so a new active skill has
        // to be added to one of the cases.
        default:
            return SkillType::Passive;
    }
}

void RumbletManager::reset() { charaData.clear(); }

// Character names start at text 100: Pip with id 0 reads 100, and Tora with id 5 reads 105.
std::string RumbletManager::GetCharaName(RumbletID id) { return UIMessages::getText(100 + static_cast<int>(id)); }

std::string RumbletManager::GetLevelText(int level) { return UIMessages::getText(3000 + level); }

std::string RumbletManager::GetItemName(ItemID item) {
    switch (item) {
        case ItemID::Stardust: return UIMessages::getText(5);
        case ItemID::Moondust: return UIMessages::getText(9);
        // The base is one below 4000, so the item with value 1 reads text 4000.
        default: return UIMessages::getText(3999 + static_cast<int>(item));
    }
}

std::string RumbletManager::GetItemName(DecorID decor) { return UIMessages::getText(4100 + static_cast<int>(decor)); }

bool RumbletManager::IsHat(DecorID decor) {
    const int value = static_cast<int>(decor);
    // Values 12 and 13 are the exceptions between the hats, and negative values are no hats
    // either.
    return (value >= 0 && value <= 11) || value > 13;
}

bool RumbletManager::IsBackHat(RumbletID id) {
    const int value = static_cast<int>(id);
    // Tests a range of ids, ends included, which covers the four Kero characters. A member
    // inserted between them would be covered too.
    return value >= static_cast<int>(RumbletID::Kero) && value <= static_cast<int>(RumbletID::Kero_Buriki);
}

// Removes the built-in ornament from a character of the Yuu range, ends included. Other ids return
// early, and a model without the ornament is left as it is.
void RumbletManager::destroyDefaultDecor(RumbletID id, engine::Transform& t) {
    const int value = static_cast<int>(id);
    if (value < static_cast<int>(RumbletID::Yuu) || value > static_cast<int>(RumbletID::Yuu_Angry)) return;
    if (engine::Transform* ornament = t.find("Sankaku")) {
        ornament->sceneObject().manager().destroy(ornament->sceneObject());
    }
}

BundleID RumbletManager::Family2BandleID(FamilyID family) {
    const int value = static_cast<int>(family);
    if (value < 0 || value >= static_cast<int>(FamilyID::Max)) return BundleID::Invalid;
    // The bundle ids skip _PACKAGED_, which sits after the three packaged families.
    return static_cast<BundleID>(value < static_cast<int>(BundleID::_PACKAGED_) ? value : value + 1);
}

BundleID RumbletManager::DecorID2BandleID(DecorID decor) {
    const int value = static_cast<int>(decor);
    if (value < 0 || value >= cDecorMax) return BundleID::Invalid;
    // Decor 0 maps to Hat_Academy and the rest follow in order, so the decor bundles have to stay
    // in one run in the same order as DecorID.
    return static_cast<BundleID>(value + static_cast<int>(BundleID::Hat_Academy));
}

// An id outside the list gives an empty sprite.
engine::Sprite RumbletManager::getRumbletSprite(RumbletID id) const {
    return slot(RumbletSpriteList, static_cast<int>(id));
}

engine::Sprite RumbletManager::getRumbletSpriteSafe(RumbletID id) const {
    return id == RumbletID::Invalid ? engine::Sprite{} : getRumbletSprite(id);
}

engine::Sprite RumbletManager::getRumbletSpriteBig(RumbletID id) const {
    return slot(RumbletSpriteListBig, static_cast<int>(id));
}

engine::Sprite RumbletManager::getDecorSprite(DecorID decor) const {
    return slot(DecorSpriteList, static_cast<int>(decor));
}

engine::Sprite RumbletManager::getDecorSpriteSafe(DecorID decor) const {
    return decor == DecorID::Invalid ? engine::Sprite{} : getDecorSprite(decor);
}

engine::Sprite RumbletManager::getPresentBoxSprite(int index) const { return slot(PresentBoxSprites, index); }

// Null for an id outside the list or a slot that was never filled, so callers have to check.
const engine::Template* RumbletManager::getRumbletObj(RumbletID id) const {
    return slot(RumbletList, static_cast<int>(id));
}

const engine::Template* RumbletManager::getDecorObj(DecorID decor) const {
    return slot(DecorList, static_cast<int>(decor));
}

// Only the template lists are registered. The sprite lists are not, and hold empty sprites from
// the constructor until they are filled in another way.
void RumbletManager::describe(engine::FieldRegistrar<RumbletManager>& r) {
    r.field("RumbletList", &RumbletManager::RumbletList)
        .field("DecorList", &RumbletManager::DecorList)
        .field("PresentBox", &RumbletManager::PresentBox);
}

}  // namespace tw
