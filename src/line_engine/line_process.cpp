/*
 * Turns pen positions into edits of one working stroke and folds that stroke into the committed
 * lines at pen-up. Pen-down moves a colour out of lineCreated_ into drawingLine_; pen moves edit
 * drawingLine_ alone, so cuts in other colours are computed on copies until TriggerPenUp stores
 * them. Each move goes through a cut-back test first, then extends, follows a suggested path or
 * re-routes. Positions are turned into cells through the session's cell list, while walls, dots
 * and neighbours come from the level cells. Move events are raised before the win check, because
 * the win grade reads the session's move counter.
 */
#include "line_engine/line_process.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "core/board_position.h"
#include "core/log.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

// Loop removal treats two positions this close as the same point.
constexpr float kLoopTolerance = 0.1f;

// Exact position keys for the cut: equal keys iff the positions compare equal (-0 and 0 alike).
std::uint64_t ExactKey(Vector2 p) {
    // Adding +0 turns -0 into 0 and leaves other numbers alone. The key is made of raw bits, so
    // without this (0, 1) and (-0, 1) would compare equal yet get different keys.
    float x = p.x + 0.0f;
    float y = p.y + 0.0f;
    std::uint32_t bx = 0, by = 0;
    std::memcpy(&bx, &x, sizeof bx);
    std::memcpy(&by, &y, sizeof by);
    return (static_cast<std::uint64_t>(bx) << 32) | by;
}

// NaN never compares equal to anything, but two NaNs can have the same bits. Such positions are
// kept out of the key set and out of its look-ups so that the keyed search gives the same answer
// as the plain walk.
bool IsNaN(Vector2 p) {
    return std::isnan(p.x) || std::isnan(p.y);
}

// Index of the first position of `line` that `cut` holds (exact comparison), or line.size().
std::size_t FirstSharedIndex(const Line& line, const Line& cut,
                             const std::unordered_set<std::uint64_t>* cutKeys) {
    // Walks from the line's start, so the hit nearest the start dot decides where the line is cut,
    // whatever the order of the cutting line.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (cutKeys) {
            if (!IsNaN(line[i]) && cutKeys->count(ExactKey(line[i]))) return i;
        } else if (std::find(cut.begin(), cut.end(), line[i]) != cut.end()) {
            return i;
        }
    }
    // The size means no shared position, which makes the caller's resize a no-op.
    return line.size();
}

// Above this many comparisons the cut builds a key set of the cutting line instead of walking it.
constexpr std::size_t kCutWalkLimit = 256;

// Shortens the other colours in place and leaves the entry of colorIndex alone. Entries are never
// removed, even when nothing is left of a line, so the map order holds and Find still succeeds for
// a colour cut to nothing.
void CutLinesBy(LineMap& map, int colorIndex, const Line& cut) {
    std::size_t others = 0;
    for (const auto& e : map)
        if (e.colorIndex != colorIndex) others += e.line.size();
    std::unordered_set<std::uint64_t> keys;
    // The product is the worst case of the plain walk. With 30 positions on other lines and a cut
    // of 10 it is 300, so keys are used; with 25 and 10 it is 250 and the walk does. Both ways
    // must give the same index.
    const bool useKeys = others * cut.size() > kCutWalkLimit;
    if (useKeys) {
        keys.reserve(cut.size() * 2);
        for (Vector2 p : cut)
            if (!IsNaN(p)) keys.insert(ExactKey(p));
    }
    for (auto& e : map) {
        if (e.colorIndex == colorIndex) continue;
        std::size_t i = FirstSharedIndex(e.line, cut, useKeys ? &keys : nullptr);
        // Drops the shared position and all after it: for A B C D E with C under the cut, i is 2
        // and A B stays. An index of 0 leaves an empty line, which is why readers of a committed
        // line test for empty before using front() or back().
        e.line.resize(i);
    }
}

}  // namespace

// The unlocked cells are counted once here, and WinStatus compares against that number from then
// on. The level therefore has to be complete before the engine is built, unlike the session's cell
// list, which is read at each call.
LineProcess::LineProcess(const LevelData& levelData, const ILineSession& session)
    : levelData_(levelData), gameViewInstance(session) {
    pathFinding_.keepWorkingTables = false;
    for (const auto& cell : levelData_.cells)
        if (!cell.isLocked) ++unlockedCellCount_;
}

