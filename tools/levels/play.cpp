// pipework-levels play INDEX_TEXT LEVEL_TEXT LEVEL_ID
//
// A headless player: reads pen commands from standard input, one per line, and drives the line engine
// on the level as the board controller does (hit test of 0.5 board units, one move per
// OnUpdateCurrentMoves, automatic completion answered at once, pen calls ignored once the level is
// won). Commands:
//   down C    pen down       move C    pen move       up    pen up
// where C is a cell id or "x,y" in board units. Empty lines and lines starting with "#" are skipped.
// After each command: the events raised, in order, one per line with their arguments, then the board
// (dots in upper case, cells under a line in lower case, "." open, "%" hole) and the lines. At the end
// the win status and the move count. Bad commands get a message on standard error and are skipped.
// Exit 2 when the pack cannot be read or has no such level, else 0.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "core/board_position.h"
#include "input_file.h"
#include "level_data/level_text_renderer.h"
#include "level_data/pack_files.h"
#include "line_engine/in_memory_line_session.h"
#include "line_engine/line_process.h"

namespace {

using GameComponents::BoardCell;
using GameComponents::LevelData;
using GameComponents::LineMap;
using GameComponents::LineProcess;
using GameComponents::PassedEnum;
using Packs::Vector2;

const char* PassedName(PassedEnum p) {
    switch (p) {
        case PassedEnum::Passed:
            return "Passed";
        case PassedEnum::PassedPerfect:
            return "PassedPerfect";
        default:
            return "None";
    }
}

// "%g" keeps coordinates short: 1.5 prints as "1.5" and 2.0 as "2". Negative zero compares equal
// to 0.0 and is replaced, so it prints as "0" and not "-0".
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v) == 0.0 ? 0.0 : static_cast<double>(v));
    return buffer;
}

// Joins a level, a session and the line engine. The engine's events are not printed as they
// arrive: the handlers append them to events_, and Run prints them once the engine call has
// returned. Two handlers also leave state for Run, won_ and pendingCompletion_.
class Player {
  public:
    // The handlers hold `this`, so a Player must stay at one address for as long as its engine can
    // raise events; a copied or moved Player would have handlers that write to the old object.
    explicit Player(const LevelData& level) : level_(level), session_(level), engine_(level, session_) {
        // `say` is a local of the constructor, while the handlers outlive it. They therefore
        // capture it by value; a capture by reference would dangle after construction.
        auto say = [this](std::string line) { events_.push_back(std::move(line)); };
        engine_.SubscribeOnHideMiniDot([=, this](Vector2 p, int c) {
            say("OnHideMiniDot(" + Position(p) + ", colour " + std::to_string(c) + ")");
        });
        engine_.SubscribeOnShowMiniDot([=, this](int c, Vector2 p) {
            say("OnShowMiniDot(colour " + std::to_string(c) + ", " + Position(p) + ")");
        });
        engine_.SubscribeOnVibrateCell([=, this](Vector2 p, int c) {
            say("OnVibrateCell(" + Position(p) + ", colour " + std::to_string(c) + ")");
        });
        engine_.SubscribeOnLinesDataChanged([=] { say("OnLinesDataChanged()"); });
        engine_.SubscribeOnStartChangeLineOfColor(
            [=](int c) { say("OnStartChangeLineOfColor(colour " + std::to_string(c) + ")"); });
        engine_.SubscribeOnFinishChangeLineOfColor(
            [=](int c) { say("OnFinishChangeLineOfColor(colour " + std::to_string(c) + ")"); });
        engine_.SubscribeOnNewDataApply([=] { say("OnNewDataApply()"); });
        engine_.SubscribeOnConnectedLine(
            [=](int c) { say("OnConnectedLine(colour " + std::to_string(c) + ")"); });
        // Counts the move in the session, where PrintSummary reads it.
        engine_.SubscribeOnUpdateCurrentMoves([=, this] {
            ++session_.moves;
            say("OnUpdateCurrentMoves()");
        });
        engine_.SubscribeOnWin([=, this](PassedEnum p) {
            won_ = true;
            say(std::string("OnWin(") + PassedName(p) + ")");
        });
        // The request is stored here and answered in Run. Calling the engine from inside this
        // handler would re-enter it in the middle of the pen call that raised the event.
        engine_.SubscribeAutoCompleteLine([=, this](int c, Vector2 p) {
            pendingCompletion_ = std::make_pair(c, p);
            say("AutoCompleteLine(colour " + std::to_string(c) + ", " + Position(p) + ")");
        });
    }

