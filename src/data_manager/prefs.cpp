/*
 * Keeps int, float and string preferences in one file-backed storage, binary or JSON as chosen at
 * construction. Reads look straight into the storage's dictionary, and deletions mark the change
 * themselves so that a later Save writes it.
 */
#include "data_manager/prefs.h"

#include "data_manager/binary_data_storage.h"
#include "data_manager/json_data_storage.h"

namespace Packs {

Prefs::Prefs(std::string folder, std::string fileName, Backend backend) {
    if (backend == Backend::Binary) {
        storage_ = std::make_unique<BinaryDataStorage>(std::move(folder), std::move(fileName));
    } else {
        storage_ = std::make_unique<JsonDataStorage>(std::move(folder), std::move(fileName));
    }
}

// A value stored as another kind counts as absent: after SetFloat("x", 2.0f), GetInt("x", 7)
// returns 7.
template <typename T>
T Prefs::Get(const std::string& key, T defaultValue) {
    const DataValue* v = storage_->CurrentData().Find(key);
    if (!v) return defaultValue;
    if (const T* got = std::get_if<T>(v)) return *got;
    return defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Get<std::int32_t>(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) {
    storage_->SetData(key, std::int32_t{value});
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void Prefs::SetFloat(const std::string& key, float value) {
    storage_->SetData(key, value);
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    storage_->SetData(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return storage_->HasKey(key);
}

void Prefs::DeleteKey(const std::string& key) {
    // Deleting an absent key must not mark a change, or the next Save would write for nothing.
    if (!storage_->HasKey(key)) return;
    storage_->DeleteData(key);
    storage_->MarkChanged();
}

void Prefs::DeleteAll() {
    // The keys are copied first because DeleteData changes the entries being walked.
    std::vector<std::string> keys;
    for (const auto& entry : storage_->CurrentData().Entries()) keys.push_back(entry.first);
    for (const auto& key : keys) storage_->DeleteData(key);
    // Marked even when there was nothing to delete, unlike in DeleteKey.
    storage_->MarkChanged();
}

void Prefs::Save() {
    storage_->SaveData(false);
}

}  // namespace Packs