// ---------------------------------------------------------------------------------------------------
// Look-ups

const BoardCell* LineProcess::GetCellByPosition(Vector2 cellPosition) const {
    return Cells().FindByPosition(cellPosition);
}

const LevelCell* LineProcess::CellAt(Vector2 position) const {
    const BoardCell* cell = GetCellByPosition(position);
    return cell ? &cell->levelCell() : nullptr;
}

// An unknown id gives (0, 0), which cannot be told from a cell lying at the origin, so pass ids
// that are known to be on the board.
Vector2 LineProcess::GetCellPositionByCellId(int cellId) const {
    const BoardCell* cell = Cells().FindById(cellId);
    return cell ? cell->position() : Vector2{0.0f, 0.0f};
}

int LineProcess::PositionToCellIndex(Vector2 cellPosition) const {
    const BoardCell* cell = GetCellByPosition(cellPosition);
    return cell ? cell->levelCell().id : LevelCell::noneCellId;
}

const BoardCell* LineProcess::GetCellByDotTypeAndColorIndex(int colorIndex, DotType dotType) const {
    return Cells().FindDot(colorIndex, dotType);
}

// Finds the other dot of the same first colour and of the opposite type. The result is nullptr for
// a cell that is neither Start nor End, and when no partner is listed.
const BoardCell* LineProcess::GetCellCoupleInLine(const LevelCell& cell) const {
    DotType wanted;
    if (cell.dotType() == DotType::Start) {
        wanted = DotType::End;
    } else if (cell.dotType() == DotType::End) {
        wanted = DotType::Start;
    } else {
        return nullptr;
    }
    const BoardCellList& cells = Cells();
    for (std::size_t index : cells.DotIndexes()) {
        const BoardCell& entry = cells[index];
        const LevelCell& other = entry.levelCell();
        if (other.id != cell.id && other.idColor0 == cell.idColor0 && other.dotType() == wanted)
            return &entry;
    }
    return nullptr;
}

// Dots are tried before lines, so a touch on a dot picks the dot's colour even if a line of
// another colour is stored there.
int LineProcess::CanDrawLineAt(Vector2 position) const {
    const BoardCell* entry = GetCellByPosition(position);
    if (!entry) return InvalidColor;
    const LevelCell& cell = entry->levelCell();
    if (cell.IsDot()) {
        // The level's colour order decides on a bridge dot with two colours: with idColor0 3,
        // idColor1 1 and idLineColors 1, 3 the answer is 1. A dot whose colours are not in the
        // list falls through to the committed lines.
        for (int color : levelData_.idLineColors) {
            if (color == cell.idColor0 || (cell.isBridge && color == cell.idColor1)) return color;
        }
    }
    // The comparison here is exact, not IsSamePosition, so the position has to equal a stored one.
    // If several lines hold it, the first in map order wins.
    for (const auto& e : lineCreated_) {
        if (std::find(e.line.begin(), e.line.end(), position) != e.line.end()) return e.colorIndex;
    }
    return InvalidColor;
}

// ---------------------------------------------------------------------------------------------------
// Pen calls

void LineProcess::TriggerPenDown(Vector2 position) {
    // A position off the board is dropped before anything changes or is raised. The look-up of the
    // cell further down is dereferenced without a test and relies on this check.
    if (!GetCellByPosition(position)) return;
    const int color = CanDrawLineAt(position);
    if (color == InvalidColor) return;
    const LevelCell& cell = GetCellByPosition(position)->levelCell();

    Line line;
    const Line* committed = lineCreated_.Find(color);
    if (committed && !committed->empty()) {
        OnHideMiniDot.Raise(committed->back(), color);
        line = *committed;
    } else {
        // No line (or a line cut down to nothing): the stroke starts at the touched point.
        line = {position};
    }
    // Touching a dot always starts that colour over from the dot.
    if (cell.IsDot()) line = {position};

    // The stroke takes the whole committed line, even when the touch was in its middle. Touching B
    // on A B C D keeps all four positions, and a move to C then cuts it to A B C; lifting the pen
    // without a move commits the line as it was. A stroke still in progress would be overwritten
    // here, so each one needs its TriggerPenUp before the next pen-down.
    drawingLine_ = {color, std::move(line)};
    // Taking the colour out of the committed lines leaves it in one place during the stroke. It
    // also means that its positions do not count for the win until pen-up.
    lineCreated_.Remove(color);

    TriggerVibrateCell(position);
    OnLinesDataChanged.Raise();
    OnStartChangeLineOfColor.Raise(color);
}

