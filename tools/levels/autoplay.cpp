// pipework-levels autoplay INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]
//
// Replays every level's solution lines through the line engine, colour by colour in the level's colour
// order: pen down on the start dot, one pen move per further cell of the solution, pen up. Prints one
// line per level: "LEVEL_ID PassedPerfect", "LEVEL_ID FAILED: reason", or "LEVEL_ID skipped: ..." for
// a level with bridge cells (a bridge belongs to two solution lines but holds one line point at a
// time, so such a level cannot be replayed to a full board). Index entries without a level are
// failures too. Exit 0 when every level that was not skipped wins perfect, 1 otherwise, 2 when a pack
// cannot be read.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "input_file.h"
#include "level_data/pack_files.h"
#include "line_engine/in_memory_line_session.h"
#include "line_engine/line_process.h"

namespace {

using GameComponents::LevelData;
using GameComponents::LineProcess;
using GameComponents::PassedEnum;

struct Outcome {
    enum Kind { Perfect, Failed, Skipped } kind = Failed;
    std::string text;
};

std::string Ids(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
}

Outcome Replay(LevelData level) {
    level.ReNormalize();  // as the board controller does when it opens a level
    for (const auto& cell : level.cells)
        if (cell.isBridge && !cell.isLocked)
            return {Outcome::Skipped, "skipped: bridge cell " + std::to_string(cell.id) +
                                          " belongs to two solution lines but holds one line at a time"};
    if (level.idLineColors.empty()) return {Outcome::Failed, "FAILED: the level lists no colours"};

    GameComponents::InMemoryLineSession session(level);
    LineProcess engine(level, session);
    PassedEnum won = PassedEnum::None;
    std::set<int> connected;
    engine.SubscribeOnUpdateCurrentMoves([&] { ++session.moves; });
    engine.SubscribeOnWin([&](PassedEnum p) { won = p; });
    engine.SubscribeOnConnectedLine([&](int c) { connected.insert(c); });

    for (int colour : level.idLineColors) {
        const std::vector<int>& solution = level.GetLineCellIdsByColorIndex(colour);
        if (solution.size() < 2)
            return {Outcome::Failed, "FAILED: colour " + std::to_string(colour) + " has no solution line"};
        for (int id : solution)
            if (!session.cells.FindById(id))
                return {Outcome::Failed, "FAILED: colour " + std::to_string(colour) + ": solution cell " +
                                             std::to_string(id) + " is not an open cell of the board"};
        connected.erase(colour);
        engine.TriggerPenDown(engine.CellIndexToCellPosition(solution.front()));
        if (!engine.IsDrawing() || engine.DrawingColorIndex() != colour)
            return {Outcome::Failed, "FAILED: colour " + std::to_string(colour) +
                                         ": pen down on its start dot " + std::to_string(solution.front()) +
                                         " does not start its line"};
        for (std::size_t i = 1; i < solution.size(); ++i)
            engine.UpdateWhenPenDown(engine.CellIndexToCellPosition(solution[i]));
        std::vector<int> drawn;
        for (auto p : engine.CurrentLineDrawing()) drawn.push_back(engine.PositionToCellIndex(p));
        engine.TriggerPenUp();
        if (drawn != solution)
            return {Outcome::Failed, "FAILED: colour " + std::to_string(colour) + ": the stroke drew " +
                                         Ids(drawn) + " instead of " + Ids(solution)};
        if (!connected.count(colour))
            return {Outcome::Failed, "FAILED: colour " + std::to_string(colour) + " was not joined"};
    }
    const std::vector<int> open = engine.listColorIndexNotCompleteDrew();
    if (!open.empty())
        return {Outcome::Failed,
                "FAILED: colour " + std::to_string(open.front()) + " was cut by a later line"};
    switch (won) {
        case PassedEnum::PassedPerfect:
            return {Outcome::Perfect, "PassedPerfect"};
        case PassedEnum::Passed:
            return {Outcome::Failed, "FAILED: won with " + std::to_string(session.moves) + " moves for " +
                                         std::to_string(level.idLineColors.size()) + " colours (Passed)"};
        default:
            break;
    }
    std::size_t covered = engine.GetLinesData().PositionCount(), open_cells = session.cells.size();
    return {Outcome::Failed, "FAILED: not won: the lines hold " + std::to_string(covered) +
                                 " positions for " + std::to_string(open_cells) + " open cells"};
}

int RunAutoplay(const std::vector<std::string>& args) {
    if (args.empty() || args.size() % 2 != 0) {
        std::fprintf(stderr,
                     "usage: pipework-levels autoplay INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]\n");
        return 2;
    }
    bool allPerfect = true;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        GameComponents::PackFiles pack;
        std::string error;
        if (!Tools::InputFile::LoadPack(args[i], args[i + 1], Tools::InputFile::kMaxBoardSide, pack, error)) {
            std::fprintf(stderr, "pipework-levels autoplay: %s\n", error.c_str());
            return 2;
        }
        for (const auto& level : pack.levels) {
            const Outcome outcome = Replay(level);
            std::printf("%s %s\n", level.id.c_str(), outcome.text.c_str());
            if (outcome.kind == Outcome::Failed) allPerfect = false;
        }
        for (const auto& entry : pack.index) {
            if (pack.FindLevel(entry.id)) continue;
            std::printf("%s FAILED: listed in %s but not in %s\n", entry.id.c_str(), args[i].c_str(),
                        args[i + 1].c_str());
            allPerfect = false;
        }
    }
    return allPerfect ? 0 : 1;
}

const Tools::CommandRegistrar kAutoplay{
    "autoplay", "autoplay INDEX_TEXT LEVEL_TEXT [INDEX_TEXT LEVEL_TEXT ...]",
    "replay every level's solution through the line engine; exit 0 when all "
    "win perfect",
    &RunAutoplay};

}  // namespace
