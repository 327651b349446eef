/*
 * Keeps a count and its row of fruit slots in step, both owned by the caller. The count is also
 * the index of the next free slot, so add writes before counting up and use counts down before
 * clearing.
 */
#include "stage/stamina_stack.h"

#include "engine/base/log.h"

#include <string>

namespace tw {

bool StaminaStack::add(std::int32_t& stamina, Fruits& fruits, FruitKind kind) {
    if (stamina >= cMaxStamina) {
        engine::Log::warning("[SequenceData] addStamina: the stamina is already full (" + std::to_string(stamina) +
                             "); nothing added");
        return false;
    }
    if (stamina >= 0) fruits[static_cast<std::size_t>(stamina)] = kind;
    ++stamina;
    return true;
}

void StaminaStack::use(std::int32_t& stamina, Fruits& fruits) {
    // From 3 the count drops to 2 and slot 2 is cleared.
    --stamina;
    // A count set above full by setStamina has no slot to clear.
    if (stamina >= 0 && stamina < cMaxStamina) fruits[static_cast<std::size_t>(stamina)] = FruitKind::Invalid;
}

void StaminaStack::useAll(std::int32_t& stamina, Fruits& fruits) {
    stamina = -1;
    fruits.fill(FruitKind::Invalid);
}

}  // namespace tw
