/*
 * Each call sets both nodes, so exactly one is active.
 */
#include "screens/icon_loading.h"

namespace Packs {

void IconLoading::showLoading(bool loading) {
    image_.SetActive(!loading);
    imageLoading_.SetActive(loading);
}

}  // namespace Packs
