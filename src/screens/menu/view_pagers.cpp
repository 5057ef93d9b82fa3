#include "screens/menu/view_pagers.h"

#include <algorithm>

namespace GameComponents {

void ViewPagers::OnEnable() {
    changed_ = deps_.idPagerActive.OnDataChanged.Scoped([this](int) { Refresh(); });
    Refresh();
}

void ViewPagers::Refresh() {
    if (deps_.pagerTitles.empty()) return;
    const int last = static_cast<int>(deps_.pagerTitles.size()) - 1;
    // A stored page outside the list (older data) shows the nearest page's title.
    const auto index = static_cast<std::size_t>(std::clamp(deps_.idPagerActive.Value(), 0, last));
    deps_.backgroundWrapText.setText(deps_.pagerTitles[index]);
    if (index < deps_.pagerTitleColors.size())
        deps_.backgroundWrapText.setTextColor(deps_.pagerTitleColors[index]);
}

}  // namespace GameComponents
