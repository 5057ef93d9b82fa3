#pragma once
// StrokeBoard: a small board drawn as text, a line engine on it and a recorder of its events, for the
// stroke scenarios.
//
// Board text: one string per row, cells separated by spaces:
//   .    plain cell            A..Z  Start dot of colour 0..25    a..z  End dot of colour 0..25
//   #    hole (locked cell)    +ab   bridge cell of colours a (idColor0) and b (idColor1)
// Colours are listed in letter order. Walls are added with Wall(cellId, edge).
//
// Scenario text: commands separated by spaces:
//   dN  pen down on cell N      mN  pen move onto cell N      u  pen up
//   sN  pen step onto cell N (a cell the pointer crossed: StepWhenPenDown)
//   ?   record the engine's line data (GetLinesData) among the events
// Events are recorded one word each, positions written as the cell id behind them:
//   HideMiniDot(#5,A) ShowMiniDot(A,#5) Vibrate(#5,A) Lines Start(A) Finish(A) NewData
//   Connected(A) Moves Win(Passed|PassedPerfect) Auto(A,#5)
// The move counter counts Moves events, as the board controller does.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "level_data/level_data.h"
#include "line_engine/in_memory_line_session.h"
#include "line_engine/line_process.h"

namespace StrokeTest {

using GameComponents::LevelData;
using GameComponents::LineMap;
using GameComponents::LineProcess;
using GameComponents::PassedEnum;

inline std::string ColorName(int color) {
    return color >= 0 && color < 26 ? std::string(1, static_cast<char>('A' + color)) : std::to_string(color);
}

inline LevelData ParseBoard(const std::vector<std::string>& rows, int cellType) {
    LevelData level;
    level.id = "scenario";
    std::vector<std::vector<std::string>> tokens;
    for (const auto& row : rows) {
        std::istringstream in(row);
        std::vector<std::string> cells;
        for (std::string t; in >> t;) cells.push_back(t);
        tokens.push_back(cells);
    }
    level.row = static_cast<int>(tokens.size());
    level.col = tokens.empty() ? 0 : static_cast<int>(tokens[0].size());
    bool used[26] = {};
    for (int r = 0; r < level.row; ++r) {
        for (int c = 0; c < level.col; ++c) {
            const std::string& t = tokens[static_cast<std::size_t>(r)].at(static_cast<std::size_t>(c));
            GameComponents::LevelCell cell;
            cell.SetGridPosition(r * level.col + c, level.row, level.col);
            cell.cellType = cellType;
            const char k = t[0];
            if (k == '#') {
                cell.isLocked = true;
            } else if (k >= 'A' && k <= 'Z') {
                cell.activeDot = static_cast<int>(GameComponents::DotType::Start);
                cell.idColor0 = k - 'A';
            } else if (k >= 'a' && k <= 'z') {
                cell.activeDot = static_cast<int>(GameComponents::DotType::End);
                cell.idColor0 = k - 'a';
            } else if (k == '+') {
                cell.isBridge = true;
                cell.idColor0 = t.at(1) - 'a';
                cell.idColor1 = t.at(2) - 'a';
            } else {
                cell.idColor0 = -1;  // plain cells belong to no colour unless painted
            }
            if (cell.activeDot != 0) used[cell.idColor0] = true;
            level.cells.push_back(cell);
        }
    }
    for (int k = 0; k < 26; ++k)
        if (used[k]) level.idLineColors.push_back(k);
    level.ReNormalize();
    return level;
}

class StrokeBoard {
  public:
    StrokeBoard(const std::vector<std::string>& rows, int cellType = 0) : level(ParseBoard(rows, cellType)) {}

    // Puts a wall on one side of an edge (only that cell's flag).
    StrokeBoard& Wall(int cellId, int edge) {
        level.FindCell(cellId)->edgesLock.at(static_cast<std::size_t>(edge)) = true;
        return *this;
    }

