#include "ball/rumblet_manager.h"

#include "engine/base/log.h"

#include <string>

namespace tw {
namespace {

CharaRecord master(RumbletID id, FamilyID family, BallSize size, ShotAngle angle, int power, SkillID skill) {
    CharaRecord record;
    record.id = id;
    record.family = family;
    record.size = size;
    record.angle = angle;
    record.initialPower = power;
    record.power = power;
    record.skill = skill;
    return record;
}

}  // namespace

std::map<RumbletID, CharaRecord> RumbletManager::charaData;

// Until the character table "PipData" is packaged, the three starting
// members are built in with values of our own; the table replaces them.
void RumbletManager::LoadCharaData() {
    charaData.clear();
    for (const CharaRecord& record : {
             master(RumbletID::Pip, FamilyID::Pip, BallSize::Small, ShotAngle::Mid, 3, SkillID::Dash),
             master(RumbletID::Usa, FamilyID::Usa, BallSize::Small, ShotAngle::High, 2, SkillID::Jump),
             master(RumbletID::Tora, FamilyID::Tora, BallSize::Medium, ShotAngle::Low, 4, SkillID::Bomb),
         }) {
        charaData.insert_or_assign(record.id, record);
    }
}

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

void RumbletManager::reset() { charaData.clear(); }

}  // namespace tw
