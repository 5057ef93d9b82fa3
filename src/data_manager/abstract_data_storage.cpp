/*
 * Keeps one dictionary in memory, loads it on first use and writes it back either at once
 * (SaveData) or through a copy written on another thread (TakeSnapshot, WriteSnapshot,
 * FinishSnapshot, in that order). Reads, changes and saves all reach the dictionary through
 * Current(). changeVersion_ and savedVersion_ have no lock and stay on the main thread, while
 * writtenVersion_ is guarded by writeMutex_ because both kinds of save update it.
 */
#include "data_manager/abstract_data_storage.h"

#include <unistd.h>

#include <algorithm>

#include "core/log.h"
#include "data_manager/storage_file.h"

namespace Packs {

AbstractDataStorage::AbstractDataStorage(std::string folder_, std::string fileName_)
    : folder(std::move(folder_)), fileName(std::move(fileName_)) {}

std::string AbstractDataStorage::FilePath() const {
    return StorageFile::Join(folder, fileName);
}

// The load can set protectUnreadableFile_ as a side effect, so savers call this before they test
// that flag.
DataDict& AbstractDataStorage::Current() {
    if (!currentData_) currentData_ = GetDataFromFile(FilePath());
    return *currentData_;
}

bool AbstractDataStorage::HasKey(const std::string& key) {
    return Current().Contains(key);
}

DataValue AbstractDataStorage::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
    return Current().GetDataValue(dataKey, std::move(defaultValue));
}

// Counts as a change even when the new value equals the old one.
void AbstractDataStorage::SetData(const std::string& key, DataValue data) {
    Current().SetData(key, std::move(data));
    ++changeVersion_;
}

// Leaves changeVersion_ as it is: with changed and saved both at 4, SaveData(false) after a
// removal returns early unless MarkChanged() ran first.
void AbstractDataStorage::DeleteData(const std::string& key) {
    Current().DeleteData(key);
}

void AbstractDataStorage::SaveData(bool forceSave) {
    if (!forceSave && !HasChanges()) return;
    const std::string path = FilePath();
    DataDict& data = Current();
    if (protectUnreadableFile_) {
        Log::Error("Not saving {0}: it holds unreadable data that could not be moved aside", path);
        OnSaveFailed.Raise(path);
        return;
    }
    const std::uint64_t version = changeVersion_;
    if (!WriteVersion(path, data, version)) {
        OnSaveFailed.Raise(path);
        return;
    }
    savedVersion_ = version;
    Log::Info("Saved Data:" + path);
}

// Has no version check, unlike WriteSnapshot: the live dictionary is at least as new as any
// snapshot, and a forced save must write even an unchanged version.
bool AbstractDataStorage::WriteVersion(const std::string& path, const DataDict& data, std::uint64_t version) {
    std::lock_guard<std::mutex> lock(writeMutex_);
    if (!WriteAllDataToFile(path, data)) return false;
    writtenVersion_ = std::max(writtenVersion_, version);
    return true;
}

std::optional<AbstractDataStorage::Snapshot> AbstractDataStorage::TakeSnapshot() {
    const std::string path = FilePath();
    const DataDict& data = Current();
    if (protectUnreadableFile_) {
        Log::Error("Not saving {0}: it holds unreadable data that could not be moved aside", path);
        OnSaveFailed.Raise(path);
        return std::nullopt;
    }
    // The deep copy lets the main thread go on changing the dictionary while a worker writes this
    // state.
    return Snapshot{changeVersion_, path, data.DeepCopy()};
}

// Example: a snapshot holds version 5, then a change and SaveData put version 6 on disk; 5 <= 6,
// so the older copy is dropped. The back-end's WriteAllDataToFile runs here under writeMutex_,
// which is not recursive, so it must not call back into a save.
AbstractDataStorage::SnapshotWrite AbstractDataStorage::WriteSnapshot(const Snapshot& snapshot) {
    std::lock_guard<std::mutex> lock(writeMutex_);
    // A save on the main thread may have written a newer state while this one waited.
    if (snapshot.version <= writtenVersion_) return SnapshotWrite::Superseded;
    if (!WriteAllDataToFile(snapshot.path, snapshot.data)) return SnapshotWrite::Failed;
    writtenVersion_ = snapshot.version;
    return SnapshotWrite::Written;
}

void AbstractDataStorage::FinishSnapshot(const Snapshot& snapshot, SnapshotWrite outcome) {
    switch (outcome) {
        case SnapshotWrite::Written:
            Log::Info("Saved Data:" + snapshot.path);
            [[fallthrough]];
        case SnapshotWrite::Superseded:
            // The maximum keeps a late, older snapshot from lowering the mark. If snapshot 5 was
            // written but changeVersion_ is now 7, savedVersion_ becomes 5 and HasChanges() stays
            // true.
            savedVersion_ = std::max(savedVersion_, snapshot.version);
            break;
        case SnapshotWrite::Failed:
            OnSaveFailed.Raise(snapshot.path);
            break;
    }
}

// Reads the file only if nothing is loaded yet; a later call does not read it again.
void AbstractDataStorage::LoadData() {
    Log::Error("Call Load Data");
    Current();
}

void AbstractDataStorage::DeleteAllData() {
    const std::string path = FilePath();
    Log::Error("Deleted All Data From " + path);
    {
        // Waits for a write in progress, so the files are not removed in the middle of it.
        std::lock_guard<std::mutex> lock(writeMutex_);
        ::unlink(path.c_str());
        ::unlink(StorageFile::TempPathOf(path).c_str());
        // Nothing is on disk now: the next write of any version goes through.
        writtenVersion_ = 0;
    }
    // Whatever was unreadable is gone now; the next save may write.
    protectUnreadableFile_ = false;
}

DataDict AbstractDataStorage::LoadFile(const std::string& filePath, const Decoder& decode,
                                       const char* loadedLine, const char* defaultLine) {
    std::string bytes;
    std::string error;
    switch (StorageFile::ReadAll(filePath, bytes, error)) {
        case StorageFile::ReadStatus::Missing:
            Log::Info(defaultLine);
            return DataDict();
        case StorageFile::ReadStatus::Ok:
            // An empty file holds nothing to keep (a build that wrote in place and was stopped).
            if (bytes.empty()) {
                Log::Info(defaultLine);
                return DataDict();
            } else {
                // Decoding fills a local dictionary, so a partial result is dropped when decode
                // fails.
                DataDict dict;
                if (decode(bytes, dict, error)) {
                    Log::Info(std::string(loadedLine) + filePath);
                    return dict;
                }
            }
            // A failed decode and a failed read both go on to the move below, with the reason in
            // error.
            break;
        case StorageFile::ReadStatus::Failed:
            break;
    }

    std::string moveError;
    std::string aside = StorageFile::MoveAside(filePath, moveError);
    if (!aside.empty()) {
        Log::Error("Cannot read data file {0} ({1}); moved it to {2} and started from defaults", filePath,
                   error, aside);
    } else {
        // Stays set until DeleteAllData; meanwhile SaveData and TakeSnapshot refuse, even when
        // forced.
        protectUnreadableFile_ = true;
        Log::Error(
            "Cannot read data file {0} ({1}) and cannot move it aside ({2}); started from defaults and will "
            "not save over it",
            filePath, error, moveError);
    }
    Log::Info(defaultLine);
    return DataDict();
}

bool AbstractDataStorage::WriteFile(const std::string& filePath, std::string_view bytes) {
    std::string error;
    if (StorageFile::WriteAtomically(filePath, bytes, error)) return true;
    Log::Error("Cannot save data to {0}: {1}", filePath, error);
    return false;
}

}  // namespace Packs
