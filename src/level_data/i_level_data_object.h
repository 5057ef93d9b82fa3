#pragma once
// ILevelDataObject: what screens and the session ask of a level pack. Every call comes from the main
// thread and every callback runs on the main thread, at once when the levels are parsed, else after
// the parse.

#include <functional>
#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "level_data/level_group.h"

namespace GameComponents {

class ILevelDataObject {
  public:
    // The level, or nullptr when the pack has no levels (its level text failed to load or parse).
    // Levels handed to callbacks stay valid while the pack keeps its level list, which is replaced only
    // by a forced parse or by a new parse after a failed one.
    using LevelCallback = std::function<void(const LevelData*)>;
    using AllLevelsCallback = std::function<void(const std::vector<LevelData>&)>;
    using IndexCallback = std::function<void(int)>;
    using GroupsCallback = std::function<void(const LevelGroups&)>;

    virtual ~ILevelDataObject() = default;

    // The level at levelIndex clamped to 0 … count − 1.
    virtual void GetLevelData(int levelIndex, LevelCallback callback) = 0;
    virtual void GetAllLevelData(AllLevelsCallback callback) = 0;
    // Position of the first level with the same id, or −1.
    virtual void IndexOfLevelData(const LevelData& level, IndexCallback callback) = 0;
    virtual void GetGroupLevelData(GroupsCallback callback) = 0;
    virtual std::string GetLevelName(const LevelData& level) const = 0;
    virtual std::string GetPackName() const = 0;
};

}  // namespace GameComponents
