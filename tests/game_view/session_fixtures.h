/*
 * Lets a session be driven without a real board, so a test can check what was asked of it. The
 * doubles keep public state: a test sets the answers (moves, won, acceptHints), then reads the
 * counters and id lists. Opening a level makes it current and clears the win, while a transition's
 * action waits until the test calls Finish.
 */
#pragma once
// Small levels and a recording board controller for the session tests.

#include <string>
#include <vector>

#include "game_view/i_game_view.h"
#include "game_view/i_game_view_change_effect.h"
#include "level_data/level_data.h"
#include "progress/i_streak_level_process.h"

namespace GameViewTests {

// Leaves the other fields at their defaults, so the level has an identity and a size but no
// content set here.
inline GameComponents::LevelData Level(std::string id, int idPage, int col = 5, int row = 5, int packId = 7) {
    GameComponents::LevelData level;
    level.id = std::move(id);
    level.idPage = idPage;
    level.col = col;
    level.row = row;
    level.packId = packId;
    return level;
}

// Records what the session asks of the board controller.
class RecordingGameView : public GameComponents::IGameView {
  public:
    void Undo() override { ++undos; }
    bool Hint() override {
        // Counts refused hints too.
        ++hints;
        return acceptHints;
    }
    void OpenLevel(const GameComponents::LevelData& levelData) override {
        current = levelData;
        hasLevel = true;
        won = false;
        opened.push_back(levelData.id);
    }
    // Only counts: CurrentLevelData still returns the level afterwards.
    void CloseLevel() override { ++closes; }
    const GameComponents::LevelData* CurrentLevelData() const override {
        return hasLevel ? &current : nullptr;
    }
    int CurrentMoveDrawLine() const override { return moves; }
    bool IsWinningCurrentLevel() const override { return won; }
    GameComponents::UndoHelper* CurrentUndoHelper() override { return nullptr; }

    // Puts a level on the board without recording an opening.
    void Show(const GameComponents::LevelData& level, bool isWon) {
        current = level;
        hasLevel = true;
        won = isWon;
    }

    GameComponents::LevelData current;
    bool hasLevel = false;
    bool won = false;
    int moves = 0;
    int undos = 0;
    int hints = 0;
    bool acceptHints = true;
    int closes = 0;
    std::vector<std::string> opened;
};

// A transition that holds its action until told to run it.
class HeldEffect : public GameComponents::IGameViewChangeEffect {
  public:
    void StartEffect2(std::function<void()> action) override {
        ++starts;
        // A start while an action is pending is counted, but its action is dropped.
        if (!pending) pending = std::move(action);
    }
    void Finish() {
        // Emptied before the call, so an action that starts another transition can store its own.
        auto action = std::move(pending);
        pending = nullptr;
        if (action) action();
    }
    std::function<void()> pending;
    int starts = 0;
};

class RecordingStreak : public GameComponents::IStreakLevelProcess {
  public:
    void TriggerWinLevel(const GameComponents::LevelData& level) override { wins.push_back(level.id); }
    std::vector<std::string> wins;
};

}  // namespace GameViewTests