    // Runs one command line; false (with a message) when it is not a valid command.
    bool Run(const std::string& text, std::string& problem) {
        // Words are split at white space and a third word is an error, so a point must be written
        // without spaces: "move 1,2" is read, "move 1, 2" is refused as too many words.
        std::istringstream in(text);
        std::string verb, where, extra;
        in >> verb >> where >> extra;
        if (!extra.empty()) return Fail(problem, "too many words");
        if (verb == "up") {
            if (!where.empty()) return Fail(problem, "\"up\" takes no cell");
        } else if (verb == "down" || verb == "move") {
            if (where.empty()) return Fail(problem, "\"" + verb + "\" needs a cell id or x,y");
        } else {
            return Fail(problem, "unknown command \"" + verb + "\" (expected down C, move C or up)");
        }
        std::optional<Vector2> pen;
        // The position is worked out before the test for a won level, so a malformed point is
        // reported as such even after the win. No engine call has been made when a command is
        // refused here.
        if (verb != "up") {
            pen = PenPosition(where, problem);
            if (!pen) return false;
        }
        if (won_) return Fail(problem, "the level is won; pen calls are ignored");

        events_.clear();
        if (verb == "down") {
            engine_.TriggerPenDown(*pen);
        } else if (verb == "move") {
            engine_.UpdateWhenPenDown(*pen);
        } else {
            engine_.TriggerPenUp();
        }
        Flush();
        // Comes after the first Flush so that the events of the pen call are printed above the
        // completion they led to.
        if (pendingCompletion_) {
            // The board controller finishes the line after its animation.
            const auto [colour, position] = *pendingCompletion_;
            // The binding above copied the pair, so colour and position stay valid after the
            // reset. Without the reset the same completion would be run again after the next
            // command.
            pendingCompletion_.reset();
            std::cout << "automatic completion of colour " << colour << ":\n";
            engine_.AddPosToLastLineByColorIndex(colour, position);
            Flush();
        }
        PrintBoard();
        return true;
    }

    void PrintSummary() const {
        std::cout << "win status: " << PassedName(engine_.WinStatus()) << "\n";
        std::cout << "moves: " << session_.moves << "\n";
    }

    // Works in two passes: first it notes which colour's line covers which cell id, then it picks
    // one character per cell of the level. Both tables are indexed by cell id in row order.
    void PrintBoard() const {
        const LineMap lines = engine_.GetLinesData();
        std::vector<int> colourAt(static_cast<std::size_t>(level_.row) * static_cast<std::size_t>(level_.col),
                                  -1);
        // Where two lines share a cell, the later one in the map decides its colour. Positions
        // whose id falls outside the table are passed over.
        for (const auto& e : lines)
            for (Vector2 p : e.line) {
                const int id = engine_.PositionToCellIndex(p);
                if (id >= 0 && static_cast<std::size_t>(id) < colourAt.size())
                    colourAt[static_cast<std::size_t>(id)] = e.colorIndex;
            }
        std::vector<std::string> grid(colourAt.size(), " ");
        for (const auto& cell : level_.cells) {
            // An id outside the grid would index past its end. Ids that no cell of the level uses
            // keep the blank they were given above.
            if (cell.id < 0 || static_cast<std::size_t>(cell.id) >= grid.size()) continue;
            std::string& g = grid[static_cast<std::size_t>(cell.id)];
            const int colour = colourAt[static_cast<std::size_t>(cell.id)];
            // The order of the tests matters: a hole wins over everything, and a dot stays in
            // upper case even when a line runs over it, so the endpoints remain visible while
            // drawing.
            if (cell.isLocked) {
                g = "%";
            } else if (cell.IsDot()) {
                g = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(
                                       GameComponents::LevelTextRenderer::ColorLetter(cell.idColor0)))));
            } else if (colour >= 0) {
                g = std::string(1, GameComponents::LevelTextRenderer::ColorLetter(colour));
            } else {
                g = ".";
            }
        }
        std::cout << "board:\n";
        // Cell ids run along the rows: with 5 columns, row 2 and column 3 give 2 * 5 + 3 = 13.
        for (int r = 0; r < level_.row; ++r) {
            std::cout << " ";
            for (int c = 0; c < level_.col; ++c)
                std::cout << " " << grid[static_cast<std::size_t>(r * level_.col + c)];
            std::cout << "\n";
        }
        for (const auto& e : lines) {
            // The letter matches the one in the grid, and the cells follow in the order the line
            // holds them, which the grid cannot show. The colour being drawn is marked only while
            // the engine reports that a line is in progress.
            std::cout << "  line " << GameComponents::LevelTextRenderer::ColorLetter(e.colorIndex)
                      << " (colour " << e.colorIndex
                      << (engine_.IsDrawing() && e.colorIndex == engine_.DrawingColorIndex() ? ", drawing"
                                                                                             : "")
                      << "):";
            for (Vector2 p : e.line) std::cout << " " << engine_.PositionToCellIndex(p);
            std::cout << "\n";
        }
    }

  private:
    static bool Fail(std::string& problem, std::string text) {
        problem = std::move(text);
        return false;
    }

    std::string Position(Vector2 p) const {
        return "cell " + std::to_string(engine_.PositionToCellIndex(p)) + " at (" + Number(p.x) + ", " +
               Number(p.y) + ")";
    }

    // Clearing after printing lets Run call this twice for one command, once for the pen call and
    // once for the completion, without printing an event again.
    void Flush() {
        for (const auto& e : events_) std::cout << e << "\n";
        events_.clear();
    }

    // A cell id gives that cell's centre; x,y goes through the board controller's hit test: the centre
    // of the first board cell within 0.5 board units, or the point itself.
    std::optional<Vector2> PenPosition(const std::string& where, std::string& problem) const {
        // The comma alone picks the form: "7" is a cell id, "1.5,2" is a point. Only the first
        // comma splits, so in "1,2,3" the second half is "2,3", which ParseFloat refuses.
        const auto comma = where.find(',');
        if (comma == std::string::npos) {
            int id = 0;
            if (!ParseInt(where, id)) {
                problem = "\"" + where + "\" is neither a cell id nor x,y";
                return std::nullopt;
            }
            const BoardCell* cell = session_.cells.FindById(id);
            if (!cell) {
                problem = "the board has no open cell " + where;
                return std::nullopt;
            }
            return cell->position();
        }
        float x = 0, y = 0;
        if (!ParseFloat(where.substr(0, comma), x) || !ParseFloat(where.substr(comma + 1), y)) {
            problem = "\"" + where + "\" is not a point x,y";
            return std::nullopt;
        }
        const Vector2 point{x, y};
        // The distance test includes 0.5 itself, and the first match wins, so a point equally near
        // two centres goes to the cell that comes earlier in the session's order.
        for (const auto& cell : session_.cells)
            if (Vector2::Distance(cell.position(), point) <= 0.5f) return cell.position();
        return point;
    }

    // The whole text must be a number: "12x" stops at the x and is refused. errno is cleared first
    // because strtol sets it on overflow but does not reset it on success. The range test matters
    // where long is wider than int, so that 3000000000 is refused before the cast.
    static bool ParseInt(const std::string& text, int& value) {
        if (text.empty()) return false;
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
        value = static_cast<int>(v);
        return true;
    }
    // Same scheme as ParseInt. The empty test catches a missing half, as in "3,", and isfinite is
    // needed because strtof accepts "inf" and "nan" as numbers.
    static bool ParseFloat(const std::string& text, float& value) {
        if (text.empty()) return false;
        char* end = nullptr;
        errno = 0;
        const float v = std::strtof(text.c_str(), &end);
        if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
        value = v;
        return true;
    }

    // A reference, so the level must outlive the player; RunPlay declares its level first.
    // session_ must stay declared above engine_, because members are built in this order and the
    // engine is given the session.
    const LevelData& level_;
    GameComponents::InMemoryLineSession session_;
    LineProcess engine_;
    std::vector<std::string> events_;
    std::optional<std::pair<int, Vector2>> pendingCompletion_;
    bool won_ = false;
};

