#pragma once
// The rooms of the game, from the list of rooms (room_list.h): each stage's unit factory, and
// the registration of every art class of the game.
#include <string>
#include <vector>

#include "framework/stage.h"

namespace kh {

class ArtLibrary;

// Registers every art class of the game: the shared pieces and the shell's art first, then each
// room's own art.
void registerAllArt(ArtLibrary& lib);

namespace stages {

struct RoomEntry {
    int stage;
    const char* room;  // the room's name, as its folder and namespace have it
    game::StageFactory make;
    void (*registerArt)(ArtLibrary&);
};

// The list, in its order.
const std::vector<RoomEntry>& roomList();
// Stage N's factory; null for a stage the list lacks (which roomListProblems reports).
game::StageFactory roomFactory(int stage);
// What is wrong with a list of rooms: stages missing, listed twice or out of range (empty when
// every stage is there once).
std::vector<std::string> roomListProblems(const std::vector<RoomEntry>& list = roomList());

}  // namespace stages
}  // namespace kh
