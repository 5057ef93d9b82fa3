#pragma once
// ListenAndLoadTheme: loads the stored dot theme into the colour source when enabled and whenever
// the stored choice changes, then flips needRefreshThemeInBoard so every board view redraws.

#include "board_view/color_store.h"
#include "board_view/dot_select_theme_store.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/component.h"

namespace GameComponents {

class ListenAndLoadTheme : public Packs::Component {
  public:
    struct Deps {
        Packs::SavedDataBoolObject& needRefreshThemeInBoard;
        const DotSelectThemeStore& dotSelectThemeStore;
        Packs::SavedDataStringObject& CurrentDotsThemeStore;
        ColorStore& colorStore;
        Packs::SavedDataBoolObject& IsCircleDotThemeDefault;
    };
    explicit ListenAndLoadTheme(const Deps& deps)
        : needRefreshThemeInBoard(&deps.needRefreshThemeInBoard),
          dotSelectThemeStore(&deps.dotSelectThemeStore),
          CurrentDotsThemeStore(&deps.CurrentDotsThemeStore),
          colorStore(&deps.colorStore),
          IsCircleDotThemeDefault(&deps.IsCircleDotThemeDefault) {}

    // Applies the stored theme now.
    void LoadTheme();
    // Round-dot themes are every kind but the picture ones.
    static bool IsCircleDotKind(DotThemeType kind);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription themeSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::SavedDataBoolObject* needRefreshThemeInBoard;
    const DotSelectThemeStore* dotSelectThemeStore;
    Packs::SavedDataStringObject* CurrentDotsThemeStore;
    ColorStore* colorStore;
    Packs::SavedDataBoolObject* IsCircleDotThemeDefault;
};

}  // namespace GameComponents