void LineProcess::TriggerVibrateCell(Vector2 position) {
    const BoardCell* entry = GetCellByPosition(position);
    if (!entry) return;
    const LevelCell& cell = entry->levelCell();
    if (cell.IsDot()) {
        OnVibrateCell.Raise(entry->position(), cell.idColor0);
        // A dot without a partner in the cell list raises a single event. Both events carry the
        // first colour of the touched dot.
        if (const BoardCell* couple = GetCellCoupleInLine(cell))
            OnVibrateCell.Raise(couple->position(), cell.idColor0);
        return;
    }
    for (const auto& e : lineCreated_) {
        if (std::find(e.line.begin(), e.line.end(), position) == e.line.end()) continue;
        const BoardCell* start = GetCellByDotTypeAndColorIndex(e.colorIndex, DotType::Start);
        const BoardCell* end = GetCellByDotTypeAndColorIndex(e.colorIndex, DotType::End);
        if (start && end) {
            OnVibrateCell.Raise(start->position(), start->levelCell().idColor0);
            OnVibrateCell.Raise(end->position(), start->levelCell().idColor0);
        }
        return;
    }
}

void LineProcess::UpdateWhenPenDown(Vector2 position) {
    PenMove(position, true);
}

void LineProcess::StepWhenPenDown(Vector2 position) {
    PenMove(position, false);
}

// Shared entry of both kinds of pen move. Positions outside a stroke, on the stroke's present end,
// off the board or on another colour's dot are dropped without an event.
void LineProcess::PenMove(Vector2 position, bool fillGaps) {
    if (!IsDrawing()) return;
    if (!drawingLine_.line.empty() && Packs::IsSamePosition(position, drawingLine_.line.back())) return;
    const BoardCell* target = GetCellByPosition(position);
    if (!target) return;
    if (IsStartOrEndDotOfOtherLine(target->levelCell(), drawingLine_.colorIndex)) return;
    if (fillGaps) {
        TryUpdateDrawLineWithTargetCell(drawingLine_, *target, position);
    } else {
        TryStepDrawLineWithTargetCell(drawingLine_, *target, position);
    }
    // Raised for each move that passed the checks above, even if a wall or a missing path left the
    // stroke as it was, so a handler cannot take it as proof of a change.
    OnLinesDataChanged.Raise();
}

void LineProcess::TriggerPenUp() {
    if (!IsDrawing()) return;
    const int color = drawingLine_.colorIndex;
    // Commits before any event is raised, so handlers find the new line in lineCreated_.
    // GetLinesData called from them applies the same stroke a second time, which changes nothing.
    lineCreated_ = GetLinesDataAfterCutAndAdd(lineCreated_, drawingLine_);

    // The stroke stays in progress while its join, move and completion events run; a copy keeps this
    // walk safe from handlers that replace the lines.
    const Line stroke = drawingLine_.line;
    // A stroke of one position, such as a tap on a dot, has replaced the colour's old line by now
    // but counts no move and asks for no completion.
    if (stroke.size() > 1) {
        const bool done = isTryCheckDoneLine(color, stroke);
        TryCheckUpdateCurrentMoves(color, stroke);
        if (done) {
            OnConnectedLine.Raise(color);
        } else {
            OnShowMiniDot.Raise(color, stroke.back());
            if (const LevelCell* last = CellAt(stroke.back())) {
                // Looks for a dot of the stroke's colour beside its last cell and asks for a
                // completion at the first that fits. The engine does not add the position itself;
                // a subscriber can do so with AddPosToLastLineByColorIndex, which finds the line
                // because it is already committed.
                for (int nearId : last->DictNearCellIds()) {
                    if (nearId == LevelCell::noneCellId) continue;
                    const LevelCell* near = levelData_.FindCell(nearId);
                    if (!near || !near->IsDot() || near->idColor0 != color) continue;
                    // A completion never joins the line to its dot across a wall.
                    if (!isCanDrawLine2Cells(*last, *near, color)) continue;
                    const Vector2 centre = GetCellPositionByCellId(near->id);
                    // Leaves out a dot the stroke already holds, normally the one it started from.
                    // Without this a short stroke curling back beside its own start would be
                    // completed onto it.
                    if (indexOfPointInLine(stroke, centre) >= 0) continue;
                    AutoCompleteLine.Raise(color, centre);
                    break;
                }
            }
        }
    }
    // Cleared before the finish event, so its handlers see IsDrawing() as false. The win check
    // comes last, after handlers have had the chance to count the move.
    drawingLine_ = {};
    OnFinishChangeLineOfColor.Raise(color);
    TryCheckWin();
}

