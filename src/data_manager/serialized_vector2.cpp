/*
 * Builds the vector's text from its two floats, each formatted by TextForm.
 */
#include "data_manager/serialized_vector2.h"

#include "data_manager/text_form.h"

namespace Packs {

std::string SerializedVector2::ToString() const {
    return "SerializedVector2(" + TextForm::Of(x) + ", " + TextForm::Of(y) + ")";
}

}  // namespace Packs
