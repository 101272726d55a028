// Stage 29 (puzzle 21): eight drums stand about a music room, each marked with a symbol, and the
// sheet on the music stand writes a rhythm in those symbols. Every tap beats a drum; the rhythm
// played through from its first note shows the key on the stand's ledge, and a wrong drum
// throws the taps so far away (the drums ring on regardless).
#include "stages/29_drums/drums.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "framework/tap_sequence.h"

namespace kh::stages::drums {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

std::vector<std::string> drumNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= kDrums; ++k) out.push_back(drumName(k));
    return out;
}

// The sheet's fourteen notes: the bass drum once, the snare three times, the bongos once, then
// the conga, the frame drum and the kettle drum twice each and the djembe three times. The floor
// tom (drum 3) is not in it.
std::vector<std::string> rhythm() {
    return {"pa1", "pa2", "pa2", "pa2", "pa4", "pa5", "pa5",
            "pa6", "pa6", "pa7", "pa7", "pa8", "pa8", "pa8"};
}

class Stage29Drums final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("shelf", kShelf, kShelfSpot.x, kShelfSpot.y);
        // Back to front: the drums on the wall, the door (its open leaf swings in front of the
        // wall), the stand, then the drums on the floor, those further forward last.
        auto drum = [&out](int k) {
            out.add(drumName(k), drumClass(k), kDrumSpot[k - 1].x, kDrumSpot[k - 1].y);
        };
        drum(6);
        drum(4);
        out.door("doorPlank", kDoorX, L::kFloorY);
        out.add("musicStand", kMusicStand, kStandSpot.x, kStandSpot.y);
        for (int k : {1, 7, 3, 2, 5, 8}) drum(k);
        out.item(1, "keyBrass", kKeySpot.x, kKeySpot.y, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // A tap beats the drum from wherever its beat is; a wrong drum clears the taps but leaves
    // every drum ringing. Solved, the drums take no more taps (their art holds nothing that
    // could take one in their place).
    TapSequence lock_{*this,
                      {.clips = drumNames(),
                       .handler = "thoi",
                       .check = "tere",
                       .entryField = "meieStringCH21",
                       .target = rhythm(),
                       .feedback = TapSequenceRow::Feedback::PlayOn,
                       .tapSound = sfx::drum,
                       .wrongResetsFrames = false,
                       .lock = Lock::Pointer}};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage29Drums>(game, row);
}

}  // namespace kh::stages::drums
