#pragma once
// StartupSceneValues: the values set in the start-up scene (assets/config/startup.json): the build
// indexes of the tutorial and game scenes, the configuration server's address and the app's id
// name there, and the layout of the new-app prompt (arrow marks and speed, star marks and sizes).
// A missing or mistyped value logs a warning naming it and keeps the default below.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/vector2.h"

namespace Packs {

struct StartupSceneValues {
    // Build indexes: the composition root registers the scenes in this order.
    int startupSceneBuildIndex = 0;
    int tutorialSceneBuildIndex = 1;
    int mainSceneBuildIndex = 2;

    std::string baseUrl = "http://127.0.0.1:8787/app/config?name=";
    std::string appIdName = "PIPEWORK";
    double requestTimeoutSeconds = 10;

    // The new-app prompt, in canvas units from the centre of its panel.
    Vector2 arrowPos1{0, -300};
    Vector2 arrowPos2{0, -500};
    float arrowSpeed = 0.5f;  // world units per second
    float delayTimeEachStar = 0.75f;
    std::vector<Vector2> starMarks;
    std::vector<float> starSizes;

    // Reads the file; an unreadable or malformed file logs an error and gives the defaults.
    static StartupSceneValues Load(const std::string& path);
    static StartupSceneValues FromJson(const nlohmann::json& root, const std::string& name);
};

}  // namespace Packs
