#pragma once
// SceneData: the values set in the scene, read from the JSON files under assets/config/. Look-ups
// take a dotted path ("camera.paddingHorizontal") and a fallback; a missing or mistyped value logs
// a warning naming the path and file, and gives the fallback, so a damaged file never stops the game.

#include <string>

#include <nlohmann/json.hpp>

#include "core/color.h"

namespace GameComponents {

class SceneData {
  public:
    SceneData() = default;
    SceneData(std::string name, nlohmann::json root) : name_(std::move(name)), root_(std::move(root)) {}

    // Reads a file; an unreadable or malformed file logs an error and gives empty scene data.
    static SceneData Load(const std::string& path);
    // Parses a file's text; malformed text logs an error and gives empty scene data named `name`.
    static SceneData FromText(const std::string& text, const std::string& name);

    const std::string& Name() const { return name_; }
    const nlohmann::json& Root() const { return root_; }
    // The node at the path, or nullptr.
    const nlohmann::json* Find(const std::string& path) const;

    float Float(const std::string& path, float fallback) const;
    int Int(const std::string& path, int fallback) const;
    bool Bool(const std::string& path, bool fallback) const;
    std::string String(const std::string& path, const std::string& fallback) const;
    // "#RRGGBB" or "#RRGGBBAA".
    Packs::Color ColorAt(const std::string& path, Packs::Color fallback) const;

    static bool ParseColor(const std::string& text, Packs::Color& out);

  private:
    void Missing(const std::string& path) const;
    std::string name_;
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace GameComponents
