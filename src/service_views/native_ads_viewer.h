#pragma once
// NativeAdsViewer: the place of a native ad. No native format is loaded, so it shows nothing.

#include "engine/component.h"

namespace GameComponents {

class NativeAdsViewer : public Packs::Component {};

}  // namespace GameComponents
