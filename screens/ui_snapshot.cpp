#include "screens/ui_snapshot.h"

#include "engine/scene/field_registrar.h"

namespace tw {

engine::TextureHandle UISnapshot::getCurrentFilterLUT() const {
    const auto index = static_cast<std::size_t>(mCurrentFilter);
    return index < FilterCollection.size() ? FilterCollection[index] : nullptr;
}

void UISnapshot::describe(engine::FieldRegistrar<UISnapshot>& r) {
    r.field("FilterCollection", &UISnapshot::FilterCollection);
}

}  // namespace tw
