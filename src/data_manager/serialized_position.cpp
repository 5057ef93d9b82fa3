/*
 * Builds the position's text from its three floats, each formatted by TextForm.
 */
#include "data_manager/serialized_position.h"

#include "data_manager/text_form.h"

namespace Packs {

std::string SerializedPosition::ToString() const {
    return "SerializedPosition(" + TextForm::Of(x) + ", " + TextForm::Of(y) + ", " + TextForm::Of(z) + ")";
}

}  // namespace Packs
