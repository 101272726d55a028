// Stage 40 (puzzle 54): two heavy chains hang across the shed door. Take the saw's motor, its
// bar and the can of fuel; fit the bar to the saw and fuel it in the bar, in either order; then,
// with the saw selected, hold it on a chain. The saw only bites while the finger stays on the
// chain: lifting it or sliding off pauses, and a new press goes on from the same notch. When a
// chain is cut through its halves slip off their hooks and fall; with both down the door opens
// on the next tap, and the tap after walks through.
#include "stages/40_chainsaw/chainsaw.h"

#include <array>

#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/sound/sound.h"

namespace kh::stages::chainsaw {

namespace {

using namespace kh::game;

// One chain with its handlers' names and the children it shows while it is sawn.
struct ChainNames {
    const char* chain;
    const char* press;  // on press
    const char* stop;   // on release and on the pointer leaving it
    const char* saw;    // the saw shaking on the cut
    const char* sparks;
};
constexpr std::array<ChainNames, 2> kChains{{
    {"kett1", "jopCH54_1", "jopCH54_2", "varin1", "sade1"},
    {"kett2", "zopCH54_1", "zopCH54_2", "varin2", "sade2"},
}};

class Stage40Chainsaw final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("howTo", kHowTo, kHowToX, kHowToY);
        out.add("bench", "furnitureTable", kBenchX, kBenchY);
        out.door("doorPanelGreen", kDoorX, kDoorY);
        // The chains lie over the door's button: a press on a chain is a press on the chain.
        out.add("kett1", kChain1, kChainX, kChain1Y);
        out.add("kett2", kChain2, kChainX, kChain2Y);
        // The key of every stage is never part of this one: it stays hidden.
        out.item(1, "keyBrass", kDoorX, kDoorY + 10, false);
        out.item(2, kSaw, kSawX, kSawY, true, kSawIcon);
        out.item(3, kBar, kBarX, kBarY, true, kBarIcon);
        out.item(4, kFuel, kFuelX, kFuelY, true, kFuelIcon);
        return out;
    }

    // The bar's select and combine handlers are the room's own (below), so the contract
    // attaches none; the four icons are hidden by initialStates.
    std::vector<int> icons() const override { return {}; }
    std::vector<int> sceneItems() const override { return {1, 2, 3, 4}; }
    Selection selection() const override { return Selection::Exclusive; }
    // The fuel can's icon sits in slot 1, and its sparkle with it.
    int sparkleSlot(int k) const override { return k == 4 ? 1 : k; }

    void initialStates() override {
        bensiini_ = false;
        stopSaw();
        for (int k = 1; k <= 4; ++k)
            if (auto icon = obj(n("asi", k))) icon->setVisible(false);
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        for (const ChainNames& c : kChains) showSawing(c, false);
    }

    void attachHandlers() override {
        attach(n("asi", 1), EventType::Press, n("a", 1), [this](Event&) { selectSlot1(1); });
        attach(n("asi", 4), EventType::Press, n("a", 4), [this](Event&) { selectSlot1(4); });
        attach(n("asi", 3), EventType::Press, n("a", 3), [this](Event&) { selectBar(); });
        attach(n("asi", 2), EventType::Press, n("a", 2), [this](Event&) { sawIcon(); });
        for (const ChainNames& c : kChains) {
            attach(c.chain, EventType::Press, c.press, [this, &c](Event&) { startSawing(c); });
            attach(c.chain, EventType::Release, c.stop, [this, &c](Event&) { pauseSawing(c); });
            attach(c.chain, EventType::PointerOut, c.stop, [this, &c](Event&) { pauseSawing(c); });
        }
        watchTicks("kops", [this](Event&) { kops(); });
    }

