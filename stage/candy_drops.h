#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>
#include <vector>

namespace tw {

// Gives a candy one look picked at random from its materials.
class CandyDrops : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<CandyDrops>& r);

    std::vector<std::shared_ptr<engine::Material>> mMaterials;

protected:
    void start() override;
};

}  // namespace tw
