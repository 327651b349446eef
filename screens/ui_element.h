#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/ui/sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

// How a screen holds one object of its UI: the object, its rect, its image
// and the label of its child "SubText", found once when the element is made;
// afterwards the screen never searches the scene for it again. A missing
// path gives an element with no parts, which is not an error. Using an
// operation whose part is missing logs one line and does nothing, except
// setText, which is quiet.
//
// Not a component: the screen owns its elements, the scene owns the objects.
class UIElement {
public:
    explicit UIElement(engine::Transform& target);
    // `path`: one child name per "/" segment below parent.
    UIElement(const engine::Transform& parent, std::string_view path);
    virtual ~UIElement() = default;
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    // Shows or hides the object and records the value, on every call.
    void setActive(bool active);
    // The last value given to setActive (true at first), not the scene's state.
    bool isActive() const { return mIsActive; }
    // The object's own flag, whatever its parents are.
    bool isObjectActive() const;

    // The "SubText" label; quietly nothing without one.
    void setText(std::string_view text);
    engine::TextLabel* getText() const { return mText.get(); }
    // Units; the width the label's text would take.
    float getTextWidth() const;

    void setSprite(const engine::Sprite& sprite);
    // The rect takes the sprite's pixel size.
    void resizeToSprite();
    void setFill(float amount);  // 0..1
    virtual void setColor(const engine::Color& color);  // the image's
    engine::Color getColor() const;

    engine::RectTransform* getRect() const { return mRect.get(); }
    engine::RectTransform* getTransform() const { return getRect(); }
    engine::SceneObject* getObject() const { return mObject.get(); }

    // Anchored position.
    engine::Vector2 getPosition() const;
    engine::Vector3 getPosition3() const;  // z is 0
    void setPosition(engine::Vector2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x);
    void setPositionY(float y);
    engine::Vector3 getWorldPosition() const;
    // The anchored position follows; the next layout keeps the place.
    void setLocalPosition(engine::Vector3 position);
    // The size beyond the anchors.
    engine::Vector2 getSize() const;
    void setSize(engine::Vector2 size);
    void setWidth(float width);
    void setHeight(float height);
    void setScale(float scale);  // all three axes
    void setRotation(float degrees);  // about z only

    // Wraps the object at `path` below the rect as mChild, once: while mChild
    // is set every call does nothing; a missing path leaves it for a later call.
    void bindChild(std::string_view path);

    // Names some callers use for the operations above.
    void setSubText(std::string_view text) { setText(text); }
    engine::TextLabel* getSubText() const { return getText(); }
    engine::TextLabel* getLabel() const { return getText(); }
    engine::TextLabel* getTextMesh() const { return getText(); }
    engine::TextLabel* getTextComponent() const { return getText(); }
    void attachChild(std::string_view path) { bindChild(path); }
    void attachSubElement(std::string_view path) { bindChild(path); }
    void findChild(std::string_view path) { bindChild(path); }
    void setNativeSize() { resizeToSprite(); }
    void setFillAmount(float amount) { setFill(amount); }
    void setVisible(bool visible) { setActive(visible); }
    bool isVisible() const { return isActive(); }
    engine::Vector2 getAnchoredPos() const { return getPosition(); }
    engine::Vector3 getPos() const { return getPosition3(); }
    void setPos(engine::Vector2 position) { setPosition(position); }
    void setPos(float x, float y) { setPosition(x, y); }
    void setAnchoredPos(float x, float y) { setPosition(x, y); }
    void setPosY(float y) { setPositionY(y); }

    // The one child element; read directly by screens.
    std::unique_ptr<UIElement> mChild;

protected:
    // For derived classes, whose constructors bind once their own members
    // exist: the virtual step then reaches the most derived override.
    struct Unbound {};
    UIElement(Unbound, engine::Transform& target);
    UIElement(Unbound, const engine::Transform& parent, std::string_view path);

    // Takes the parts from the rect; nothing without one. Overrides call the
    // base first. Runs once, from the most derived constructor.
    virtual void bindComponents();
    // Tags this element's log lines.
    virtual std::string_view className() const { return "UIElement"; }
    // The part an operation needs; when missing, one line naming both.
    template <class T>
    T* need(const engine::Ref<T>& part, std::string_view operation) const {
        if (T* found = part.get()) return found;
        logMissing(operation, partName(static_cast<T*>(nullptr)));
        return nullptr;
    }
    void logMissing(std::string_view operation, std::string_view part) const;
    // Drops every part, as if the path had found nothing.
    void unbind();
    // What the element was made on, for log lines.
    const std::string& where() const { return mPath; }

    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::SceneObject> mObject;
    engine::Ref<engine::TextLabel> mText;
    bool mIsActive = true;

private:
    static std::string_view partName(const engine::Image*) { return "an image"; }
    static std::string_view partName(const engine::RectTransform*) { return "a RectTransform"; }
    static std::string_view partName(const engine::SceneObject*) { return "an object"; }
    static std::string_view partName(const engine::TextLabel*) { return "a text label"; }

    std::string mPath;
};

}  // namespace tw
