/*
 * Wraps the parts of one UI object behind calls that tolerate a missing part. Construction
 * resolves the rect first, and bindComponents then takes the object, image and label from it, so
 * an element without a rect has none of them. Apart from setText, operations fetch their part
 * through need(), which logs and yields null when it is absent; setters then do nothing and
 * getters return a fallback. The flag recorded by setActive is kept apart from the scene object's
 * own.
 */
#include "screens/ui_element.h"

#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <string>

namespace tw {
namespace {

engine::RectTransform* rectBelow(const engine::Transform& parent, std::string_view path) {
    engine::Transform* found = parent.find(path);
    return found ? found->sceneObject().getComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// The delegated constructor sets mRect and mPath before this body runs, and bindComponents relies
// on mRect. Called from here, the virtual call reaches UIElement's own version even while a
// derived object is being made, which is why derived classes start from the Unbound constructors
// instead.
UIElement::UIElement(engine::Transform& target) : UIElement(Unbound{}, target) { bindComponents(); }

UIElement::UIElement(const engine::Transform& parent, std::string_view path) : UIElement(Unbound{}, parent, path) {
    bindComponents();
}

UIElement::UIElement(Unbound, engine::Transform& target)
    : mRect(target.sceneObject().getComponent<engine::RectTransform>()), mPath(target.sceneObject().name()) {}

// mPath is built even if nothing is found, so log lines can still name the place: parent
// "GameMenu" and path "BellNum" give "GameMenu/BellNum".
UIElement::UIElement(Unbound, const engine::Transform& parent, std::string_view path)
    : mRect(rectBelow(parent, path)), mPath(parent.sceneObject().name() + "/" + std::string(path)) {}

// An object without an image or a "SubText" child still makes a usable element; the gap shows only
// when an operation needs that part.
void UIElement::bindComponents() {
    engine::RectTransform* rect = mRect.get();
    if (!rect) return;
    mObject = &rect->sceneObject();
    mImage = rect->getComponent<engine::Image>();
    mText = GameUtility::findComponent<engine::TextLabel>(rect->transform(), "SubText");
}

// Without an object it returns before the record, so isActive() keeps its earlier value.
void UIElement::setActive(bool active) {
    engine::SceneObject* object = need(mObject, "setActive");
    if (!object) return;
    object->setActive(active);
    mIsActive = active;
}

bool UIElement::isObjectActive() const {
    engine::SceneObject* object = need(mObject, "isObjectActive");
    return object && object->activeSelf();
}

void UIElement::setText(std::string_view text) {
    if (mText) mText->setText(std::string(text));
}

float UIElement::getTextWidth() const {
    engine::TextLabel* label = need(mText, "getTextWidth");
    return label ? label->preferredWidth() : 0.0f;
}

void UIElement::setSprite(const engine::Sprite& sprite) {
    if (engine::Image* image = need(mImage, "setSprite")) image->setSprite(sprite);
}

void UIElement::resizeToSprite() {
    if (engine::Image* image = need(mImage, "resizeToSprite")) image->setNativeSize();
}

void UIElement::setFill(float amount) {
    if (engine::Image* image = need(mImage, "setFill")) image->setFillAmount(amount);
}

void UIElement::setColor(const engine::Color& color) {
    if (engine::Image* image = need(mImage, "setColor")) image->setColor(color);
}

// White is also the fallback without an image, so the result alone does not tell the two cases
// apart.
engine::Color UIElement::getColor() const {
    engine::Image* image = need(mImage, "getColor");
    return image ? image->color() : engine::Color::white();
}

engine::Vector2 UIElement::getPosition() const {
    engine::RectTransform* rect = need(mRect, "getPosition");
    return rect ? rect->anchoredPosition() : engine::Vector2(0.0f);
}

engine::Vector3 UIElement::getPosition3() const { return engine::Vector3(getPosition(), 0.0f); }

void UIElement::setPosition(engine::Vector2 position) {
    if (engine::RectTransform* rect = need(mRect, "setPosition")) rect->setAnchoredPosition(position);
}

// Reads the anchored position back to keep y: from (10, 20), setPositionX(5) gives (5, 20).
void UIElement::setPositionX(float x) {
    if (engine::RectTransform* rect = need(mRect, "setPositionX")) {
        rect->setAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void UIElement::setPositionY(float y) {
    if (engine::RectTransform* rect = need(mRect, "setPositionY")) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

engine::Vector3 UIElement::getWorldPosition() const {
    engine::RectTransform* rect = need(mRect, "getWorldPosition");
    return rect ? rect->transform().position() : engine::Vector3(0.0f);
}

void UIElement::setLocalPosition(engine::Vector3 position) {
    if (engine::SceneObject* object = need(mObject, "setLocalPosition")) object->transform().setLocalPosition(position);
}

engine::Vector2 UIElement::getSize() const {
    engine::RectTransform* rect = need(mRect, "getSize");
    return rect ? rect->sizeDelta() : engine::Vector2(0.0f);
}

void UIElement::setSize(engine::Vector2 size) {
    if (engine::RectTransform* rect = need(mRect, "setSize")) rect->setSizeDelta(size);
}

void UIElement::setWidth(float width) {
    if (engine::RectTransform* rect = need(mRect, "setWidth")) rect->setSizeDelta({width, rect->sizeDelta().y});
}

void UIElement::setHeight(float height) {
    if (engine::RectTransform* rect = need(mRect, "setHeight")) rect->setSizeDelta({rect->sizeDelta().x, height});
}

void UIElement::setScale(float scale) {
    if (engine::RectTransform* rect = need(mRect, "setScale")) rect->setLocalScale(engine::Vector3(scale));
}

void UIElement::setRotation(float degrees) {
    if (engine::RectTransform* rect = need(mRect, "setRotation")) rect->setRotationZ(degrees);
}

// A missing rect is logged, a missing path is not. The child is made from the found transform, so
// its log name is that object's name alone, without the path.
void UIElement::bindChild(std::string_view path) {
    if (mChild) return;
    engine::RectTransform* rect = need(mRect, "bindChild");
    if (!rect) return;
    if (engine::Transform* found = rect->transform().find(path)) mChild = std::make_unique<UIElement>(*found);
}

void UIElement::logMissing(std::string_view operation, std::string_view part) const {
    engine::Log::error("[" + std::string(className()) + "] '" + mPath + "': " + std::string(operation) + " needs " +
                       std::string(part) + ", which the element does not have");
}

// mPath, mIsActive and mChild are kept: a child bound earlier lives on, and bindChild still
// returns at once while it is set.
void UIElement::unbind() {
    mImage.reset();
    mRect.reset();
    mObject.reset();
    mText.reset();
}

}  // namespace tw
