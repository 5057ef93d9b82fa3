/*
 * Keeps a copy of the last line map and shows it through pooled views, which are found again by
 * colour index because a redraw may reassign them. autoFillLine stores one running completion per
 * colour, and Update moves its end point from the line's last point to the target. An entry in the
 * dictionary is what makes a completion run; erasing it is what ends it.
 */
#include "board_view/line_fill_view.h"

#include <algorithm>

namespace GameComponents {

using Packs::Vector2;

namespace {
float SmoothStep(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    // Starts and ends with zero slope: 0.25 gives 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
    return s * s * (3.0f - 2.0f * s);
}
}  // namespace

void LineFillView::OnEnable() {
    if (!needRefreshThemeInBoard) return;
    // The value is ignored because the setting is flipped as a signal; either state means the
    // theme changed.
    themeSubscription_ = needRefreshThemeInBoard->OnDataChanged.Scoped([this](bool) { RefreshTheme(); });
}

void LineFillView::OnDisable() {
    themeSubscription_.Reset();
}

void LineFillView::UpdateView(const LineMap& lines) {
    lineData_ = lines;
    // Must come before drawing: the pool hands out only inactive items, so views left active would
    // not be reused and their old lines would stay visible.
    HideAllLines();
    for (const auto& entry : lineData_) {
        const int index = entry.colorIndex;
        DrawLine(index, colorStore->GetColor(index), colorStore->GetColorBorder(index), entry.line);
    }
}

void LineFillView::HideAllLines() {
    colorLineViewTemplate.InActiveAll();
}

ColorLineView* LineFillView::DrawLine(int idColor, Packs::Color colorLine, Packs::Color colorBorder,
                                      const std::vector<Vector2>& points) {
    // The item arrives inactive and counts as free until Setup has activated it.
    ColorLineView* view = colorLineViewTemplate.GetObj(GetNode());
    if (!view) return nullptr;
    view->Setup(idColor, colorLine, colorBorder, points, HexaOn(), BorderOn());
    return view;
}

void LineFillView::autoFillLine(int colorIndex, Vector2 posNeedFill) {
    const Line* line = lineData_.Find(colorIndex);
    if (!line) return;
    ColorLineView* view = nullptr;
    for (ColorLineView* candidate : colorLineViewTemplate.ListActive()) {
        if (candidate->IdColor() == colorIndex) {
            view = candidate;
            break;
        }
    }
    if (!view) return;
    // A second request for the same colour replaces the first and starts again from zero elapsed
    // time.
    StopAutoFillLineCoroutine(colorIndex, false);
    AutoFill fill;
    fill.view = view;
    // With no points yet the start equals the target, so the end does not move.
    fill.start = line->empty() ? posNeedFill : line->back();
    fill.target = posNeedFill;
    // A reference to the stored entry, not to the local copy, because DrawAutoFill may replace its
    // view.
    AutoFill& running = autoFillLineCoroutinesDict[colorIndex] = fill;
    DrawAutoFill(colorIndex, running, running.start);  // the first step runs at once
}

void LineFillView::DrawAutoFill(int colorIndex, AutoFill& fill, Vector2 end) {
    // A redraw in the meantime hands the line objects out again, possibly in another order: keep
    // drawing on the object that now shows this colour, never on one that shows another colour.
    if (!fill.view->GetNode().ActiveSelf() || fill.view->IdColor() != colorIndex) {
        fill.view = nullptr;
        for (ColorLineView* candidate : colorLineViewTemplate.ListActive()) {
            if (candidate->IdColor() == colorIndex) {
                fill.view = candidate;
                break;
            }
        }
    }
    // Without a view this step is skipped, but the entry stays and its time runs on, so a later
    // step can pick up a view again.
    if (!fill.view) return;
    std::vector<Vector2> points;
    // The moving end is added to a copy, which leaves the stored line unchanged and lets a map
    // updated in mid-slide take effect on the next step.
    if (const Line* line = lineData_.Find(colorIndex)) points = *line;
    points.push_back(end);
    const Packs::Color color = colorStore->GetColor(colorIndex);
    const Packs::Color border = colorStore->GetColorBorder(colorIndex);
    fill.view->Setup(colorIndex, color, border, points, HexaOn(), BorderOn());
}

void LineFillView::Update(float deltaTime) {
    if (autoFillLineCoroutinesDict.empty()) return;
    const float total = timeAutoCompleteLine;
    // Finished colours are collected and erased after the loop, since erasing the current entry
    // would invalidate the loop's iterator.
    std::vector<int> done;
    for (auto& [colorIndex, fill] : autoFillLineCoroutinesDict) {
        // Capped so that the last step draws exactly the target: with a total of 1, 0.95 + 0.1
        // becomes 1.
        fill.elapsed = std::min(fill.elapsed + deltaTime, total);
        if (fill.elapsed >= total) {
            DrawAutoFill(colorIndex, fill, fill.target);
            done.push_back(colorIndex);
            continue;
        }
        const float s = SmoothStep(total > 0.0f ? fill.elapsed / total : 1.0f);
        DrawAutoFill(colorIndex, fill, fill.start + (fill.target - fill.start) * s);
    }
    for (int colorIndex : done) StopAutoFillLineCoroutine(colorIndex, true);
}

void LineFillView::StopAutoFillLineCoroutine(int colorIndex, bool) {
    // Nothing is redrawn here, so the line keeps the shape of its last step.
    autoFillLineCoroutinesDict.erase(colorIndex);
}

void LineFillView::StopAllAutoFillLineCoroutine() {
    autoFillLineCoroutinesDict.clear();
}

void LineFillView::RefreshTheme() {
    for (ColorLineView* view : colorLineViewTemplate.ListActive()) {
        const int index = view->IdColor();
        view->RefreshTheme(colorStore->GetColor(index), colorStore->GetColorBorder(index), BorderOn());
    }
}

}  // namespace GameComponents
