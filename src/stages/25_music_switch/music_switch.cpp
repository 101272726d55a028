// Stage 25 (puzzle 26): four readers in a library each want something before the key is given
// up. The old man wants the magnifier, the girl the battery for her torch, the boy a coin, and
// the lady by the sign wants quiet: the music off, from the options panel. When all four are
// content the key lies on the table.
//
// Slot 1 holds the magnifier and later the key, so both icons stand over slot 1: the
// magnifier's, the battery's and the coin's select one slot at a time, the key's leaves the
// other slots as they are.
#include "stages/25_music_switch/music_switch.h"

#include <algorithm>
#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::music_switch {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 100;
constexpr double kBoardX = 215, kBoardY = 190;

// An icon of the bar: the suffix of its names, its slot, and whether selecting it unselects the
// other two slots.
struct Pick {
    const char* suffix;
    int slot;
    bool exclusive;
};
constexpr Pick kPicks[] = {{"1", 1, false}, {"1_2", 1, true}, {"2", 2, true}, {"3", 3, true}};

// What reader k (1 to 3) is given: the suffix of the icon, and its slot.
constexpr Pick kWants[] = {{"1_2", 1, true}, {"2", 2, true}, {"3", 3, true}};

class Stage25MusicSwitch final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("kast", kThanksBoard, kBoardX, kBoardY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        for (int k = 1; k <= 4; ++k)
            out.add("inim" + std::to_string(k), kReader[k - 1], kReaderX[k - 1], kTableTop);
        out.add("table", kTable, 0, 0);
        // The magnifier, the battery and the coin lie on the floor; the key is put on the table
        // once all four are content.
        out.add(name("it", "1_2"), "itemMagnifier", 296, 402);
        out.item(2, "itemBattery", 520, 398);
        out.item(3, "itemCoin", 728, 404);
        out.item(1, "keyBrass", 480, kTableTop - 8, false);
        std::vector<Placement> placed = out.done();
        // The magnifier's icon stands over slot 1 with the key's, beneath the sparkles.
        auto kogum = std::find_if(placed.begin(), placed.end(),
                                  [this](const Placement& p) { return p.name == n("kogum"); });
        placed.insert(kogum,
                      place(name("asi", "1_2"), "itemMagnifierIcon", L::kSlot[0].x, L::kSlot[0].y));
        return placed;
    }

    // The contract takes the key, the battery and the coin; the magnifier's take and all four
    // select handlers are the room's own.
    std::vector<int> sceneItems() const override { return {1, 2, 3}; }
    std::vector<int> icons() const override { return {}; }
    // The coin's sparkle shows over slot 2, while its icon shows in slot 3.
    int sparkleSlot(int k) const override { return k == 3 ? 2 : k; }
    // Slot 1 may hold the magnifier: only the key opens the door.
    bool openCondition() override { return holding(1); }

    void initialStates() override {
        for (const Pick& pk : kPicks)
            if (auto icon = obj(name("asi", pk.suffix))) icon->setVisible(false);
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto table = obj("table")) table->setPointerEnabled(false);
    }

    void attachHandlers() override {
        attach(name("it", "1_2"), EventType::Press, name("v", "1_2"),
               [this](Event&) { takeMagnifier(); });
        for (const Pick& pk : kPicks)
            attach(name("asi", pk.suffix), EventType::Press, name("a", pk.suffix),
                   [this, &pk](Event&) { pick(pk); });
        for (int k = 1; k <= 3; ++k)
            attach("inim" + std::to_string(k), EventType::Press, "inikas" + std::to_string(k),
                   [this, k](Event&) { give(k); });
        watchTicks("musaCheck", [this](Event&) { musicCheck(); });
        watchTicks("saas", [this](Event&) { allContent(); });
    }

  private:
    // The stage's name of an item with a suffix: ("asi", "1_2") -> "asiCH26_1_2".
    std::string name(std::string_view root, const char* suffix) const {
        return n(root) + "_" + suffix;
    }

    // kast steps on by one for each reader made content.
    void thankOnce() {
        if (auto board = clip("kast")) board->showFrame(board->currentFrame() + 1);
    }

    // vCH26_1_2: the magnifier goes into slot 1.
    void takeMagnifier() {
        auto item = obj(name("it", "1_2"));
        if (!item || !item->visible()) return;
        sparkleAtSlot(1);
        playEffect(sfx::collectItem);
        item->setVisible(false);
        if (auto icon = obj(name("asi", "1_2"))) icon->setVisible(true);
    }

    // aCH26_1, aCH26_1_2, aCH26_2, aCH26_3: select the icon's slot (the key's alone leaves the
    // others selected), or unselect it when it is selected.
    void pick(const Pick& pk) {
        auto slot = clip(n("pesa", pk.slot));
        auto icon = obj(name("asi", pk.suffix));
        if (!slot) return;
        if (slot->currentFrame() == 1 && icon && icon->visible()) {
            slot->showFrame(2);
            if (!pk.exclusive) return;
            for (int other = 1; other <= 3; ++other)
                if (other != pk.slot)
                    if (auto o = clip(n("pesa", other))) o->showFrame(1);
        } else if (slot->currentFrame() == 2) {
            slot->showFrame(1);
        }
    }

    // inikas1 to inikas3: reader k takes the item held out to them from its selected slot.
    void give(int k) {
        const Pick& want = kWants[k - 1];
        auto icon = obj(name("asi", want.suffix));
        if (!selected(want.slot) || !icon || !icon->visible()) return;
        thankOnce();
        if (auto slot = clip(n("pesa", want.slot))) slot->showFrame(1);
        icon->setVisible(false);
        if (auto reader = clip("inim" + std::to_string(k))) reader->showFrame(kSatisfied);
        playEffect(sfx::poss);
    }

    // musaCheck: the lady covers her ears while the music plays; the first tick it is off
    // (switched off in the options panel, or the game sent to the background) she is content
    // for good.
    void musicCheck() {
        auto reader = clip("inim4");
        if (game_.musicOn()) {
            if (reader) reader->showFrame(kWaiting);
            return;
        }
        unwatch(EventType::Tick, "musaCheck");
        thankOnce();
        playEffect(sfx::poss);
        if (reader) reader->showFrame(kSatisfied);
    }

    // saas: with all four content, the key lies on the table.
    void allContent() {
        auto board = clip("kast");
        if (!board || board->currentFrame() != kBoardFrames) return;
        unwatch(EventType::Tick, "saas");
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage25MusicSwitch>(game, row);
}

}  // namespace kh::stages::music_switch