// ---------------------------------------------------------------------------------------------------
// Lines

LineMap LineProcess::GetLinesDataAfterCutAndAdd(const LineMap& sourceData, const DrawingLine& cutLine) {
    // Works on a copy, so the source stays uncut. Set puts a colour missing from the source at the
    // end: with colours 1, 2, 3 committed, redrawing 1 gives the order 2, 3, 1, since pen-down
    // removed it.
    LineMap copy = sourceData;
    CutLinesBy(copy, cutLine.colorIndex, cutLine.line);
    copy.Set(cutLine.colorIndex, cutLine.line);
    return copy;
}

LineMap LineProcess::GetLinesData() const {
    if (!IsDrawing()) return lineCreated_;
    // The cut is worked out anew on each call from the uncut lines. That is how another colour
    // gets its full line back when the stroke retreats from it before pen-up.
    return GetLinesDataAfterCutAndAdd(lineCreated_, drawingLine_);
}

Line LineProcess::GetLinesDataByColorIndex(int colorIndex) const {
    if (IsDrawing() && colorIndex == drawingLine_.colorIndex) return drawingLine_.line;
    const Line* committed = lineCreated_.Find(colorIndex);
    if (!committed) return {};
    Line line = *committed;
    // Applies the stroke's cut to this one colour through a map of a single entry, which avoids
    // copying all lines. Find cannot return nullptr here because cutting never removes an entry.
    if (IsDrawing()) {
        LineMap one;
        one.Set(colorIndex, std::move(line));
        CutLinesBy(one, drawingLine_.colorIndex, drawingLine_.line);
        return *one.Find(colorIndex);
    }
    return line;
}

void LineProcess::AddPosToLastLineByColorIndex(int colorIndex, Vector2 position) {
    Line* line = lineCreated_.Find(colorIndex);
    if (!line) {
        Packs::Log::Warning("Cannot add a position to colour {0}: it has no committed line", colorIndex);
        return;
    }
    // The position is appended as given, with no test for neighbours or walls and no cut of other
    // colours; the caller vouches for it. Two positions or more in the line do not matter here,
    // only that the colour has an entry.
    line->push_back(position);
    TryCheckUpdateCurrentMoves(colorIndex, *line);
    TryCheckWin();
}

void LineProcess::AddLine(int colorIndex, Line line) {
    // A hint counts as one move whether or not its line holds both dots, unlike a stroke. The move
    // is raised before the win check so that the grade includes it. A stroke in progress is left
    // as it is.
    lineCreated_ = GetLinesDataAfterCutAndAdd(lineCreated_, {colorIndex, std::move(line)});
    OnNewDataApply.Raise();
    OnUpdateCurrentMoves.Raise();
    TryCheckWin();
}

void LineProcess::ApplyData(const LineMap* snapshotData) {
    // The copy is taken before any member changes, so the caller may pass a map this engine owns,
    // such as the one from LineCreated(). A stroke in progress is dropped and no move is counted.
    LineMap lines = snapshotData ? *snapshotData : LineMap{};
    drawingLine_ = {};
    lineCreated_ = std::move(lines);
    OnNewDataApply.Raise();
    TryCheckWin();
}

