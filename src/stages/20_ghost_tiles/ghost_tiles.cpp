// Stage 20 (puzzle 8): a lady's portrait in nine tiles, each turned away, and a lamp. Tap the
// tiles to turn them upright, a quarter turn a tap; with her picture whole, switch the lamp off,
// for she only comes in the dark: her ghost leaves the key on the floor.
#include "stages/20_ghost_tiles/ghost_tiles.h"

#include <array>
#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::ghost_tiles {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The switch's toggle is painted with luminous paint: faint while the lamp is lit, glowing in
// the dark.
constexpr double kSwitchAlphaOn = 0.3, kSwitchAlphaOff = 1;

// How each tile is turned away on entry. The layout places them so too, so that the tiles'
// pictures made ahead, while the last room's exit covers the screen, are the ones shown.
constexpr std::array<double, kTiles> kStartAngles = {90, 180, 180, 180, 90, 180, 90, 180, 90};

class Stage20GhostTiles final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("lamp", kFloorLamp, kLampX, kLampY);
        out.add(n("valgus"), kLampLight, kLampX, kLampY);
        out.add("portrait", kPortraitFrame, kPortraitX, kPortraitY);
        for (int k = 1; k <= kTiles; ++k) {
            int row = (k - 1) / 3, column = (k - 1) % 3;
            Placement tile =
                place("ty" + std::to_string(k), kTile, kPortraitX + (column - 1) * kTilePitch,
                      kPortraitY + (row - 1) * kTilePitch);
            tile.init = [k](DisplayObject& o) {
                if (auto* c = dynamic_cast<Clip*>(&o)) c->showFrame(k);
                o.setRotation(kStartAngles[k - 1]);
            };
            out.add(tile);
        }
        out.add("note", kNote, kNoteX, kNoteY);
        out.add("switchPlate", kSwitchPlate, kSwitchX, kSwitchY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        // Over the dark: the luminous toggle, the ghost and the key she brings.
        out.add("darkness", kDarkness, 0, 0, false);
        out.add("lyliti", kSwitch, kSwitchX, kSwitchY);
        out.add("vaim", kGhost, kPortraitX, kPortraitY, false);
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        solved_ = false;
        ghostCame_ = false;
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto ghost = clip("vaim")) {
            ghost->showFrame(1);
            ghost->setVisible(false);
        }
        setLight(true);
    }

    void attachHandlers() override {
        attach("lyliti", EventType::Press, n("lyliti"), [this](Event&) { lyliti(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == n("solved")) return FieldValue{solved_};
        if (name == "kylaline") return FieldValue{ghostCame_};
        return std::nullopt;
    }

  private:
    // The nine tiles, turned a quarter a tap; all upright, they lock and take the overlay look,
    // and the portrait is whole: nothing else shows until the lamp goes off.
    RotatingDials tiles_{
        *this,
        {.groups = {{{"ty1", "ty2", "ty3", "ty4", "ty5", "ty6", "ty7", "ty8", "ty9"},
                     "rotateCH8",
                     90}},
         .startAngles = {kStartAngles.begin(), kStartAngles.end()},
         .lock = Lock::PointerAndChildren,
         .overlayWhenSolved = true},
        [this] { solved_ = true; }};
    bool solved_ = false;     // solvedCH8: every tile stands upright
    bool ghostCame_ = false;  // kylaline: the lady has come, once a visit

    bool lightOn() const {
        auto light = obj(n("valgus"));
        return light && light->visible();
    }

    // The lamp on or off: its light, the dark over the room, and the switch's lever and glow.
    void setLight(bool on) {
        if (auto light = obj(n("valgus"))) light->setVisible(on);
        if (auto dark = obj("darkness")) dark->setVisible(!on);
        if (auto toggle = clip("lyliti")) {
            toggle->setAlpha(on ? kSwitchAlphaOn : kSwitchAlphaOff);
            toggle->showFrame(on ? kSwitchOn : kSwitchOff);
        }
    }

    // lylitiCH8: the switch. The first time the lamp goes off with the portrait whole, the lady
    // comes with the key; every other time it only clicks.
    void lyliti() {
        if (!obj(n("valgus"))) return;
        if (!lightOn()) {
            playEffect(sfx::swis);
            setLight(true);
        } else if (solved_ && !ghostCame_) {
            if (auto ghost = clip("vaim")) {
                ghost->setVisible(true);
                ghost->playFrom(2);
            }
            ghostCame_ = true;
            playEffect(sfx::vise4);
            setLight(false);
            if (auto key = obj(n("it", 1))) key->setVisible(true);
        } else {
            playEffect(sfx::swis);
            setLight(false);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage20GhostTiles>(game, row);
}

}  // namespace kh::stages::ghost_tiles
