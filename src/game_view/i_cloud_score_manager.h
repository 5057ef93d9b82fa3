#pragma once
// ICloudScoreManager: what the win screen choice needs of the leaderboard client: how many entries
// its cached top list holds (0 when it holds no top-score data).

#include <cstddef>

namespace GameComponents {

class ICloudScoreManager {
  public:
    virtual ~ICloudScoreManager() = default;
    virtual std::size_t CachedTopCount() const = 0;
};

}  // namespace GameComponents