// ---------------------------------------------------------------------------------------------------
// Joins, moves and the win

bool LineProcess::LineJoinsItsDots(int colorIndex, const Line& line) const {
    if (line.empty()) return false;
    const BoardCell* start = GetCellByDotTypeAndColorIndex(colorIndex, DotType::Start);
    const BoardCell* end = GetCellByDotTypeAndColorIndex(colorIndex, DotType::End);
    if (!start || !end) return false;
    const Vector2 first = line.front(), last = line.back();
    using Packs::IsSamePosition;
    // Direction does not matter: a line drawn from the End dot to the Start dot joins them as
    // well. The dots have to be the first and last positions, not just somewhere on the line.
    return (IsSamePosition(first, start->position()) && IsSamePosition(last, end->position())) ||
           (IsSamePosition(first, end->position()) && IsSamePosition(last, start->position()));
}

bool LineProcess::isTryCheckDoneLine(int colorIndex, const Line& line) const {
    return LineJoinsItsDots(colorIndex, line);
}

// Weaker than LineJoinsItsDots: both dots may lie anywhere on the line. A stroke that stops short
// of its second dot counts no move.
void LineProcess::TryCheckUpdateCurrentMoves(int colorIndex, const Line& line) {
    const BoardCell* start = GetCellByDotTypeAndColorIndex(colorIndex, DotType::Start);
    const BoardCell* end = GetCellByDotTypeAndColorIndex(colorIndex, DotType::End);
    if (!start || !end) return;
    if (indexOfPointInLine(line, start->position()) >= 0 && indexOfPointInLine(line, end->position()) >= 0)
        OnUpdateCurrentMoves.Raise();
}

// Looks at committed lines only, so the colour being drawn is listed as not completed until
// pen-up.
std::vector<int> LineProcess::listColorIndexNotCompleteDrew() const {
    std::vector<int> out;
    for (int color : levelData_.idLineColors) {
        const Line* line = lineCreated_.Find(color);
        if (!line || !LineJoinsItsDots(color, *line)) out.push_back(color);
    }
    return out;
}

PassedEnum LineProcess::WinStatus() const {
    // The win is judged by the number of committed positions, not by asking whether each colour is
    // joined. On a board with 23 unlocked cells, 22 positions give None and 23 pass.
    if (lineCreated_.PositionCount() < static_cast<std::size_t>(unlockedCellCount_)) return PassedEnum::None;
    // One move per colour is the limit for the better grade: with 4 colours, 4 moves give
    // PassedPerfect and 5 give Passed.
    if (gameViewInstance.CurrentMoveDrawLine() > static_cast<int>(levelData_.idLineColors.size()))
        return PassedEnum::Passed;
    return PassedEnum::PassedPerfect;
}

// No earlier win is remembered, so each check on a won board raises OnWin again.
void LineProcess::TryCheckWin() {
    const PassedEnum status = WinStatus();
    if (status != PassedEnum::None) OnWin.Raise(status);
}

// ---------------------------------------------------------------------------------------------------
// Stroke editing

bool LineProcess::isCanDrawLine2Cells(const LevelCell& cellFrom, const LevelCell& cellTo,
                                      int colorIndex) const {
    // The one-step rule: the cells must be neighbours, the target must not be another colour's
    // dot, and neither cell may have a wall flag on the shared edge. A wall noted on just one of
    // the two cells is enough to block.
    if (cellTo.IsDot() && cellTo.idColor0 != colorIndex) return false;
    const int edge = cellFrom.EdgeTowards(cellTo.id);
    if (edge < 0) return false;
    if (cellFrom.HasWallOnEdge(edge)) return false;
    // The opposite edge is taken among as many edges as the source cell has wall flags.
    const int n = static_cast<int>(cellFrom.edgesLock.size());
    return !cellTo.HasWallOnEdge(LevelCell::OppositeEdge(edge, n));
}

int LineProcess::indexOfPointInLine(const Line& line, Vector2 targetPoint) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (Packs::IsSamePosition(line[i], targetPoint)) return static_cast<int>(i);
    return -1;
}

