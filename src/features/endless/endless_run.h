#pragma once
// EndlessRun: the rules of endless play, with no screen or node. It asks for each level (one ahead of
// play) from the levels' source, opens it in the session in the endless mode when the player waits
// for it, counts the endless wins and the run (wins in a row, ended by a level left without a win),
// keeps the best run, and takes a level code typed by the player, giving back the play before it when
// the code's seed gives no level. Views follow it through its events; EndlessWiring connects it to
// the endless screens, the bar and the clipboard.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "config/endless_values.h"
#include "core/event.h"
#include "level_gen/endless_level_queue.h"

namespace GameComponents {

class GameViewInstance;

// What the command line asks of endless play: a level code, or a board kind ("square" or "hex")
// and side.
struct EndlessRequest {
    std::optional<std::string> levelCode;
    std::optional<std::string> kind;
    int size = 0;

    bool Asked() const { return levelCode.has_value() || kind.has_value(); }
};

// Where the run's levels come from: in the game the worker queue (EndlessLevelQueue), in a test
// a stand-in that makes them when told.
class IEndlessLevels {
  public:
    virtual ~IEndlessLevels() = default;
    // Forgets any level asked for before; `tries` 1 is exactly this code's level.
    virtual void Request(const GameComponents::EndlessLevelCode& from, int tries) = 0;
    // The level asked for last, once made; `failed` tells when no seed gave one.
    virtual std::optional<GameComponents::EndlessLevel> TakeReady(bool* failed) = 0;
    // Blocks until the level asked for is made or has failed.
    virtual void WaitIdle() = 0;
};

class EndlessRun {
  public:
    // The seeds tried for a level any seed will do (the queue's default).
    static constexpr int kTries = 16;

    struct Deps {
        GameViewInstance& session;
        EndlessValues& values;
        // A bad request from the command line, or a level that could not be made (logged, ends a
        // self-play run).
        std::function<void(const std::string&)> fail;
        // Self-play runs: Poll waits for a level the player waits for, so that such a run goes the
        // same way frame by frame however fast the machine makes levels; the levels are made on one
        // worker (play races for them on several).
        bool waitForLevels = false;
        // What makes the levels on the workers; optional (empty: the shipped generator).
        GameComponents::EndlessLevelQueue::Maker makeLevels;
        // Where the levels come from instead of the workers; optional (tests).
        IEndlessLevels* levels = nullptr;
        // The first of the fresh seeds; optional (empty: a different one each run).
        std::optional<std::uint32_t> seed;
    };

    explicit EndlessRun(Deps deps);
    ~EndlessRun();
    EndlessRun(const EndlessRun&) = delete;
    EndlessRun& operator=(const EndlessRun&) = delete;

    // Starts what the command line asks for; false (after `fail`) when it is malformed.
    bool StartRequested(const EndlessRequest& request);
    // Endless play of this kind and side from a fresh seed (the level made ahead for it, if any);
    // false for a side outside the codes' range.
    bool Start(GameComponents::GridKind kind, int size);
    // While no endless play is on, makes a fresh level of this kind and side ahead (the endless
    // screen's choice), for a Start of the same board to open at once.
    void Prepare(GameComponents::GridKind kind, int size);
    // Exactly the level of this code, then more of its kind and size; false (with the reason in
    // `error`) when the text is not a code. When its seed gives no level, Poll fails.
    bool StartCode(const std::string& text, std::string& error);
    // The player's code (from the level code screen, `text` as typed): like StartCode, but when its
    // seed gives no level the play before it goes on (the open level, the run and the next level)
    // and CodeRefused is raised.
    void StartPlayerCode(const GameComponents::EndlessLevelCode& code, const std::string& text);
    // The player won the open level: an endless win when it is an endless level not won before.
    void OnWin();
    // Called every frame: takes a made level and opens it when the player waits for it; ends the
    // run when the player went on to other levels.
    void Poll();

    // The code of the open endless level; empty when none is open.
    const std::string& LevelCode() const { return code_; }
    // The code the endless bar shows: the open level's while it is played or the next is awaited.
    std::string ShownCode() const;
    bool Active() const { return active_; }
    bool Waiting() const { return waiting_; }
    int Run() const { return run_; }
    // The board of the play (the one asked for, then the open level's); empty before any.
    const std::optional<GameComponents::EndlessLevelCode>& Board() const { return current_; }

    // What is shown changed (the code, the wait).
    Packs::Event<> Changed;
    // The board played changed: a new play, or the one before a refused code back.
    Packs::Event<> BoardChanged;
    // The player's code (as typed) gives no level; the play before it is back.
    Packs::Event<const std::string&> CodeRefused;

  private:
    void Begin(const GameComponents::EndlessLevelCode& from);
    void OpenNext();
    void Open(GameComponents::EndlessLevel level);
    void RefusePlayerCode();
    GameComponents::EndlessLevelCode Following(const GameComponents::EndlessLevelCode& code);
    std::uint32_t FreshSeed();

    // What endless play was before the player's code, given back when the code's seed gives no level.
    struct Before {
        std::string text;  // the code as the player gave it
        bool active = false;
        std::optional<GameComponents::EndlessLevelCode> current;
        std::string code;
        bool wonCurrent = false;
        int run = 0;
    };

    Deps deps_;
    std::unique_ptr<IEndlessLevels> workers_;  // when no source is given
    IEndlessLevels& levels_;
    std::optional<GameComponents::EndlessLevel> next_;
    std::optional<GameComponents::EndlessLevelCode> current_;
    std::string code_;
    bool active_ = false;      // endless levels are being played
    bool waiting_ = false;     // the player waits for the next level
    bool wonCurrent_ = false;  // the open level was won
    int run_ = 0;
    std::mt19937 seeds_;
    Packs::Subscription nextLevel_;
    std::optional<Before> before_;                              // the player's code is being made
    std::optional<GameComponents::EndlessLevelCode> prepared_;  // the level made ahead, outside play
};

}  // namespace GameComponents
