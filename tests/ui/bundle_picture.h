/*
 * Reads the test bundle, builds it and loads its picture, so UI tests get a sprite that came
 * through the bundle code.
 */
#pragma once

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/ui/sprite.h"
#include "engine/loop/engine.h"
#include "tests/engine/bundles/bundles_fixture.h"

#include <memory>

namespace tw::testing {

// The 128 x 96 orange picture "Pip" as a bundle gives it.
inline std::shared_ptr<const engine::Sprite> bundlePicture(engine::Engine& engine) {
    auto contents = engine::BundleReader::read(engine::testing::pipBundle());
    auto built = engine::Bundle::build("jar:file:///x.apk!/assets/pip", contents.value(), engine.library().sources());
    // A bundle that can't be built gives null, which callers have to expect.
    return built ? built.value()->loadAsset<engine::Sprite>("Pip") : nullptr;
}

}  // namespace tw::testing