void LineProcess::RemoveRedundantPointInLine(Line& line, int indexRedundantPoint) {
    if (indexRedundantPoint < 0) return;
    // The point at the index stays: index 2 in a line of 6 keeps 3 positions. A negative index,
    // meaning not found, leaves the line alone.
    const std::size_t keep = static_cast<std::size_t>(indexRedundantPoint) + 1;
    if (keep < line.size()) line.resize(keep);
}

// Picks the stroke point with the least straight-line distance to the target, walls not
// considered. A dot at the stroke's end is skipped, so a re-route lets go of it; a stroke that is
// nothing but that dot gives -1.
int LineProcess::FindNearestPointWithCellInLine(const Line& line, const LevelCell& targetCell) const {
    if (line.empty()) return -1;
    const BoardCell* last = GetCellByPosition(line.back());
    const bool skipLastDot = last && last->levelCell().IsDot();
    const Vector2 target = GetCellPositionByCellId(targetCell.id);
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (skipLastDot && Packs::IsSamePosition(line[i], last->position())) continue;
        const float d = Vector2::Distance(line[i], target);
        // The strict comparison keeps the earliest of equal points: distances 3, 1, 1 give index
        // 1, hence the shorter remaining stroke.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void LineProcess::RemoveDuplicatePointInLine(Line& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (std::size_t j = i + 1; j < line.size(); ++j) {
            if (Vector2::Distance(line[i], line[j]) <= kLoopTolerance) {
                // Cuts out the loop but keeps the first visit: in A B C D B E the pair is i = 1
                // and j = 4, so C D B goes and A B E stays. One loop is removed per call.
                line.erase(line.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           line.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                return;
            }
        }
    }
}

bool LineProcess::IsStartOrEndDotOfLine(const LevelCell& cell, int currentColorIndex) {
    return cell.IsDot() && cell.idColor0 == currentColorIndex;
}

bool LineProcess::isEndPointOfLine(const LevelCell* cellStart, const LevelCell& cell, int colorIndex) {
    // The start cell does not count as an end. With cellStart null there is nothing to exclude,
    // and any dot of the colour counts.
    if (cellStart && cellStart->id == cell.id) return false;
    return IsStartOrEndDotOfLine(cell, colorIndex);
}

bool LineProcess::IsStartOrEndDotOfOtherLine(const LevelCell& cell, int currentColorIndex) {
    return cell.IsDot() && cell.idColor0 != currentColorIndex;
}

bool LineProcess::IsThisPositionDrewByOtherColorIndex(const LevelCell& cell, int colorIndex) const {
    const Vector2 centre = GetCellPositionByCellId(cell.id);
    for (const auto& e : lineCreated_) {
        if (e.colorIndex == colorIndex) continue;
        for (Vector2 p : e.line)
            if (Packs::IsSamePosition(p, centre)) return true;
    }
    return false;
}

std::vector<const LevelCell*> LineProcess::suggestPathBetween2Cell(const LevelCell& cell1,
                                                                   const LevelCell& cell2) {
    const int rowMin = std::min(cell1.rowIndex, cell2.rowIndex),
              rowMax = std::max(cell1.rowIndex, cell2.rowIndex);
    const int colMin = std::min(cell1.colIndex, cell2.colIndex),
              colMax = std::max(cell1.colIndex, cell2.colIndex);
    // The two end cells are excluded here and added by hand below, because they may be dots, which
    // the filter refuses, and must not be listed twice.
    auto candidate = [&](const LevelCell& c) {
        return c.id != cell1.id && c.id != cell2.id && c.dotType() == DotType::Normal && !c.isLocked;
    };

    std::vector<const LevelCell*> cells;
    for (const auto& c : levelData_.cells) {
        if (!candidate(c)) continue;
        // The first try searches the rectangle spanned by the two cells and allows cells under
        // other colours, which the stroke may cut.
        if (c.rowIndex >= rowMin && c.rowIndex <= rowMax && c.colIndex >= colMin && c.colIndex <= colMax)
            cells.push_back(&c);
    }
    cells.push_back(&cell1);
    cells.push_back(&cell2);
    std::vector<const LevelCell*> path = pathFinding_.GetPath(cells, cell1.id, cell2.id);
    if (!path.empty()) return path;

    // The second try keeps the longer direction and opens the other to the whole board. From row
    // 1, column 1 to row 2, column 4 the differences are 1 and 3, so columns 1 to 4 are searched
    // over all rows; equal differences also go by columns.
    const bool byColumns =
        std::abs(cell2.rowIndex - cell1.rowIndex) <= std::abs(cell2.colIndex - cell1.colIndex);
    // Cells on other colours' lines are left out; the positions of those lines are gathered once.
    otherLinePositions_.BuildFromLinesExcept(lineCreated_, drawingLine_.colorIndex);
    cells.clear();
    for (const auto& c : levelData_.cells) {
        if (!candidate(c)) continue;
        const bool inBand = byColumns ? (c.colIndex >= colMin && c.colIndex <= colMax)
                                      : (c.rowIndex >= rowMin && c.rowIndex <= rowMax);
        if (!inBand) continue;
        if (otherLinePositions_.ContainsSamePosition(GetCellPositionByCellId(c.id))) continue;
        cells.push_back(&c);
    }
    cells.push_back(&cell1);
    cells.push_back(&cell2);
    return pathFinding_.GetPath(cells, cell1.id, cell2.id);
}

