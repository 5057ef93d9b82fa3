#pragma once
// IPackLevelsInfoSource: a play mode that can gather its packs' level index entries ahead of need
// (the daily and weekly streak processes).

namespace GameComponents {

class IPackLevelsInfoSource {
  public:
    virtual ~IPackLevelsInfoSource() = default;
    virtual void CalPackLevelsInfoDict() = 0;
};

}  // namespace GameComponents
