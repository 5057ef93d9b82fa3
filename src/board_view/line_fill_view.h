#pragma once
// LineFillView: the board's line layer. It draws every line of the engine's line map as a pooled
// ColorLineView (all of them again on every change), animates the automatic completion of a line
// (its last piece sliding into the target dot) and redraws the lines when the theme changes.

#include <map>
#include <vector>

#include "board_view/color_line_view.h"
#include "board_view/color_store.h"
#include "board_view/node_pool.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "game_view/i_line_fill_view.h"

namespace GameComponents {

class LineFillView : public Packs::Component, public ILineFillView {
  public:
    struct Deps {
        const ColorStore& colorStore;
        Packs::SavedDataBoolObject& isHexaPlaying;
        Packs::SavedDataBoolObject& isEnableBorderLineDraw;
        Packs::SavedDataBoolObject* needRefreshThemeInBoard = nullptr;  // optional
    };
    explicit LineFillView(const Deps& deps)
        : colorStore(&deps.colorStore),
          isHexaPlaying(&deps.isHexaPlaying),
          isEnableBorderLineDraw(&deps.isEnableBorderLineDraw),
          needRefreshThemeInBoard(deps.needRefreshThemeInBoard) {}

    // Scene values.
    NodePool<ColorLineView> colorLineViewTemplate;
    float timeAutoCompleteLine = 1.0f;

    // ILineFillView
    void UpdateView(const LineMap& lines) override;
    void HideAll() override { HideAllLines(); }
    void autoFillLine(int colorIndex, Packs::Vector2 posNeedFill) override;
    void StopAllAutoFillLineCoroutine() override;

    void HideAllLines();
    ColorLineView* DrawLine(int idColor, Packs::Color colorLine, Packs::Color colorBorder,
                            const std::vector<Packs::Vector2>& points);
    // Forgets a colour's running completion, stopping it first unless it is done.
    void StopAutoFillLineCoroutine(int colorIndex, bool isCoroutineDone);
    void RefreshTheme();

    const LineMap& lineData() const { return lineData_; }
    bool IsAutoFilling(int colorIndex) const { return autoFillLineCoroutinesDict.count(colorIndex) != 0; }
    std::vector<ColorLineView*> ActiveLines() const { return colorLineViewTemplate.ListActive(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    struct AutoFill {
        ColorLineView* view = nullptr;
        Packs::Vector2 start;
        Packs::Vector2 target;
        float elapsed = 0.0f;
    };
    void DrawAutoFill(int colorIndex, AutoFill& fill, Packs::Vector2 end);
    bool BorderOn() const { return isEnableBorderLineDraw->Value(); }
    bool HexaOn() const { return isHexaPlaying->Value(); }

    LineMap lineData_;
    std::map<int, AutoFill> autoFillLineCoroutinesDict;
    Packs::Subscription themeSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    const ColorStore* colorStore;
    Packs::SavedDataBoolObject* isHexaPlaying;
    Packs::SavedDataBoolObject* isEnableBorderLineDraw;
    Packs::SavedDataBoolObject* needRefreshThemeInBoard;  // optional
};

}  // namespace GameComponents
