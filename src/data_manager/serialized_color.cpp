/*
 * Builds the colour's text from its four floats, each formatted by TextForm.
 */
#include "data_manager/serialized_color.h"

#include "data_manager/text_form.h"

namespace Packs {

std::string SerializedColor::ToString() const {
    return "SerializedColor(" + TextForm::Of(r) + ", " + TextForm::Of(g) + ", " + TextForm::Of(b) + ", " +
           TextForm::Of(a) + ")";
}

}  // namespace Packs