bool LineProcess::StayOrCutBack(Line& line, const LevelCell* last, const LevelCell& target,
                                Vector2 targetPos) {
    if (last && last->id == target.id) return true;
    const int index = indexOfPointInLine(line, targetPos);
    if (index < 0) return false;
    // Going back onto the start leaves a stroke of one position, not an empty one.
    RemoveRedundantPointInLine(line, index);
    return true;
}

void LineProcess::TryUpdateDrawLineWithTargetCell(DrawingLine& drawingLine, const BoardCell& targetCell,
                                                  Vector2 targetPos) {
    Line& line = drawingLine.line;
    if (line.empty()) return;
    const LevelCell& target = targetCell.levelCell();
    const LevelCell* last = CellAt(line.back());
    const LevelCell* first = CellAt(line.front());

    if (StayOrCutBack(line, last, target, targetPos)) return;
    // The own end dot is tested before the neighbour case so that it can be reached from afar or
    // around a wall. A stroke begun on a plain cell has both of its colour's dots as ends.
    if ((!first || first->id != target.id) && IsStartOrEndDotOfLine(target, drawingLine.colorIndex)) {
        TargetCellIsEndOfLine(drawingLine, targetCell);
    } else if (last && last->IsNearWithCell(target.id)) {
        TargetCellIsNearWithLastPointLine(drawingLine, targetCell);
    } else {
        GetSuggestPathTargetCellWithLine(drawingLine, targetCell);
    }
}

void LineProcess::TryStepDrawLineWithTargetCell(DrawingLine& drawingLine, const BoardCell& targetCell,
                                                Vector2 targetPos) {
    Line& line = drawingLine.line;
    if (line.empty()) return;
    const LevelCell& target = targetCell.levelCell();
    const LevelCell* last = CellAt(line.back());
    const LevelCell* first = CellAt(line.front());

    if (StayOrCutBack(line, last, target, targetPos)) return;
    // Past its reached end dot the stroke goes on from the cell before the dot, leaving the dot.
    const LevelCell* from = last;
    // Two positions are needed because the step is then taken from the last but one. For S A E
    // with E the end dot, a move to B beside A gives S A B.
    const bool leavesDot = line.size() >= 2 && last && isEndPointOfLine(first, *last, drawingLine.colorIndex);
    if (leavesDot) from = CellAt(line[line.size() - 2]);
    if (!from || !from->IsNearWithCell(target.id)) return;
    if (!isCanDrawLine2Cells(*from, target, drawingLine.colorIndex)) return;
    // Popped only after the step has been allowed, so a refused move leaves the stroke joined to
    // its dot.
    if (leavesDot) line.pop_back();
    line.push_back(targetCell.position());
}

