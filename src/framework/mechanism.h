#pragma once
// A shared puzzle mechanism of a room: dials, a pair board, a keypad, a tap sequence. A room
// declares one as a member, built from the row of its table, and the stage contract does the
// rest: the mechanism is reset with the room's initial states on every entry, its handlers are
// attached with the room's (through the stage, so the cleanup detaches them on every way out),
// and its fields answer the driver.
#include <optional>
#include <string>
#include <string_view>

#include "framework/room_services.h"
#include "platform/display.h"

namespace kh::game {

class StageUnit;

// How solved controls are locked: `Pointer` turns pointer enabled off on each of them;
// `PointerAndChildren` turns off children pointer enabled too.
enum class Lock { Pointer, PointerAndChildren };
void lock(DisplayObject& o, Lock how);

class Mechanism {
  public:
    // Joins the stage's mechanisms; the stage must outlive it (it is the stage's member).
    explicit Mechanism(StageUnit& stage);
    virtual ~Mechanism();
    Mechanism(const Mechanism&) = delete;
    Mechanism& operator=(const Mechanism&) = delete;

    // With the initial states of every entry: the mechanism's own fields afresh.
    virtual void reset() {}
    // With the handlers of every entry.
    virtual void attach() = 0;
    // A field of the mechanism, for the driver.
    virtual std::optional<FieldValue> field(std::string_view name) const { return std::nullopt; }

  protected:
    StageUnit& stage_;
};

}  // namespace kh::game
