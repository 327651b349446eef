// Member slots, owned characters and decorations of the progress store.
#include "stage/sequence_data.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "stage/member_decoration.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tw {
namespace {

bool isSlot(int slot) { return slot >= 0 && slot < SequenceData::cMaxMembers; }

bool isCharacter(RumbletID id) {
    const int value = static_cast<int>(id);
    return value >= 0 && value < SequenceData::cMaxOwned;
}

void warnSlot(const char* operation, int slot) {
    engine::Log::warning(std::string("[SequenceData] ") + operation + ": no member slot " + std::to_string(slot));
}

}  // namespace

// Points into the slot array itself, so writes through it change the member, and changeMember,
// swapMember or resetMember alter or replace what it points to. An empty slot or a game not set up
// gives null without a log; only a bad slot number warns.
CharaRecord* SequenceData::getMember(int slot) const {
    if (!isSlot(slot)) {
        warnSlot("getMember", slot);
        return nullptr;
    }
    if (!mMembers) return nullptr;
    std::optional<CharaRecord>& member = (*mMembers)[static_cast<std::size_t>(slot)];
    return member ? &*member : nullptr;
}

RumbletID SequenceData::getMemberID(int slot) const {
    const CharaRecord* member = getMember(slot);
    return member ? member->id : RumbletID::Invalid;
}

void SequenceData::changeMember(int slot, std::optional<CharaRecord> record) {
    if (!isSlot(slot) || !mMembers) {
        warnSlot("changeMember", slot);
        return;
    }
    (*mMembers)[static_cast<std::size_t>(slot)] = std::move(record);
}

// Decorations are stored by slot, not in the member, so both arrays are swapped to keep a
// decoration with its character.
void SequenceData::swapMember(int a, int b) {
    if (!isSlot(a) || !isSlot(b) || !mMembers) {
        warnSlot("swapMember", isSlot(a) ? b : a);
        return;
    }
    std::swap((*mMembers)[static_cast<std::size_t>(a)], (*mMembers)[static_cast<std::size_t>(b)]);
    std::swap((*mDecorations)[static_cast<std::size_t>(a)], (*mDecorations)[static_cast<std::size_t>(b)]);
}

// Allocates a new array instead of emptying the old one, so a holder of the old array keeps its
// members. Slot 0 gets a copy of the owned Pip, or stays empty if Pip is not owned; the other
// slots start empty.
void SequenceData::resetMember() {
    mMembers = std::make_shared<ScoreData::MemberSlots>();
    (*mMembers)[0] = (*mOwned)[static_cast<std::size_t>(RumbletID::Pip)];
    mDecorations->fill(DecorID::Invalid);
}

bool SequenceData::isOwnedSafe(RumbletID id) const {
    return id != RumbletID::Invalid && id != RumbletID::Random && isOwned(id);
}