void LineProcess::TargetCellIsEndOfLine(DrawingLine& drawingLine, const BoardCell& targetCell) {
    const LevelCell* last = CellAt(drawingLine.line.back());
    if (!last) return;
    const LevelCell& target = targetCell.levelCell();
    if (last->IsNearWithCell(target.id) && isCanDrawLine2Cells(*last, target, drawingLine.colorIndex)) {
        drawingLine.line.push_back(targetCell.position());
        return;
    }
    // Also reached when the dot is a neighbour behind a wall, in which case the path has to lead
    // around it.
    WalkPath(drawingLine, suggestPathBetween2Cell(*last, target));
}

void LineProcess::TargetCellIsNearWithLastPointLine(DrawingLine& drawingLine, const BoardCell& targetCell) {
    Line& line = drawingLine.line;
    const LevelCell* last = CellAt(line.back());
    const LevelCell* first = CellAt(line.front());
    if (!last) return;
    // The stroke has already reached its end dot, so it is re-routed from an earlier point instead
    // of growing out of the dot. The new part may touch points still on the stroke, hence the loop
    // removal afterwards.
    if (isEndPointOfLine(first, *last, drawingLine.colorIndex)) {
        if (Reroute(drawingLine, targetCell, *last) == RerouteResult::Done) RemoveDuplicatePointInLine(line);
        return;
    }
    if (isCanDrawLine2Cells(*last, targetCell.levelCell(), drawingLine.colorIndex))
        line.push_back(targetCell.position());
}

void LineProcess::GetSuggestPathTargetCellWithLine(DrawingLine& drawingLine, const BoardCell& targetCell) {
    Line& line = drawingLine.line;
    const LevelCell* reference = CellAt(line.back());
    if (!reference) return;
    if (IsStartOrEndDotOfLine(*reference, drawingLine.colorIndex)) {
        // A stroke that is only its start dot cannot jump; from a reached dot the jump starts one back.
        if (line.size() < 2) return;
        reference = CellAt(line[line.size() - 2]);
        if (!reference) return;
    }
    const std::vector<const LevelCell*> path = suggestPathBetween2Cell(*reference, targetCell.levelCell());
    if (!path.empty()) {
        WalkPath(drawingLine, path);
    } else {
        Reroute(drawingLine, targetCell, *reference);
    }
}

void LineProcess::WalkPath(DrawingLine& drawingLine, const std::vector<const LevelCell*>& path) {
    Line& line = drawingLine.line;
    for (const LevelCell* c : path) {
        // Read anew for each path cell because the stroke grows or shrinks on the way. If a step
        // is refused, the cells walked so far stay on the stroke.
        const LevelCell* f = CellAt(line.back());
        if (!f) return;
        if (c->id == f->id) continue;
        if (!isCanDrawLine2Cells(*f, *c, drawingLine.colorIndex)) return;
        const Vector2 p = GetCellPositionByCellId(c->id);
        const int index = indexOfPointInLine(line, p);
        // A path that meets the stroke cuts it back there instead of making a loop. This also
        // frees a reached dot: for S A E and a path A B, meeting A cuts to S A before B is added.
        if (index >= 0) {
            RemoveRedundantPointInLine(line, index);
        } else {
            line.push_back(p);
        }
    }
}

LineProcess::RerouteResult LineProcess::Reroute(DrawingLine& drawingLine, const BoardCell& targetCell,
                                                const LevelCell& reference) {
    Line& line = drawingLine.line;
    const int index = FindNearestPointWithCellInLine(line, targetCell.levelCell());
    if (index < 0) return RerouteResult::Stopped;
    // This cut stays even when the method stops further down, so Stopped does not mean that the
    // stroke is unchanged.
    RemoveRedundantPointInLine(line, index);
    const LevelCell* c1 = CellAt(line.back());
    if (!c1) return RerouteResult::Stopped;
    const std::vector<const LevelCell*> path = suggestPathBetween2Cell(*c1, targetCell.levelCell());
    // The whole path is checked before anything is added, so one that leads through the reference
    // cell adds no part of itself.
    for (const LevelCell* c : path)
        if (c->id == reference.id) return RerouteResult::Stopped;
    for (const LevelCell* c : path) {
        // The stroke already ends at c1, and adding it again would double that position. An empty
        // path adds nothing and still returns Done.
        if (c->id == c1->id) continue;
        line.push_back(GetCellPositionByCellId(c->id));
    }
    return RerouteResult::Done;
}

}  // namespace GameComponents
