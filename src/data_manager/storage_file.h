#pragma once
// StorageFile: the file operations behind every storage and the preferences.
//  - WriteAtomically never leaves a half-written or empty file: it writes NAME.tmp in the same
//    folder, flushes it to disk, renames it over NAME and flushes the folder. The old file stays
//    whole until the rename, and the rename replaces it in one step.
//  - MoveAside keeps a damaged file as NAME.corrupt-YYYYMMDD-HHMMSS so that nothing overwrites it.

#include <functional>
#include <string>
#include <string_view>

namespace Packs {

class StorageFile {
  public:
    enum class ReadStatus { Ok, Missing, Failed };

    // Reads the whole file. Missing: there is no file. Failed: it exists but cannot be read.
    static ReadStatus ReadAll(const std::string& path, std::string& bytes, std::string& error);

    // Replaces the file's content as one step; creates the folder when needed.
    static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string& error);

    // Renames the file to NAME.corrupt-YYYYMMDD-HHMMSS (local time; "-2", "-3" … when taken) and
    // returns the new path, or the empty text with an error.
    static std::string MoveAside(const std::string& path, std::string& error);

    static std::string TempPathOf(const std::string& path) { return path + ".tmp"; }
    static std::string Join(const std::string& folder, const std::string& fileName);

    // Test aid: called at each stage of a write; returning false makes that stage fail.
    enum class WriteStage { HalfWritten, BeforeRename };
    using WriteHook = std::function<bool(WriteStage)>;
    static void SetWriteHook(WriteHook hook);
};

}  // namespace Packs
