#pragma once
// MemoryPrefs: preferences kept in memory only (tests, and runs without a data folder). A value
// set as one kind reads as that kind; reading it as another kind gives the default.

#include <map>
#include <string>
#include <variant>

#include "engine/i_prefs.h"

namespace Packs {

class MemoryPrefs : public IPrefs {
  public:
    int GetInt(const std::string& key, int defaultValue = 0) override { return Get<int>(key, defaultValue); }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override {
        return Get<float>(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override {
        return Get<std::string>(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    void Save() override { ++saves_; }
    int SaveCount() const { return saves_; }

  private:
    template <typename T>
    T Get(const std::string& key, const T& fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
    int saves_ = 0;
};

}  // namespace Packs
