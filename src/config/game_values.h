#pragma once
// GameValues: the persisted values the game's objects share, bound once at start-up from the
// "values" section of the scene data. Code reaches a value through its member here, never by name;
// a name the scene data does not configure (or configures with another kind) stops the start with
// the list of what is missing.

#include <memory>
#include <string>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"

namespace GameComponents {

struct GameValues {
    Packs::SavedDataIntObject& hintCount;
    Packs::SavedDataIntObject& currentMoveDrawLine;
    Packs::SavedDataIntObject& winCount;
    Packs::SavedDataIntObject& winCountPerfect;
    Packs::SavedDataBoolObject& canUndo;
    Packs::SavedDataStringObject& bestMoveStr;
    Packs::SavedDataIntObject& countCompletePacks;
    Packs::SavedDataIntObject& postScoreRank;
    Packs::SavedDataStringObject& stepEarnPostScore;
    Packs::SavedDataBoolObject& passedTutorial;

    // The names every shipped scene data must configure, with their kinds.
    static const ValueTable& Required();
    // The group over its checked rows.
    static GameValues From(const ValueRows& rows);

    // Binds every member; nullptr when a name is missing or of another kind (each is appended to
    // `missing` as "name (kind)").
    static std::unique_ptr<GameValues> Bind(const PersistedValues& values, std::vector<std::string>& missing);
};

}  // namespace GameComponents
