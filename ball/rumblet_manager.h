#pragma once

#include "ball/chara_record.h"
#include "ball/decor_id.h"
#include "ball/family_id.h"
#include "ball/item_id.h"
#include "ball/rumblet_id.h"
#include "ball/skill_id.h"
#include "ball/skill_type.h"
#include "online/bundles/bundle_id.h"
#include "stage/score_data.h"

#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/template.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

class Rumblet;

// Knows every character and decoration: the master records (class-wide,
// from the text resource "PipData", never changed after loading), the ball
// templates and pictures of characters and the decoration templates (on the
// object "_RumbletManager", filled from its template and from asset
// bundles), and the rules tying characters, families, decorations and
// bundles together. It draws random characters, builds display copies and
// swaps the ball in the scene.
class RumbletManager : public engine::Component {
public:
    static constexpr int cRumbletMax = static_cast<int>(RumbletID::Max);
    static constexpr int cDecorMax = static_cast<int>(DecorID::Max);
    static constexpr int cPresentMax = 8;
    static constexpr int cDrawAttempts = 100;

    // The lists the manager's template fills; bundles add templates and
    // large pictures as they load.
    static void describe(engine::FieldRegistrar<RumbletManager>& r);

    RumbletManager();

    // Master data. LoadCharaData replaces the table from "PipData": a line
    // that names an unknown member, repeats an id or has one to six fields
    // is skipped with a warning naming its line; the rest still load.
    static void LoadCharaData();
    // An id the table lacks is logged and gives a default record.
    static const CharaRecord& GetData(RumbletID id);
    static FamilyID GetFamily(RumbletID id);
    static RumbletID GetPatriarchByFamily(FamilyID family);
    static SkillType GetSkillType(SkillID skill);
    // Empties the table, as at program start.
    static void reset();

    // Texts from the message table, by their fixed id offsets.
    static std::string GetCharaName(RumbletID id);
    static std::string GetLevelText(int level);
    static std::string GetItemName(ItemID item);
    static std::string GetItemName(DecorID decor);

    // Decorations. A back hat is worn tilted; destroyDefaultDecor removes
    // the ornament some models carry in a decoration's place.
    static bool IsHat(DecorID decor);
    static bool IsBackHat(RumbletID id);
    static void destroyDefaultDecor(RumbletID id, engine::Transform& t);

    static BundleID Family2BandleID(FamilyID family);
    static BundleID DecorID2BandleID(DecorID decor);

    // Lookups. The forms without "Safe" take real ids only; others read as
    // none. A picture not there is an empty sprite.
    engine::Sprite getRumbletSprite(RumbletID id) const;
    engine::Sprite getRumbletSpriteSafe(RumbletID id) const;
    engine::Sprite getRumbletSpriteBig(RumbletID id) const;
    engine::Sprite getDecorSprite(DecorID decor) const;
    engine::Sprite getDecorSpriteSafe(DecorID decor) const;
    engine::Sprite getPresentBoxSprite(int index) const;
    const engine::Template* getRumbletObj(RumbletID id) const;
    const engine::Template* getDecorObj(DecorID decor) const;
    bool hasRumbletObj(RumbletID id) const { return getRumbletObj(id) != nullptr; }
    bool hasRumbletObjSafe(RumbletID id) const { return id == RumbletID::Invalid || hasRumbletObj(id); }
    bool hasDecorObj(DecorID decor) const { return getDecorObj(decor) != nullptr; }

    // Start a loading sequence on the manager when the slot is empty; the
    // caller polls hasRumbletObj / hasDecorObj, or the handle, which reads
    // done once the load has ended (a failed decoration never fills its
    // slot) and when nothing needed loading.
    engine::SequenceHandle loadRumbletObj(RumbletID id);
    engine::SequenceHandle loadDecorObj(DecorID decor);
    // Fills the template and large picture of id from its family's bundle;
    // when that fails, or the bundle lacks them, with Pip's.
    engine::Sequence seq_LoadRumbletObj(RumbletID id, bool keepBundle);
    // Fills the decoration's template from its bundle; a failure leaves it empty.
    engine::Sequence seq_LoadDecor(DecorID decor);

    // A copy of the character under parent (keeping the template's local
    // placement) that neither moves, takes input nor takes part in physics;
    // null when the template is not loaded. With keepBody its body stays,
    // kinematic, so the copy can be let fall later.
    engine::SceneObject* createPureRumblet(RumbletID id, engine::Transform& parent, bool keepBody = false);
    // Replaces the ball named "Pip" by a new ball of record's character
    // wearing decor (Invalid for none) and returns it; null, changing
    // nothing, without a record or without its template.
    Rumblet* changeRumblet(const CharaRecord* record, DecorID decor);
    // A copy of decor's template on wearer, scaled to a ball of size and
    // tipped back on a back-hat character; null for none or not loaded.
    engine::SceneObject* putOnDecor(engine::Transform& wearer, RumbletID id, BallSize size, DecorID decor);

    // The character a draw gives the player owning `owned`; Invalid when
    // none can be given. Draws from engine::Random.
    RumbletID drawRandomRumblet(const ScoreData::OwnedSlots& owned) const;
    // Null when the slot drawn is empty.
    const engine::Template* getRandomPresent() const;

    std::vector<const engine::Template*> RumbletList;
    std::vector<engine::Sprite> RumbletSpriteList;
    std::vector<engine::Sprite> RumbletSpriteListBig;
    std::vector<const engine::Template*> DecorList;
    std::vector<engine::Sprite> DecorSpriteList;
    std::vector<const engine::Template*> PresentBox;
    std::vector<engine::Sprite> PresentBoxSprites;
    std::array<bool, cRumbletMax> drawExcluded{};

protected:
    // Marks the draw exclusions and brings lists set by scene data back to their sizes.
    void awake() override;

private:
    void takeCharacter(RumbletID id, std::shared_ptr<const engine::Template> model, engine::Sprite picture);
    bool isExcludedOrMaxed(RumbletID id, const ScoreData::OwnedSlots& owned) const;

    static std::map<RumbletID, CharaRecord> charaData;

    // Templates taken out of bundles, kept alive for the manager's life.
    std::vector<std::shared_ptr<const engine::Template>> mBundleTemplates;
};

}  // namespace tw
