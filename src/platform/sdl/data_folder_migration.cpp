/*
 * Moves the entries of an inner folder up one level by renaming them, and counts what moved and
 * what stayed. The entries are listed before the first rename, so the directory is not changed
 * while it is being iterated. File-system errors arrive through error codes and end in the log and
 * the counts.
 */
#include "platform/sdl/data_folder_migration.h"

#include <filesystem>
#include <vector>

#include "core/log.h"

namespace Packs {

DataFolderMigrationResult DataFolderMigration::Migrate(const std::string& dataFolder,
                                                       const std::string& appFolderName) {
    namespace fs = std::filesystem;
    DataFolderMigrationResult result;
    if (dataFolder.empty() || appFolderName.empty()) return result;
    const fs::path folder(dataFolder);
    const fs::path old = folder / appFolderName;
    std::error_code ec;
    // A missing inner folder is the normal case after a full move. A symbolic link is left alone,
    // since its entries live elsewhere.
    if (!fs::is_directory(old, ec) || fs::is_symlink(old, ec)) return result;

    std::vector<fs::path> entries;
    for (fs::directory_iterator it(old, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        Log::Warning("Cannot read the old data folder {0}: {1}", old.string(), ec.message());
        return result;
    }
    for (const fs::path& entry : entries) {
        const fs::path target = folder / entry.filename();
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec))) {
            Log::Warning("Kept {0}: {1} already exists", entry.string(), target.string());
            ++result.kept;
            continue;
        }
        fs::rename(entry, target, ec);
        if (ec) {
            Log::Warning("Cannot move {0} to {1}: {2}", entry.string(), target.string(), ec.message());
            ++result.kept;
            continue;
        }
        ++result.moved;
    }
    // fs::remove deletes a directory only when it is empty.
    if (result.kept == 0) result.removedOld = fs::remove(old, ec) && !ec;
    if (result.moved > 0)
        Log::Info("Moved {0} saved files from {1} to {2}", result.moved, old.string(), folder.string());
    return result;
}

}  // namespace Packs
