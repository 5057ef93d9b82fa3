#pragma once
// IHaveIndex: the number of the current period (day or week) of a streak.

namespace GameComponents {

class IHaveIndex {
  public:
    virtual ~IHaveIndex() = default;
    virtual int GetIndex() = 0;
};

}  // namespace GameComponents
