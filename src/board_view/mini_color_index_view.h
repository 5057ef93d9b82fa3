#pragma once
// MiniColorIndexView: the small dot at the loose end of an unfinished line.

#include "board_view/abstract_color_index_view.h"

namespace GameComponents {

class MiniColorIndexView : public AbstractColorIndexView {};

}  // namespace GameComponents
