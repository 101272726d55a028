// Stage 43 (puzzle 42): the door answers only its remote, and only to a held press. Press the
// remote's button and keep the finger on it while the ring round the button fills (about two
// seconds); lifting the finger or sliding off the remote before the ring is full loses the press
// and the ring empties. When it is full the receiver by the door unlocks and the door swings open.
#include "stages/43_remote/remote.h"

#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::remote {

namespace {

using namespace kh::game;

class Stage43Remote final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("note", kNote, kNoteX, kNoteY);
        out.add("receiver", kReceiver, kReceiverX, kReceiverY);
        out.door("doorPanelBlue", kDoorX, kDoorY);
        out.add("sideboard", kSideboard, kSideboardX, L::kFloorY + 12);
        out.add("pultCH42", kRemote, kRemoteX, kRemoteY);
        return out;  // no items: the bar stays empty
    }

    void initialStates() override {
        if (auto remote = clip("pultCH42")) remote->showFrame(1);
        if (auto receiver = clip("receiver")) receiver->showFrame(kReceiverLocked);
    }

    void attachHandlers() override {
        attach("pultCH42", EventType::Press, "puksCH42", [this](Event&) { puks(); });
        attach("pultCH42", EventType::Release, "puksCH42_2", [this](Event&) { letGo(); });
        attach("pultCH42", EventType::PointerOut, "puksCH42_2", [this](Event&) { letGo(); });
        watchTicks("seda", [this](Event&) { seda(); });
    }

    // The door has no key: only the remote opens it. Until then a tap rattles it locked.
    bool openCondition() override { return false; }

  private:
    // puksCH42: the finger goes down on the remote, which plays on from where it is.
    void puks() {
        if (auto remote = clip("pultCH42")) remote->play();
    }

    // puksCH42_2: the finger lifted from the remote or slid off it before the ring was full:
    // the held press is lost and the remote is back at rest, silently.
    void letGo() {
        auto remote = clip("pultCH42");
        if (remote && remote->currentFrame() != kRemoteFrames) remote->showFrame(1);
    }

    // seda: the ring is full. The door unlocks and opens, once; the remote no longer answers.
    void seda() {
        auto remote = clip("pultCH42");
        if (!remote || remote->currentFrame() != kRemoteFrames) return;
        playEffect(sfx::uksAvaneb);
        if (auto door = clip(n("level"))) door->showFrame(2);
        if (auto receiver = clip("receiver")) receiver->showFrame(kReceiverOpen);
        playEffect(sfx::poss);
        detach("pultCH42", EventType::Press, "puksCH42");
        unwatch(EventType::Tick, "seda");
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage43Remote>(game, row);
}

}  // namespace kh::stages::remote
