#pragma once
// AbstractDataStorage: a storage file in a folder (the app's persistent data folder in the game, a
// temporary folder in tests). The file is read at the first access of any key, kept in memory for
// the whole run and written whole by SaveData. The back-ends only turn the dictionary into bytes
// and back; the file handling is shared:
//  - a save writes a temporary file and renames it over the old one, so a crash or a full disk
//    in the middle of a save leaves the previous file whole;
//  - a file that exists but cannot be read is moved aside as NAME.corrupt-YYYYMMDD-HHMMSS (an error
//    names both paths) and the storage starts from defaults; if it cannot be moved, no save
//    overwrites it;
//  - a failed write logs an error and keeps the change mark, so the next save tries again.
//
// Writes may also happen off the main thread (CoalescingSaver): TakeSnapshot copies the dictionary
// on the main thread, WriteSnapshot writes the copy on a worker, FinishSnapshot records the outcome
// on the main thread. Every change counts up a change version; a write on any thread holds the
// storage's write lock and never puts an older version over a newer one on disk.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/event.h"
#include "data_manager/data_dict.h"
#include "data_manager/i_data_storage.h"

namespace Packs {

class AbstractDataStorage : public IDataStorage {
  public:
    AbstractDataStorage(std::string folder, std::string fileName);

    void SaveData(bool forceSave) override;
    void LoadData() override;
    void DeleteAllData() override;
    void DeleteData(const std::string& key) override;
    DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
    void SetData(const std::string& key, DataValue data) override;

    std::string FilePath() const;
    const std::string& FileName() const { return fileName; }
    bool IsLoaded() const { return currentData_.has_value(); }
    bool HasChanges() const { return changeVersion_ != savedVersion_; }
    // Makes the next SaveData(false) write (after removals, which do not mark a change).
    void MarkChanged() { ++changeVersion_; }
    // Counts up with every change (SetData, MarkChanged); main thread.
    std::uint64_t ChangeVersion() const { return changeVersion_; }

    // The dictionary as it stands, copied for a write on another thread.
    struct Snapshot {
        std::uint64_t version = 0;
        std::string path;
        DataDict data;
    };
    enum class SnapshotWrite { Written, Superseded, Failed };
    // Main thread. Empty (after an error line and OnSaveFailed) when the file must not be
    // overwritten (unreadable data that could not be moved aside).
    std::optional<Snapshot> TakeSnapshot();
    // Any thread, on the snapshot alone. Superseded: the same or a newer version is already on disk.
    SnapshotWrite WriteSnapshot(const Snapshot& snapshot);
    // Main thread, after WriteSnapshot: a written version clears the change mark unless something
    // changed since the snapshot; a failed one raises OnSaveFailed and keeps the mark.
    void FinishSnapshot(const Snapshot& snapshot, SnapshotWrite outcome);
    // True when the key is present (loads the file if needed; stores nothing).
    bool HasKey(const std::string& key);
    // The dictionary (loads the file if needed).
    const DataDict& CurrentData() { return Current(); }

    // Raised with the file's path whenever a save could not write it (read-only or full folder,
    // or unreadable data that must not be overwritten); the change mark stays for the next save.
    Event<const std::string&> OnSaveFailed;

  protected:
    virtual DataDict GetDataFromFile(const std::string& filePath) = 0;
    // Returns false (after logging) when the file could not be written.
    virtual bool WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) = 0;

    using Decoder = std::function<bool(std::string_view, DataDict&, std::string&)>;
    // Reads and decodes the file; logs loadedLine + path on success, defaultLine when starting
    // empty; moves an unreadable file aside.
    DataDict LoadFile(const std::string& filePath, const Decoder& decode, const char* loadedLine,
                      const char* defaultLine);
    bool WriteFile(const std::string& filePath, std::string_view bytes);

    std::string folder;
    std::string fileName;

  private:
    DataDict& Current();

    // Writes the dictionary under the write lock; remembers the version written.
    bool WriteVersion(const std::string& path, const DataDict& data, std::uint64_t version);

    std::optional<DataDict> currentData_;
    // The dictionary starts changed (a first save writes it even when nothing was set).
    std::uint64_t changeVersion_ = 1;
    // The version last known on disk (main thread).
    std::uint64_t savedVersion_ = 0;
    // One write at a time, whatever the thread; writtenVersion_ is the version on disk.
    std::mutex writeMutex_;
    std::uint64_t writtenVersion_ = 0;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool protectUnreadableFile_ = false;
};

}  // namespace Packs
