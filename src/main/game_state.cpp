// The state GameRoot writes at exit: scene, screens, mode, level and the kept values.
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "main/game_parts.h"
#include "main/game_root.h"
#include "ui_kit/keyboard_focus.h"
#include "ui_kit/type_name.h"

namespace GameComponents {

namespace {

const char* PlayModeName(Packs::PlayMode mode) {
    switch (mode) {
        case Packs::PlayMode::FreePlay:
            return "FreePlay";
        case Packs::PlayMode::DailyPuzzle:
            return "DailyPuzzle";
        case Packs::PlayMode::WeeklyPuzzle:
            return "WeeklyPuzzle";
        case Packs::PlayMode::TimeTrial:
            return "TimeTrial";
        case Packs::PlayMode::None:
            return "None";
        case Packs::PlayMode::Endless:
            return "Endless";
    }
    // Reached only when the mode holds a value outside the cases above. The switch has no default,
    // so an enumerator added to PlayMode reads as "None" in the state until it gets its own case.
    return "None";
}

// The class name of a screen without its namespace ("PopupInGame").
std::string ScreenName(const Packs::Popup& popup) {
    // typeid on the reference gives the screen's dynamic class, not Popup. For
    // "GameComponents::PopupInGame" rfind finds the last "::" at 14, and substr(16) leaves
    // "PopupInGame".
    std::string name = Packs::DemangledName(typeid(popup));
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

nlohmann::json GameRoot::State() const {
    nlohmann::json state = nlohmann::json::object();
    const Packs::Scene* scene = engine_.Scenes().ActiveScene();
    state["scene"] = scene ? nlohmann::json(scene->Name()) : nlohmann::json();
    nlohmann::json popups = nlohmann::json::array();
    // The focus pointer belongs to the loaded play scene, so it is followed only while one of the
    // two play scenes is active. In other scenes "popups" stays an empty array.
    if (focus_ && scene && (scene->Name() == "Game" || scene->Name() == "Tutorial")) {
        for (const Packs::Popup* popup : focus_->Stack()) popups.push_back(ScreenName(*popup));
    }
    state["popups"] = popups;
    state["mode"] = PlayModeName(session_.CurrentPlayMode());
    const LevelDataObject* pack = session_.CurrentPack();
    state["pack"] = pack ? nlohmann::json(pack->IdPackString()) : nlohmann::json();
    const LevelData* level = session_.CurrentLevel();
    state["level"] = level ? nlohmann::json(level->id) : nlohmann::json();
    state["level_code"] =
        endless_ && !endless_->LevelCode().empty() ? nlohmann::json(endless_->LevelCode()) : nlohmann::json();
    // Without bound values (see Ready()) the counters read 0, so the keys are still there.
    state["moves"] = values_ ? values_->currentMoveDrawLine.Value() : 0;
    state["won"] = session_.Instance() && session_.Instance()->IsWinningCurrentLevel();
    state["hints"] = values_ ? values_->hintCount.Value() : 0;
    const Packs::Vector2 size = engine_.GetScreen().size;
    state["window"] = {static_cast<int>(size.x), static_cast<int>(size.y)};
    state["values"] = persisted_.ToJson();
    // Unlike the keys above, which become null or 0, these sections are left out when their object
    // was not built.
    if (leaderboard_) state["leaderboard"] = leaderboard_->State();
    if (services_) state["ads"] = services_->State();
    if (modes_) modes_->AddState(state);
    return state;
}

bool GameRoot::WriteState(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    // A failed open leaves the stream in a failed state and turns this insertion into a no-op, so
    // the one check below covers that case too.
    out << State().dump(2) << "\n";
    if (!out) {
        Packs::Log::Error("Cannot Write The State: {0}", path);
        return false;
    }
    return true;
}

}  // namespace GameComponents