int RunPlay(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pipework-levels play INDEX_TEXT LEVEL_TEXT LEVEL_ID < commands\n");
        return 2;
    }
    GameComponents::PackFiles pack;
    std::string error;
    if (!Tools::InputFile::LoadPack(args[0], args[1], Tools::InputFile::kMaxPictureSide, pack, error)) {
        std::fprintf(stderr, "pipework-levels play: %s\n", error.c_str());
        return 2;
    }
    const LevelData* found = pack.FindLevel(args[2]);
    if (!found) {
        std::fprintf(stderr, "pipework-levels play: %s has no level \"%s\"\n", args[1].c_str(),
                     args[2].c_str());
        return 2;
    }
    // A copy, since FindLevel gives a pointer to const and ReNormalize changes the level.
    LevelData level = *found;
    level.ReNormalize();  // as the board controller does when it opens a level

    Player player(level);
    player.PrintBoard();
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
        // Blank lines and comments are counted too, so the number in a message matches the line of
        // the input.
        ++number;
        // Removes the carriage return of a CRLF line. Without this an empty line would hold "\r",
        // pass the blank test below and be reported as an unknown command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::cout << "> " << line.substr(first) << "\n";
        std::string problem;
        if (!player.Run(line, problem)) {
            // Standard output is flushed before the message goes to standard error, so that the
            // message follows the echoed command when both streams end up in the same place.
            std::cout.flush();
            std::fprintf(stderr, "pipework-levels play: line %d: %s; skipped\n", number, problem.c_str());
            std::fflush(stderr);
        }
    }
    player.PrintSummary();
    return 0;
}

const Tools::CommandRegistrar kPlay{"play", "play INDEX_TEXT LEVEL_TEXT LEVEL_ID < commands",
                                    "play a level from pen commands (down C, move C, up) on standard input",
                                    &RunPlay};

}  // namespace
