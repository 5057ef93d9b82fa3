#include "game_view/free_play_start.h"

#include "core/log.h"
#include "game_view/game_view_instance.h"
#include "level_data/pack_data_object.h"

namespace GameComponents {

bool FreePlayStart::Open(GameViewInstance& session, const PackDataObject& freePlay) {
    LevelDataObject* pack = nullptr;
    for (const PackGroup& group : freePlay.GetPackGroups()) {
        if (!group.packs.empty()) {
            pack = group.packs.front();
            break;
        }
    }
    if (!pack) {
        Packs::Log::Warning("No Free Play Pack Is Configured");
        return false;
    }
    // The first board that still has a level without a result, else the first board.
    const int page = session.FirstOpenBoard(pack->CachedGroupLevelInfo());
    if (page >= 0) session.OpenBoard(*pack, page);
    return true;
}

}  // namespace GameComponents
