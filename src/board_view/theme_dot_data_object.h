#pragma once
// ThemeDotDataObject: one entry of a theme list: its id, its dot picture and its thumbnail (the dot
// picture when no thumbnail is set).

#include <string>

namespace GameComponents {

class ThemeDotDataObject {
  public:
    int id = 0;
    std::string _bgDot;
    std::string _thumbnail;

    int ID() const { return id; }
    const std::string& bgDot() const { return _bgDot; }
    const std::string& Thumbnail() const { return _thumbnail.empty() ? _bgDot : _thumbnail; }
};

}  // namespace GameComponents
