#pragma once
// ThemeDotDataObject: one entry of a theme list: its id, its dot picture and its thumbnail (the dot
// picture when no thumbnail is set).

#include <string>

namespace GameComponents {

class ThemeDotDataObject {
  public:
    int id = 0;
    std::string bgDot_;
    std::string thumbnail_;

    int ID() const { return id; }
    const std::string& bgDot() const { return bgDot_; }
    const std::string& Thumbnail() const { return thumbnail_.empty() ? bgDot_ : thumbnail_; }
};

}  // namespace GameComponents