    // fuksCH54: with both chains down the closed door opens (no item is used); the open door
    // leads on; otherwise it rattles locked, unless slot 1's item is in hand.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (bothFallen() && level->currentFrame() == 1) {
            playEffect(sfx::uksAvaneb);
            level->showFrame(2);
        } else if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

    // Leaving mid-cut leaves nothing sawing behind.
    void cleanUpRoom() override { stopSaw(); }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "bensiini") return FieldValue{bensiini_};
        return std::nullopt;
    }

  private:
    ClipPtr slot(int s) const { return clip(n("pesa", s)); }
    void showSlot(int s, int frame) const {
        if (auto o = slot(s)) o->showFrame(frame);
    }

    // Selects slot s, unselecting the two others, when its icon is held and the slot is not
    // selected; unselects it when it is.
    void toggle(int s, const ObjPtr& icon) {
        if (!slot(s)) return;
        if (!selected(s) && icon && icon->visible()) {
            for (int other = 1; other <= 3; ++other) showSlot(other, other == s ? 2 : 1);
        } else if (selected(s)) {
            showSlot(s, 1);
        }
    }

    // aCH54_1 and aCH54_4: the key's and the fuel can's icons share slot 1.
    void selectSlot1(int k) { toggle(1, obj(n("asi", k))); }
    // aCH54_3: the bar in slot 3.
    void selectBar() { toggle(3, obj(n("asi", 3))); }

    // aCH54_2: the saw's icon takes the selected bar or fuel first, then selects or unselects
    // itself, so fitting the bar or pouring the fuel leaves the saw in hand.
    void sawIcon() {
        auto saw = clip(n("asi", 2));
        if (!saw) return;
        if (selected(3)) {
            useUp(3);
            saw->showFrame(kSawWithBar);
            sparkleAtSlot(2);
            playEffect(sfx::collectItem);
        } else if (selected(1) && holding(4)) {
            showSlot(1, 1);
            if (auto fuel = obj(n("asi", 4))) fuel->setVisible(false);
            bensiini_ = true;
            sparkleAtSlot(2);
            playEffect(sfx::collectItem);
        }
        toggle(2, saw);
    }

    bool sawReady() const {
        auto saw = clip(n("asi", 2));
        return saw && saw->currentFrame() == kSawWithBar && bensiini_ && selected(2);
    }

    void showSawing(const ChainNames& c, bool on) const {
        auto chain = clip(c.chain);
        if (!chain) return;
        for (const char* name : {c.saw, c.sparks})
            if (auto child = chain->child(name)) child->setVisible(on);
    }
    bool sawing(const ChainNames& c) const {
        auto chain = clip(c.chain);
        auto saw = chain ? chain->child(c.saw) : nullptr;
        return saw && saw->visible();
    }

    // jopCH54_1, zopCH54_1: the ready saw held on an uncut chain starts biting.
    void startSawing(const ChainNames& c) {
        auto chain = clip(c.chain);
        if (!chain || chain->currentFrame() >= kCutFrame || !sawReady()) return;
        stopSaw();
        saw_ = playEffect(sfx::chainSaw);
        showSawing(c, true);
        chain->play();
    }

    // jopCH54_2, zopCH54_2: lifting the finger or sliding it off the chain pauses the saw; the
    // notch stays for the next press.
    void pauseSawing(const ChainNames& c) {
        if (!sawing(c)) return;
        stopSaw();
        playEffect(sfx::chainLopp);
        showSawing(c, false);
        if (auto chain = clip(c.chain)) chain->stop();
    }

    // kops: a chain cut through stops the saw and falls; with both down the chains' handlers
    // and this watcher go.
    void kops() {
        for (const ChainNames& c : kChains) {
            auto chain = clip(c.chain);
            if (!chain || chain->currentFrame() != kCutFrame) continue;
            stopSaw();
            playEffect(sfx::chainLopp);
            showSawing(c, false);
            chain->setPointerEnabled(false);
            chain->setChildrenPointerEnabled(false);
            chain->playFrom(kFallFrom);
        }
        if (!bothFallen()) return;
        for (const ChainNames& c : kChains) {
            detach(c.chain, EventType::Press, c.press);
            detach(c.chain, EventType::Release, c.stop);
            detach(c.chain, EventType::PointerOut, c.stop);
        }
        unwatch(EventType::Tick, "kops");
    }

    bool bothFallen() const {
        for (const ChainNames& c : kChains) {
            auto chain = clip(c.chain);
            if (!chain || !chain->atLastFrame()) return false;
        }
        return true;
    }

    // The saw's sound is stopped on its own channel, not on the effect started last: were
    // another effect started meanwhile, that one would be cut off and the saw would roar on
    // with nothing sawing.
    void stopSaw() {
        if (saw_) saw_->stop();
        saw_.reset();
    }

    bool bensiini_ = false;  // the saw has been fuelled
    std::shared_ptr<SoundChannel> saw_;
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage40Chainsaw>(game, row);
}

}  // namespace kh::stages::chainsaw
