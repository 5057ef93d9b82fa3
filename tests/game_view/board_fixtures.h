/*
 * Turns rows of characters into a LevelData and implements the board's view interfaces in memory,
 * so that a test can read back what was shown, filled, marked or started. The background and the
 * dots find things by position through Near, not by cell id, and Centre gives a test the position
 * that belongs to a cell id. ShowBoardBg also writes outside its own object: it rebuilds the
 * session's cell list, so it has to run before code that looks cells up there. Nothing here runs
 * on time: line auto-fills are just logged, and the guide ends when the test tells it to.
 */
#pragma once
// Levels from pictures and recording board views for the board controller tests.
//
// A level picture is one string per row of cells: an upper-case letter is a dot of its colour (the
// first of a colour is the start dot, the second the end dot), a lower-case letter a cell of that
// colour's solution, '.' a cell of no colour, '#' a locked cell. Colour index = letter - 'a'.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/board_position.h"
#include "game_view/game_view_instance.h"
#include "game_view/i_auto_guide_view.h"
#include "game_view/i_board_bg_view.h"
#include "game_view/i_color_index_dot_pooler.h"
#include "game_view/i_finger_view.h"
#include "game_view/i_game_view_camera.h"
#include "game_view/i_hint_tick_view.h"
#include "game_view/i_line_fill_view.h"
#include "game_view/i_win_effect_view.h"
#include "level_data/level_data.h"

namespace GameViewTests {

using GameComponents::CellTypeMap;
using GameComponents::LevelCell;
using GameComponents::LevelData;
using Packs::Vector2;

// The first row sets the column count, so the other rows must be at least as long; no rows give a
// level of 0 by 0 without cells. For example {"Aa", ".A"} gives four cells: colour 0 with dot 1,
// colour 0 without a dot, no colour, and colour 0 with dot 2.
inline LevelData PictureLevel(const std::vector<std::string>& rows, CellTypeMap kind = CellTypeMap::Square,
                              std::string id = "pic", int packId = 3) {
    LevelData level;
    level.id = std::move(id);
    level.packId = packId;
    level.row = static_cast<int>(rows.size());
    level.col = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    std::set<int> started;
    std::set<int> colors;
    for (int r = 0; r < level.row; ++r) {
        for (int c = 0; c < level.col; ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            LevelCell cell;
            // Ids run row by row from 0: with 3 columns, row 1 and column 2 give id 5. Tests can
            // therefore work out a cell id from the picture.
            cell.SetGridPosition(r * level.col + c, level.row, level.col);
            cell.cellType = static_cast<int>(kind);
            if (ch == '#') {
                cell.isLocked = true;
                cell.idColor0 = -1;
            } else if (ch == '.') {
                cell.idColor0 = -1;
            } else if (ch >= 'A' && ch <= 'Z') {
                const int color = ch - 'A';
                cell.idColor0 = color;
                // insert().second is true only when the colour was not yet in the set, so reading
                // order decides which dot is the start. Any further dot of the same colour would
                // also get 2.
                cell.activeDot = started.insert(color).second ? 1 : 2;
                colors.insert(color);
            } else {
                cell.idColor0 = ch - 'a';
            }
            level.cells.push_back(cell);
        }
    }
    // The set yields the colours in ascending order without duplicates, whatever their order in
    // the picture. Only dots add to it, so a colour drawn in lower case alone is not listed as a
    // line colour.
    level.idLineColors.assign(colors.begin(), colors.end());
    level.ReNormalize();
    return level;
}

// The id must exist in the level, because the result of FindCell is dereferenced without a check.
inline Vector2 Centre(const LevelData& level, int cellId) {
    const LevelCell& cell = *level.FindCell(cellId);
    return cell.cellTypeMap() == CellTypeMap::Hexa ? Packs::HexCellCentre(cell.colIndex, cell.rowIndex)
                                                   : Packs::SquareCellCentre(cell.colIndex, cell.rowIndex);
}

// Positions are floats, so they are matched within a tolerance instead of with ==. The limit
// itself is excluded: points 0.05 apart match, points 0.1 or more apart do not.
inline bool Near(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b) < 0.1f;
}

// Screen and board coordinates are the same here, so a test can pass a board position wherever a
// screen position is expected.
class FakeCamera : public GameComponents::IGameViewCamera {
  public:
    void Setup(Vector2 c, Vector2 size, bool hexa) override {
        center = c;
        boardSize = size;
        isHexa = hexa;
        ++setups;
    }
    float orthographicCam() const override { return 6.5f; }
    Vector2 ScreenToBoard(Vector2 p) const override { return p; }
    Vector2 BoardToScreen(Vector2 p) const override { return p; }
    Vector2 center, boardSize;
    bool isHexa = false;
    int setups = 0;
};

