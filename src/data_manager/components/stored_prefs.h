#pragma once
// StoredPrefs: the engine's stored preferences kept in a file of the data folder (Prefs), for the
// platform to use in place of the in-memory ones.

#include <string>

#include "data_manager/prefs.h"
#include "engine/i_prefs.h"

namespace Packs {

class StoredPrefs : public IPrefs {
  public:
    StoredPrefs(std::string folder, std::string fileName, Prefs::Backend backend = Prefs::Backend::Json)
        : prefs_(std::move(folder), std::move(fileName), backend) {}

    int GetInt(const std::string& key, int defaultValue = 0) override {
        return prefs_.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { prefs_.SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override {
        return prefs_.GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { prefs_.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override {
        return prefs_.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        prefs_.SetString(key, value);
    }
    bool HasKey(const std::string& key) override { return prefs_.HasKey(key); }
    void DeleteKey(const std::string& key) override { prefs_.DeleteKey(key); }
    void DeleteAll() override { prefs_.DeleteAll(); }
    void Save() override { prefs_.Save(); }

    Prefs& File() { return prefs_; }
    // For the save-on-pause manager's sources and the saver.
    AbstractDataStorage& Storage() { return prefs_.Storage(); }

  private:
    Prefs prefs_;
};

}  // namespace Packs
