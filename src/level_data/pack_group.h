#pragma once
// PackGroup: packs shown together on the free-play selection screen, with the group's colour and name.

#include <functional>
#include <vector>

#include "core/color.h"
#include "core/text_localize_data.h"
#include "level_data/level_data_object.h"

namespace GameComponents {

class PackGroup {
  public:
    PackGroup();

    // In display order; the packs are owned elsewhere and outlive the group.
    std::vector<LevelDataObject*> packs;
    Packs::Color packGroupColor;
    Packs::TextLocalizeData groupName;

    // Identifies the group's name entry; unique while the program runs.
    int Id() const { return id_; }

    // Runs the callback once every pack of the group has parsed its levels (at once when all already
    // have). A group without packs never reports.
    void WaitGetLevelsCompleted(std::function<void()> callback);

  private:
    int id_;
};

}  // namespace GameComponents