// Fills the session's cell list like the real board view and keeps the fill colour of each cell.
class FakeBoardBgView : public GameComponents::IBoardBgView {
  public:
    // The view keeps a reference, so the session must outlive it.
    explicit FakeBoardBgView(GameComponents::GameViewInstance& s) : session(s) {}
    Vector2 BoardCenter() const override { return {1.5f, -1.5f}; }
    Vector2 InitializedBoardSize() const override { return size; }
    Vector2 BoardWorldSize() const override { return size; }
    void ShowBoardBg(const LevelData& level) override {
        ++shows;
        // Fills and cells of the previous level are dropped first; otherwise a second level would
        // be added to the cells of the first.
        fills.clear();
        session.listCellLevelGen().Clear();
        size = {static_cast<float>(level.col), static_cast<float>(level.row)};
        for (const LevelCell& cell : level.cells) {
            // Locked cells never enter the session's list, so a lookup there finds no cell at
            // their position.
            if (cell.isLocked) continue;
            session.listCellLevelGen().Add(
                cell, GameComponents::BoardCellList::CellCentre(level.cellTypeMap(), cell));
        }
    }
    void ClearBg() override { ++clears; }
    // Makes the fills of one colour match its line. Fills of that colour off the line go first,
    // then the line's cells are filled: with fills at P, Q and R and a new line P, Q, the fill at
    // R disappears. An empty line clears the whole colour. Fills of other colours stay unless the
    // line runs over them.
    void setActiveBackgroundCells(const std::vector<Vector2>& line, int colorIndex) override {
        for (auto it = fills.begin(); it != fills.end();) {
            const bool onLine =
                std::any_of(line.begin(), line.end(), [&](Vector2 p) { return Near(p, it->first); });
            it = (it->second == colorIndex && !onLine) ? fills.erase(it) : std::next(it);
        }
        for (Vector2 p : line) {
            if (line.size() > 1) {
                Set(p, colorIndex);
            } else {
                // A line of a single point is not drawn as a fill, and whatever fill lies at that
                // point is removed, even one of another colour.
                Unset(p);
            }
        }
    }
    void setActiveBackgroundCellByPos(Vector2 p, int colorIndex) override { Set(p, colorIndex); }
    void setInActiveCellByColorIndex(int colorIndex) override {
        for (auto it = fills.begin(); it != fills.end();)
            it = it->second == colorIndex ? fills.erase(it) : std::next(it);
    }
    void setInActiveAllBackgroundCells() override { fills.clear(); }

    // Colour of the fill at the position, -1 when none.
    int FillAt(Vector2 p) const {
        for (const auto& [q, c] : fills)
            if (Near(p, q)) return c;
        return -1;
    }
    std::size_t FillCount() const { return fills.size(); }

    GameComponents::GameViewInstance& session;
    Vector2 size;
    int shows = 0;
    int clears = 0;

  private:
    void Unset(Vector2 p) {
        fills.erase(
            std::remove_if(fills.begin(), fills.end(), [&](const auto& f) { return Near(f.first, p); }),
            fills.end());
    }
    // Removing first keeps at most one fill per position, so the newest colour replaces the old
    // one and FillCount counts cells, not calls.
    void Set(Vector2 p, int c) {
        Unset(p);
        fills.emplace_back(p, c);
    }
    std::vector<std::pair<Vector2, int>> fills;
};

struct FakeDot : GameComponents::IColorIndexView {
    int colorIndex = -1;
    Vector2 position;
    bool active = false;
    bool isDefault = true;
    int vibrates = 0, connected = 0, connectedHexa = 0;
    bool letterHidden = false;
    int ColorIndex() const override { return colorIndex; }
    Vector2 LocalPosition() const override { return position; }
    bool IsDefaultColorIndexView() const override { return isDefault; }
    void Vibrate() override { ++vibrates; }
    void Connected() override { ++connected; }
    void ConnectedHexa() override { ++connectedHexa; }
    void ForceHideLetter(bool force) override { letterHidden = force; }
};

