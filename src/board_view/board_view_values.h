#pragma once
// BoardViewValues: the persisted values the board views read and write (theme switches, chosen
// border colour and background, board anchors and the camera's inputs), bound to one storage under
// the keys of the board view settings. The board controller shares isHexaPlaying (its
// isHexaLevelPlaying) and IsCircleDotThemeDefault with the views: they must be these objects, so
// that the views hear every change.

#include "board_view/board_view_config.h"
#include "data_manager/i_data_storage.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_size_object.h"
#include "data_manager/saved_data_string_object.h"

namespace GameComponents {

class BoardViewValues {
  public:
    BoardViewValues(Packs::IDataStorage* storage, const BoardViewConfig& config);
    BoardViewValues(const BoardViewValues&) = delete;
    BoardViewValues& operator=(const BoardViewValues&) = delete;

    Packs::SavedDataBoolObject isHexaPlaying;
    Packs::SavedDataBoolObject isEnableBorderLine;
    Packs::SavedDataBoolObject isEnableBorderDot;
    Packs::SavedDataBoolObject isEnableLetter;
    Packs::SavedDataBoolObject isEnableNumber;
    Packs::SavedDataIntObject IndexNeonBorderDot;
    Packs::SavedDataStringObject CurrentDotsThemeStore;
    Packs::SavedDataBoolObject needRefreshThemeInBoard;
    Packs::SavedDataBoolObject IsCircleDotThemeDefault;
    Packs::SavedDataIntObject currentBorderColorCellIndex;
    Packs::SavedDataIntObject currentBackgroundThemeIndex;
    Packs::SaveDataPositionObject worldPointTopOfBoard;
    Packs::SaveDataPositionObject screenPointTopOfBoardLevel;
    Packs::SavedDataSizeObject sizeUICanvas;
    Packs::SavedDataFloatObject heightViewTopSafeArea;
    Packs::SavedDataFloatObject ratioRowColOfLevelBoard;
};

}  // namespace GameComponents
