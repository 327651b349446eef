/*
 * Registers a text mesh's text, colour and character size under their member names.
 */
#include "engine/ui/text_mesh.h"

#include "engine/scene/field_registrar.h"
namespace engine {

void TextMesh::describe(FieldRegistrar<TextMesh>& r) {
    r.field("mText", &TextMesh::mText)
        .field("mColor", &TextMesh::mColor)
        .field("mCharacterSize", &TextMesh::mCharacterSize);
}

}  // namespace engine
