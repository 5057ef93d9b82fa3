#pragma once
// ILineProcess: the line engine of one open board as the board controller drives it: the three pen
// calls, the events it reacts to, the line data and the two ways of replacing lines from outside
// (hint and undo).

#include <functional>

#include "core/event.h"
#include "core/vector2.h"
#include "line_engine/line_map.h"
#include "line_engine/passed_enum.h"

namespace GameComponents {

class ILineProcess {
  public:
    using VoidHandler = std::function<void()>;
    using ColorHandler = std::function<void(int colorIndex)>;
    using WinHandler = std::function<void(PassedEnum passed)>;
    using ColorPositionHandler = std::function<void(int colorIndex, Packs::Vector2 position)>;

    virtual ~ILineProcess() = default;

    // A pen move during a stroke.
    virtual void UpdateWhenPenDown(Packs::Vector2 cellPosition) = 0;
    // May start a stroke on a dot or on a committed line.
    virtual void TriggerPenDown(Packs::Vector2 cellPosition) = 0;
    // Ends the stroke and commits it.
    virtual void TriggerPenUp() = 0;

    virtual Packs::EventHandle SubscribeOnLinesDataChanged(VoidHandler handler) = 0;
    virtual void UnsubscribeOnLinesDataChanged(Packs::EventHandle handle) = 0;
    virtual Packs::EventHandle SubscribeOnWin(WinHandler handler) = 0;
    virtual void UnsubscribeOnWin(Packs::EventHandle handle) = 0;
    virtual Packs::EventHandle SubscribeAutoCompleteLine(ColorPositionHandler handler) = 0;
    virtual void UnsubscribeAutoCompleteLine(Packs::EventHandle handle) = 0;
    virtual Packs::EventHandle SubscribeOnConnectedLine(ColorHandler handler) = 0;
    virtual void UnsubscribeOnConnectedLine(Packs::EventHandle handle) = 0;

    // A fresh map of copies of the committed lines, with the stroke in progress applied (other
    // colours cut where it runs, the stroke's colour holding a copy of the stroke). The caller owns
    // the whole map; it does not follow later pen moves.
    virtual LineMap GetLinesData() const = 0;
    // Undo: replaces every line by copies of the given map; nullptr means an empty board.
    virtual void ApplyData(const LineMap* snapshotData) = 0;
    // Hint: puts the line in as if it were a committed stroke, cutting the lines it runs over.
    virtual void AddLine(int colorIndex, Line line) = 0;
};

}  // namespace GameComponents