// Points at the owned record, not at the copy in a member slot. After a change made through it,
// downloadStatus has to run before the slot shows it.
CharaRecord* SequenceData::getOwned(RumbletID id) const {
    if (!isCharacter(id)) {
        engine::Log::warning("[SequenceData] getOwned: no character " + std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    std::optional<CharaRecord>& owned = (*mOwned)[static_cast<std::size_t>(id)];
    return owned ? &*owned : nullptr;
}

// Invalid is answered here, so it never reaches the range check and warning of getOwned.
CharaRecord* SequenceData::getOwnedSafe(RumbletID id) const {
    return id == RumbletID::Invalid ? nullptr : getOwned(id);
}

void SequenceData::createOwnedIDList(std::vector<RumbletID>& owned, std::vector<RumbletID>& notOwned) const {
    owned.clear();
    notOwned.clear();
    for (int value = 0; value < cMaxOwned; ++value) {
        const auto id = static_cast<RumbletID>(value);
        (isOwned(id) ? owned : notOwned).push_back(id);
    }
}

std::vector<CharaRecord*> SequenceData::createOwnedList() const {
    std::vector<CharaRecord*> list;
    for (std::optional<CharaRecord>& owned : *mOwned) {
        if (owned) list.push_back(&*owned);
    }
    return list;
}

std::int32_t SequenceData::isInMember(RumbletID id) const {
    if (!mMembers) return -1;
    for (int slot = 0; slot < cMaxMembers; ++slot) {
        const std::optional<CharaRecord>& member = (*mMembers)[static_cast<std::size_t>(slot)];
        if (member && member->id == id) return slot;
    }
    return -1;
}

// Keeps a slot, not an id: a character that is no member gives -1, which becomes slot 0. A later
// swap can therefore change who counts as selected.
void SequenceData::setLastSelected(RumbletID id) { mLastSelected = std::max(isInMember(id), 0); }

RumbletID SequenceData::getLastSelectedID() const {
    // The slot is tested first because getMember would log a bad number; here it falls back to Pip
    // in silence, as an empty slot does.
    const CharaRecord* member = isSlot(mLastSelected) ? getMember(mLastSelected) : nullptr;
    return member ? member->id : RumbletID::Pip;
}

// Overwrites the whole member, decoration effects included, with the owned record. A caller that
// wants the decoration back has to run adjustMemberDecor.
void SequenceData::downloadStatus(int slot) {
    CharaRecord* member = getMember(slot);
    if (!member) {
        warnSlot("downloadStatus", slot);
        return;
    }
    const CharaRecord* owned = getOwned(member->id);
    if (!owned) {
        engine::Log::warning("[SequenceData] downloadStatus: the member of slot " + std::to_string(slot) +
                             " is not owned; left as it is");
        return;
    }
    *member = *owned;
}

// Each pass starts from the owned record, so a decoration applies once
// however often this runs.
void SequenceData::adjustMemberDecor() {
    if (!mMembers) return;
    for (int slot = 0; slot < cMaxMembers; ++slot) {
        if (!getMember(slot)) continue;
        downloadStatus(slot);
        // downloadStatus assigns into the slot without moving it, so this reference also stays
        // good across the second call below.
        CharaRecord& member = *getMember(slot);
        // A skill the character table no longer gives is repaired for good;
        // a character the table lacks keeps its own.
        const CharaRecord& master = RumbletManager::GetData(member.id);
        if (master.id == member.id && member.skill != master.skill) {
            if (CharaRecord* owned = getOwned(member.id)) owned->skill = master.skill;
            // Copies the repaired skill into the slot; it has to come before the decoration, which
            // the copy would wipe out.
            downloadStatus(slot);
        }
        MemberDecoration::applyTo((*mDecorations)[static_cast<std::size_t>(slot)], member);
    }
}

bool SequenceData::anyHasSkill(SkillID skill) const {
    return mMembers && std::any_of(mMembers->begin(), mMembers->end(),
                                   [skill](const auto& member) { return member && member->skill == skill; });
}

std::int32_t SequenceData::getMaxSkillLevel(SkillID skill) const {
    std::int32_t best = 0;
    if (!mMembers) return best;
    for (const std::optional<CharaRecord>& member : *mMembers) {
        if (member && member->skill == skill) best = std::max(best, member->skillLevel);
    }
    return best;
}

DecorID SequenceData::getDecorID(int slot) const {
    if (!isSlot(slot)) {
        warnSlot("getDecorID", slot);
        return DecorID::Invalid;
    }
    return (*mDecorations)[static_cast<std::size_t>(slot)];
}

void SequenceData::setDecoration(int slot, DecorID decoration) {
    if (!isSlot(slot)) {
        warnSlot("setDecoration", slot);
        return;
    }
    (*mDecorations)[static_cast<std::size_t>(slot)] = decoration;
}

bool SequenceData::isDecorFlag(DecorID decoration) const {
    if (decoration == DecorID::Invalid) return false;
    // The bit is the id's number: id 5 tests 1 << 5, which is 32. The mask keeps the shift count
    // within 0 to 63, outside which the shift is undefined. gainDecoration must form its bit the
    // same way.
    return isDecorFlag(std::uint64_t{1} << (static_cast<std::uint32_t>(decoration) & 63u));
}

// Adds bits and never clears one. The record is written at once, even when the bits were set
// before.
void SequenceData::setDecorFlag(std::uint64_t bits) {
    mDecorFlags |= bits;
    SaveData();
}

void SequenceData::gainDecoration(DecorID decoration) {
    if (decoration == DecorID::Invalid) {
        engine::Log::warning("[SequenceData] gainDecoration: Invalid is no decoration");
        return;
    }
    setDecorFlag(std::uint64_t{1} << (static_cast<std::uint32_t>(decoration) & 63u));
}

}  // namespace tw
