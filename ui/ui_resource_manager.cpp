/*
 * Looks up digit sprites in one flat list and answers a bad request with an error line and an
 * empty sprite.
 */
#include "ui/ui_resource_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"

namespace tw {

const engine::Sprite& UIResourceManager::getNumber(int digit, NumberStyle style) const {
    // Static, so the reference returned on failure outlives the call.
    static const engine::Sprite cNone;
    const int index = digit + 10 * int(style);
    // The digit needs its own test: 12 with style value 0 would land on entry 12, which belongs to
    // style value 1.
    if (digit < 0 || digit > 9 || (style != NumberStyle::Big && style != NumberStyle::BigRed) ||
        index >= int(mNumber.size())) {
        engine::Log::error(engine::format("[UIResourceManager] No sprite for digit {0} in style {1}", digit, int(style)));
        return cNone;
    }
    return mNumber[std::size_t(index)];
}

void UIResourceManager::describe(engine::FieldRegistrar<UIResourceManager>& r) {
    r.field("mNumber", &UIResourceManager::mNumber);
}

}  // namespace tw
