#pragma once

namespace engine {

enum class ShadowMode { Off, HardOnly, HardAndSoft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// The rendering quality the game asked for. Headless nothing is drawn with
// it; every value is kept to be read back. Choosing a level only records the
// index: the shadow values stay as they were set.
class QualitySettings {
public:
    static constexpr int cDefaultLevelCount = 6;

    // levelCount < 1 is taken as 1; the level starts at the highest.
    explicit QualitySettings(int levelCount = cDefaultLevelCount);

    // Out of range is clamped to 0..levelCount-1 with a warning.
    void setLevel(int index);
    int level() const { return mLevel; }
    int levelCount() const { return mLevelCount; }

    void setShadows(ShadowMode mode) { mShadows = mode; }
    ShadowMode shadows() const { return mShadows; }
    void setShadowResolution(ShadowResolution resolution) { mShadowResolution = resolution; }
    ShadowResolution shadowResolution() const { return mShadowResolution; }
    // World units from the camera; a negative or non-finite distance is
    // refused with a warning.
    void setShadowDistance(float distance);
    float shadowDistance() const { return mShadowDistance; }

private:
    int mLevelCount;
    int mLevel;
    ShadowMode mShadows = ShadowMode::HardAndSoft;
    ShadowResolution mShadowResolution = ShadowResolution::High;
    float mShadowDistance = 70.0f;
};

}  // namespace engine
