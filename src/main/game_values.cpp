/*
 * Binds the game's persisted values by name into one GameValues, so that its users need no lookups
 * by string. Required lists each name with its kind, and Bind looks up the same names and reports
 * those it cannot find. The two lists are written separately, so a value added to one must be
 * added to the other.
 */
#include "main/game_values.h"

namespace GameComponents {

const std::vector<std::pair<std::string, std::string>>& GameValues::Required() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"hintCount", "int"},
        {"currentMoveDrawLine", "int"},
        {"winCount", "int"},
        {"winCountPerfect", "int"},
        {"canUndo", "bool"},
        {"bestMoveStr", "string"},
        {"countCompletePacks", "int"},
        {"postScoreRank", "int"},
        {"stepEarnPostScore", "string"},
        {"passedTutorial", "bool"},
    };
    return names;
}

std::unique_ptr<GameValues> GameValues::Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing) {
    // The list may already hold names from other groups, so success means it did not grow here.
    // With 2 entries on entry, one value lacking makes 3 and Bind returns nullptr.
    const std::size_t before = missing.size();
    // Hands a null pointer on instead of stopping, so one call reports every lacking value, for
    // example "hintCount (int)".
    auto need = [&](auto* object, const char* name, const char* kind) {
        if (!object) missing.push_back(std::string(name) + " (" + kind + ")");
        return object;
    };
    auto* hintCount = need(values.Find<Packs::SavedDataIntObject>("hintCount"), "hintCount", "int");
    auto* moves =
        need(values.Find<Packs::SavedDataIntObject>("currentMoveDrawLine"), "currentMoveDrawLine", "int");
    auto* winCount = need(values.Find<Packs::SavedDataIntObject>("winCount"), "winCount", "int");
    auto* winCountPerfect =
        need(values.Find<Packs::SavedDataIntObject>("winCountPerfect"), "winCountPerfect", "int");
    auto* canUndo = need(values.Find<Packs::SavedDataBoolObject>("canUndo"), "canUndo", "bool");
    auto* bestMoveStr =
        need(values.Find<Packs::SavedDataStringObject>("bestMoveStr"), "bestMoveStr", "string");
    auto* complete =
        need(values.Find<Packs::SavedDataIntObject>("countCompletePacks"), "countCompletePacks", "int");
    auto* rank = need(values.Find<Packs::SavedDataIntObject>("postScoreRank"), "postScoreRank", "int");
    auto* steps =
        need(values.Find<Packs::SavedDataStringObject>("stepEarnPostScore"), "stepEarnPostScore", "string");
    auto* tutorial =
        need(values.Find<Packs::SavedDataBoolObject>("passedTutorial"), "passedTutorial", "bool");
    if (missing.size() != before) return nullptr;
    // Every pointer is non-null past the check above. The arguments go by position, and swapping
    // two of the same type would still compile.
    return std::unique_ptr<GameValues>(new GameValues{*hintCount, *moves, *winCount, *winCountPerfect,
                                                      *canUndo, *bestMoveStr, *complete, *rank, *steps,
                                                      *tutorial});
}

}  // namespace GameComponents
