#pragma once
// Prefs: the stored preferences, int, float and string values by key, in a file of their own
// with the same file safety as the storages (written whole through a temporary file; an
// unreadable file is moved aside). Unlike a storage, reading an absent key stores nothing.
// Save writes when something changed; the save-on-pause manager flushes Storage() with the rest.

#include <memory>
#include <string>
#include <vector>

#include "data_manager/abstract_data_storage.h"

namespace Packs {

class Prefs {
  public:
    enum class Backend { Binary, Json };

    Prefs(std::string folder, std::string fileName, Backend backend = Backend::Json);

    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save();

    std::string FilePath() const { return storage_->FilePath(); }
    // The storage behind the preferences, for the save-on-pause manager's list and the saver.
    AbstractDataStorage& Storage() { return *storage_; }

  private:
    template <typename T>
    T Get(const std::string& key, T defaultValue);

    std::unique_ptr<AbstractDataStorage> storage_;
};

}  // namespace Packs