    // Builds the session and the engine; call after the board is complete.
    LineProcess& Start() {
        session = std::make_unique<GameComponents::InMemoryLineSession>(level);
        engine = std::make_unique<LineProcess>(level, *session);
        Record();
        return *engine;
    }

    Packs::Vector2 At(int cellId) const { return engine->CellIndexToCellPosition(cellId); }
    std::string Cell(Packs::Vector2 p) const { return "#" + std::to_string(engine->PositionToCellIndex(p)); }

    // Runs scenario commands; returns false on an unknown command.
    bool Run(const std::string& script) {
        std::istringstream in(script);
        for (std::string cmd; in >> cmd;) {
            if (cmd == "u") {
                engine->TriggerPenUp();
            } else if (cmd == "?") {
                events.push_back("{" + LinesText(engine->GetLinesData()) + "}");
            } else if ((cmd[0] == 'd' || cmd[0] == 'm' || cmd[0] == 's') && cmd.size() > 1) {
                const Packs::Vector2 p = At(std::stoi(cmd.substr(1)));
                if (cmd[0] == 'd') {
                    engine->TriggerPenDown(p);
                } else if (cmd[0] == 'm') {
                    engine->UpdateWhenPenDown(p);
                } else {
                    engine->StepWhenPenDown(p);
                }
            } else {
                return false;
            }
        }
        return true;
    }

    // "A:0 1 2 | B:6 3" in map order.
    std::string LinesText(const LineMap& map) const {
        std::string out;
        for (const auto& e : map) {
            if (!out.empty()) out += " | ";
            out += ColorName(e.colorIndex) + ":";
            for (std::size_t i = 0; i < e.line.size(); ++i)
                out += (i ? " " : "") + std::to_string(engine->PositionToCellIndex(e.line[i]));
        }
        return out;
    }
    std::string Lines() const { return LinesText(engine->GetLinesData()); }
    std::string StrokeText() const {
        LineMap one;
        if (engine->IsDrawing()) one.Set(engine->DrawingColorIndex(), engine->CurrentLineDrawing());
        return LinesText(one);
    }
    std::string Events() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }

    LevelData level;
    std::unique_ptr<GameComponents::InMemoryLineSession> session;
    std::unique_ptr<LineProcess> engine;
    std::vector<std::string> events;

  private:
    void Record() {
        auto& e = *engine;
        auto add = [this](std::string s) { events.push_back(std::move(s)); };
        e.SubscribeOnHideMiniDot(
            [=, this](Packs::Vector2 p, int c) { add("HideMiniDot(" + Cell(p) + "," + ColorName(c) + ")"); });
        e.SubscribeOnShowMiniDot(
            [=, this](int c, Packs::Vector2 p) { add("ShowMiniDot(" + ColorName(c) + "," + Cell(p) + ")"); });
        e.SubscribeOnVibrateCell(
            [=, this](Packs::Vector2 p, int c) { add("Vibrate(" + Cell(p) + "," + ColorName(c) + ")"); });
        e.SubscribeOnLinesDataChanged([=] { add("Lines"); });
        e.SubscribeOnStartChangeLineOfColor([=](int c) { add("Start(" + ColorName(c) + ")"); });
        e.SubscribeOnFinishChangeLineOfColor([=](int c) { add("Finish(" + ColorName(c) + ")"); });
        e.SubscribeOnNewDataApply([=] { add("NewData"); });
        e.SubscribeOnConnectedLine([=](int c) { add("Connected(" + ColorName(c) + ")"); });
        e.SubscribeOnUpdateCurrentMoves([=, this] {
            ++session->moves;
            add("Moves");
        });
        e.SubscribeOnWin([=](PassedEnum p) {
            add(std::string("Win(") + (p == PassedEnum::PassedPerfect ? "PassedPerfect" : "Passed") + ")");
        });
        e.SubscribeAutoCompleteLine(
            [=, this](int c, Packs::Vector2 p) { add("Auto(" + ColorName(c) + "," + Cell(p) + ")"); });
    }
};

}  // namespace StrokeTest
