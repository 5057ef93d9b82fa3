#pragma once
// IGameView: the board controller as the session sees it. Undo and Hint are the two slots that
// buttons reach; the rest is what the session needs to open, reload and close levels.

#include "level_data/level_data.h"
#include "line_engine/undo_helper.h"

namespace GameComponents {

class IGameView {
  public:
    virtual ~IGameView() = default;

    virtual void Undo() = 0;
    // Reveals one colour; false when the board refuses (no level, a won level, nothing to reveal).
    virtual bool Hint() = 0;

    virtual void OpenLevel(const LevelData& levelData) = 0;
    virtual void CloseLevel() = 0;
    // The open level, or nullptr before the first opening.
    virtual const LevelData* CurrentLevelData() const = 0;
    virtual int CurrentMoveDrawLine() const = 0;
    virtual bool IsWinningCurrentLevel() const = 0;
    // The undo history of the open level (replaced at every opening), or nullptr.
    virtual UndoHelper* CurrentUndoHelper() = 0;
};

}  // namespace GameComponents
