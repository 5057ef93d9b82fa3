/*
 * Binds each persisted board view value to the same storage, with the key that the settings give
 * for its name and a default of its own.
 */
#include "board_view/board_view_values.h"

namespace GameComponents {

// The strings are names handed to KeyOf, not free labels, and isHexaPlaying asks for
// isHexaLevelPlaying. IndexNeonBorderDot starts at -1, unlike the two other indices, which start
// at 0. The default canvas of 1080 x 1920 with no safe area has a ratio of 1.78, for which
// CameraFit::Target returns 1.08.
BoardViewValues::BoardViewValues(Packs::IDataStorage* storage, const BoardViewConfig& config)
    : isHexaPlaying(storage, config.KeyOf("isHexaLevelPlaying"), false),
      isEnableBorderLine(storage, config.KeyOf("isEnableBorderLine"), false),
      isEnableBorderDot(storage, config.KeyOf("isEnableBorderDot"), false),
      isEnableLetter(storage, config.KeyOf("isEnableLetter"), false),
      isEnableNumber(storage, config.KeyOf("isEnableNumber"), false),
      IndexNeonBorderDot(storage, config.KeyOf("IndexNeonBorderDot"), -1),
      CurrentDotsThemeStore(storage, config.KeyOf("CurrentDotsThemeStore"), "NoneBorder0"),
      needRefreshThemeInBoard(storage, config.KeyOf("needRefreshThemeInBoard"), false),
      IsCircleDotThemeDefault(storage, config.KeyOf("IsCircleDotThemeDefault"), true),
      currentBorderColorCellIndex(storage, config.KeyOf("currentBorderColorCellIndex"), 0),
      currentBackgroundThemeIndex(storage, config.KeyOf("currentBackgroundThemeIndex"), 0),
      worldPointTopOfBoard(storage, config.KeyOf("worldPointTopOfBoard"), {}),
      screenPointTopOfBoardLevel(storage, config.KeyOf("screenPointTopOfBoardLevel"), {}),
      sizeUICanvas(storage, config.KeyOf("sizeUICanvas"), Packs::SerializedVector2(1080.0f, 1920.0f)),
      heightViewTopSafeArea(storage, config.KeyOf("heightViewTopSafeArea"), 0.0f),
      ratioRowColOfLevelBoard(storage, config.KeyOf("ratioRowColOfLevelBoard"), 0.0f) {}

}  // namespace GameComponents
