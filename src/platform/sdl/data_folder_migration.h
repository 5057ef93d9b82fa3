#pragma once
// DataFolderMigration: early builds kept the saved data one folder too deep, in
// ".../pipework/pipework/". The data folder is ".../pipework/" now; on start-up the files of the
// old inner folder move up into it, so no saved data is lost. A file that exists in both places
// stays where it is in each (nothing is overwritten) and the inner folder is kept while anything
// is left in it. Plain file-system work, no SDL.

#include <string>

namespace Packs {

struct DataFolderMigrationResult {
    int moved = 0;            // entries moved up
    int kept = 0;             // entries left in the inner folder (a name already taken, or a failed move)
    bool removedOld = false;  // the emptied inner folder was removed
};

class DataFolderMigration {
  public:
    // `dataFolder` is the new folder (with or without a trailing '/'); the old one is
    // dataFolder/`appFolderName`. Logs one line per kept entry and one summary line when
    // anything moved.
    static DataFolderMigrationResult Migrate(const std::string& dataFolder, const std::string& appFolderName);
};

}  // namespace Packs
