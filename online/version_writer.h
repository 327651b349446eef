#pragma once

#include "engine/scene/component.h"

namespace tw {

// Writes "Ver <version>" into the text label on its own object, once,
// before the label's first frame; the version is the build's.
class VersionWriter : public engine::Component {
public:
    static constexpr const char* cPattern = "Ver {0}";

    void start() override;
};

}  // namespace tw
