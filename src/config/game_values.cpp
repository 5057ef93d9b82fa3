/*
 * Holds the table of names and kinds for the shared game values and the matching construction of
 * the group. A new value needs a member in the header, a row in Required and an argument in From.
 */
#include "config/game_values.h"

namespace GameComponents {

const ValueTable& GameValues::Required() {
    // Each kind must agree with the accessor From uses for that name, such as "string" with
    // rows.String for bestMoveStr.
    static const ValueTable rows = {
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
    return rows;
}

GameValues GameValues::From(const ValueRows& rows) {
    // Arguments follow the header's member order; neighbours of one kind, such as winCount and
    // winCountPerfect, could be swapped without a compile error.
    return GameValues{rows.Int("hintCount"),
                      rows.Int("currentMoveDrawLine"),
                      rows.Int("winCount"),
                      rows.Int("winCountPerfect"),
                      rows.Bool("canUndo"),
                      rows.String("bestMoveStr"),
                      rows.Int("countCompletePacks"),
                      rows.Int("postScoreRank"),
                      rows.String("stepEarnPostScore"),
                      rows.Bool("passedTutorial")};
}

std::unique_ptr<GameValues> GameValues::Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing) {
    return BindValueGroup<GameValues>(values, missing);
}

}  // namespace GameComponents
