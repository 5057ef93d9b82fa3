#pragma once
// InMemoryLineSession: an ILineSession held in memory, for tests and the command-line tools. The owner
// fills the cell list and adds to the move counter (the board controller's job in the game: one move
// for every OnUpdateCurrentMoves).

#include "line_engine/i_line_session.h"

namespace GameComponents {

class InMemoryLineSession : public ILineSession {
  public:
    InMemoryLineSession() = default;
    // A session holding the level's board cells at their layout centres; the level must outlive it.
    explicit InMemoryLineSession(const LevelData& level) : cells(BoardCellList::FromLevel(level)) {}

    const BoardCellList& listCellLevelGen() const override { return cells; }
    int CurrentMoveDrawLine() const override { return moves; }

    BoardCellList cells;
    int moves = 0;
};

}  // namespace GameComponents