// A dot layer that reuses its dot objects like a pool (a hidden dot keeps its letter state).
class FakeDotPooler : public GameComponents::IColorIndexDotPooler {
  public:
    explicit FakeDotPooler(bool defaultViews = true) : isDefault(defaultViews) {}
    void ShowDot(int colorIndex, Vector2 p) override {
        FakeDot* dot = nullptr;
        // The first hidden dot is taken again before a new one is made, so a test can see state
        // left over from earlier use.
        for (auto& d : dots)
            if (!d->active) {
                dot = d.get();
                break;
            }
        if (!dot) {
            // Dots live behind unique_ptr, so pointers handed out by GetCell or Active stay valid
            // when the vector grows.
            dots.push_back(std::make_unique<FakeDot>());
            dot = dots.back().get();
        }
        dot->colorIndex = colorIndex;
        dot->position = p;
        dot->active = true;
        // The counters restart with each showing, while letterHidden is left as it was.
        dot->vibrates = dot->connected = dot->connectedHexa = 0;
        dot->isDefault = isDefault;
    }
    void HideDot(Vector2 p, int colorIndex) override {
        for (auto& d : dots)
            if (d->active && d->colorIndex == colorIndex && Near(d->position, p)) d->active = false;
    }
    // Looks at the first active dot of the colour in pool order and then returns, whether it hid
    // that dot or not. One call hides at most one dot, and an empty line hides that first dot.
    void HideDot(int colorIndex, const std::vector<Vector2>& line) override {
        for (auto& d : dots) {
            if (!d->active || d->colorIndex != colorIndex) continue;
            if (std::none_of(line.begin(), line.end(), [&](Vector2 p) { return Near(p, d->position); }))
                d->active = false;
            return;
        }
    }
    void HideAll() override {
        for (auto& d : dots) d->active = false;
    }
    GameComponents::IColorIndexView* GetCell(Vector2 p, int colorIndex) override {
        for (auto& d : dots)
            if (d->active && d->colorIndex == colorIndex && Near(d->position, p)) return d.get();
        return nullptr;
    }
    std::vector<GameComponents::IColorIndexView*> GetCells(int colorIndex) override {
        std::vector<GameComponents::IColorIndexView*> out;
        for (auto& d : dots)
            if (d->active && d->colorIndex == colorIndex) out.push_back(d.get());
        return out;
    }
    std::vector<GameComponents::IColorIndexView*> GetCells() override {
        std::vector<GameComponents::IColorIndexView*> out;
        for (auto& d : dots)
            if (d->active) out.push_back(d.get());
        return out;
    }
    std::vector<FakeDot*> Active() const {
        std::vector<FakeDot*> out;
        for (auto& d : dots)
            if (d->active) out.push_back(d.get());
        return out;
    }
    // The cast holds because the pool stores nothing but FakeDot objects; a null result stays
    // null.
    FakeDot* At(Vector2 p, int colorIndex) { return static_cast<FakeDot*>(GetCell(p, colorIndex)); }

    bool isDefault;
    std::vector<std::unique_ptr<FakeDot>> dots;
};

class FakeLineFillView : public GameComponents::ILineFillView {
  public:
    void UpdateView(const GameComponents::LineMap& l) override {
        lines = l;
        ++updates;
    }
    // The recorded auto-fills are kept, so they can still be checked after the lines are hidden.
    void HideAll() override {
        lines.Clear();
        ++hides;
    }
    void autoFillLine(int colorIndex, Vector2 end) override { autoFills.emplace_back(colorIndex, end); }
    void StopAllAutoFillLineCoroutine() override { ++stops; }
    GameComponents::LineMap lines;
    std::vector<std::pair<int, Vector2>> autoFills;
    int updates = 0, hides = 0, stops = 0;
};

class FakeHintTickView : public GameComponents::IHintTickView {
  public:
    // Marks are not merged, so two calls for the same position count as two in CountShown.
    void GenerateDot(Vector2 p, int colorIndex) override { marks.emplace_back(p, colorIndex); }
    void HideByColorIndex(int colorIndex) override {
        marks.erase(
            std::remove_if(marks.begin(), marks.end(), [&](const auto& m) { return m.second == colorIndex; }),
            marks.end());
    }
    void HideByColorIndexList(const std::vector<int>& colors) override {
        for (int c : colors) HideByColorIndex(c);
    }
    void HideAll() override { marks.clear(); }
    int CountShown() const override { return static_cast<int>(marks.size()); }
    std::vector<std::pair<Vector2, int>> marks;
};

// Holds the completion action until Finish().
class FakeGuide : public GameComponents::IAutoGuideView {
  public:
    void Setup(CellTypeMap kind) override { setupKind = kind; }
    // A second call before Finish replaces the waiting action, and the first one is then never
    // run.
    void AutoComplete(Vector2 s, Vector2 e, std::function<void()> done) override {
        start = s;
        end = e;
        pending = std::move(done);
        ++starts;
    }
    void Finish() {
        // The action is taken out and pending is cleared before the call, so an action that starts
        // another AutoComplete can store its own follow-up without losing it. A second Finish
        // without a new start does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    CellTypeMap setupKind = CellTypeMap::Square;
    Vector2 start, end;
    std::function<void()> pending;
    int starts = 0;
};

class FakeFinger : public GameComponents::IFingerView {
  public:
    void Show(int c, Vector2 p, CellTypeMap) override {
        shown = true;
        colorIndex = c;
        position = p;
    }
    // Position and colour survive hiding, so a test must check shown before it relies on them.
    void Hide() override { shown = false; }
    void UpdatePosition(Vector2 p) override { position = p; }
    void SetFullAlpha(bool full) override { fullAlpha = full; }
    bool shown = false;
    bool fullAlpha = false;
    int colorIndex = -1;
    Vector2 position;
};

class FakeWinEffect : public GameComponents::IWinEffectView {
  public:
    void Setup(Packs::Vector3 p, bool hexa, float size) override {
        position = p;
        isHexa = hexa;
        orthographicSize = size;
    }
    void ShowEffectPerfect() override { shown = "perfect"; }
    void ShowEffectWinNormal() override { shown = "normal"; }
    // The empty string is also the initial value, so it means no effect is showing, whether none
    // was started or it was ended.
    void Deactivate() override { shown = ""; }
    Packs::Vector3 position;
    bool isHexa = false;
    float orthographicSize = 0;
    std::string shown;
};

}  // namespace GameViewTests
