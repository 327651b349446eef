#pragma once

namespace engine {
class Transform;
}

namespace tw {

// Replace one coordinate of a transform's position, keeping the others.
class UIUtility {
public:
    static void setWorldY(engine::Transform& transform, float y);
    static void setLocalX(engine::Transform& transform, float x);
    static void setLocalY(engine::Transform& transform, float y);
    static void setLocalZ(engine::Transform& transform, float z);
};

}  // namespace tw
