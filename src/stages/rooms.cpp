/*
 * Room lookup, the check of the list and art registration all read one table, which pairs each
 * stage number with its room's two entry points. Lookup and registration use the rows as they
 * stand; only roomListProblems looks for gaps and repeats.
 */
#include "stages/rooms.h"

#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"
#include "platform/art.h"
#include "stages/room_list.h"

// Each room's two entry points, declared from the list (the rooms' headers hold the same).
#define KEYHOLE_DECLARE_ROOM(N, room)                                                      \
    namespace kh::stages::room {                                                           \
    std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices&, const game::StageRow&); \
    void registerArt(ArtLibrary& lib);                                                     \
    }
KEYHOLE_ROOM_LIST(KEYHOLE_DECLARE_ROOM)

namespace kh {

namespace stages {

const std::vector<RoomEntry>& roomList() {
#define KEYHOLE_ROOM_ENTRY(N, room) {N, #room, &room::makeUnit, &room::registerArt},
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<RoomEntry> list{KEYHOLE_ROOM_LIST(KEYHOLE_ROOM_ENTRY)};
    return list;
}

// Scans in list order, so the first row wins if a stage is listed twice.
game::StageFactory roomFactory(int stage) {
    for (const RoomEntry& e : roomList())
        if (e.stage == stage) return e.make;
    return nullptr;
}

std::vector<std::string> roomListProblems(const std::vector<RoomEntry>& list) {
    std::vector<std::string> out;
    // One extra slot lets a stage number index directly; slot 0 stays unused.
    std::vector<int> seen(game::kStageCount + 1, 0);
    for (const RoomEntry& e : list) {
        // The range test must come first, as it guards the index into seen. Comparing with exactly
        // 2 reports a stage listed three times only once.
        if (e.stage < 1 || e.stage > game::kStageCount)
            out.push_back("stage " + std::to_string(e.stage) + " is out of range");
        else if (++seen[e.stage] == 2)
            out.push_back("stage " + std::to_string(e.stage) + " is listed twice");
    }
    for (int n = 1; n <= game::kStageCount; ++n)
        if (!seen[n]) out.push_back("stage " + std::to_string(n) + " is not in the list of rooms");
    return out;
}

}  // namespace stages

void registerAllArt(ArtLibrary& lib) {
    registerSharedArt(lib);
    registerShellArt(lib);
    for (const stages::RoomEntry& e : stages::roomList()) e.registerArt(lib);
}

}  // namespace kh
