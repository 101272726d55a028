// Stage 36 (puzzle 44): a shooting range. Take the pistol from the floor and select it: the
// scoreboard's clock starts an attempt of about eleven seconds. Knock down all ten targets within
// one attempt; when an attempt runs out the targets stand up again and, after a pause of ten
// seconds, the next attempt begins. Ten hits in one attempt win the range, the door opens by
// itself, and the way out shows an advert before the next room.
#include "stages/36_shooting_range/shooting_range.h"

#include <string>

#include "assets/art/palette.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/art.h"
#include "platform/runtime.h"

namespace kh::stages::shooting_range {

namespace {

using namespace kh::game;

constexpr int kGun = 2;  // the pistol is item 2; item 1 is the contract's key, never shown here

// How a hole is stretched on each surface, seen from where the player stands.
struct HoleScale {
    double x, y;
};
constexpr HoleScale kFlat{1, 1}, kPanes{0.75, 0.75}, kSlanted{1, 0.5}, kFloorHole{1.5, 0.7},
    kOnTarget{0.75, 0.75};

Placement textField(std::string name, double x, double y, double w, double h, double size,
                    uint32_t colour, TextAlign align, std::string text, bool visible) {
    Placement pl = place(std::move(name), "TextField", x, y, visible);
    pl.init = [=](DisplayObject& o) {
        if (auto* t = dynamic_cast<TextField*>(&o)) {
            t->setSize(w, h);
            t->setFontSize(size);
            t->setBold(true);
            t->setColor(Color::rgb(colour));
            t->setAlign(align);
            t->setText(text);
            t->setPointerEnabled(false);  // the board's figures take no shots
        }
    };
    return pl;
}

class Stage36ShootingRange final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("floorCH44", kFloor, 0, L::kFloorY);
        out.add("kaldusCH44", kBackstop, 0, 0);
        out.add("aknadCH44", kWindow, kWindowX, kWindowY);
        out.door("doorIron", kDoorX, kDoorY);
        for (int i = 1; i <= kTargetCount; ++i) {
            // Each target shows its own number, so that the ten can be told apart.
            out.add("tuli" + std::to_string(i), kTarget + std::to_string(i), kTargetSpots[i - 1][0],
                    kTargetSpots[i - 1][1]);
        }
        out.add("board", kBoard, kBoardX, kBoardY);
        out.add("lugerCH44", kTimer, kTimerX, kTimerY);
        out.add(textField("pihtasCH44", kCountX, kCountY, kCountW, kCountH, 34,
                          art::pal::kBrassLight, TextAlign::Right, "0", false));
        out.add(textField("mituTextCH44", kOfTenX, kOfTenY, kOfTenW, kOfTenH, 20,
                          art::pal::kBrassLight, TextAlign::Left, "/ 10", false));
        out.item(1, "keyBrass", kDoorX + 150, L::kFloorY + 20, false);
        out.item(kGun, kPistol, kPistolX, kPistolY, true, kPistolIcon);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto kogum = obj(n("kogum"))) {
            // Holes and sparkles never catch a shot.
            kogum->setPointerEnabled(false);
            kogum->setChildrenPointerEnabled(false);
        }
        if (auto timer = clip("lugerCH44")) {
            timer->stop();
            timer->setVisible(false);
        }
        if (auto t = obj("mituTextCH44")) t->setVisible(false);
        if (auto t = obj("pihtasCH44")) t->setVisible(false);
        hits_ = 0;
        started_ = false;
        lastHole_.reset();
        showCount();
        // Until the range is won a press on the door is a shot on the door clip beneath.
        if (auto button = obj(n("uks"))) button->setPointerEnabled(false);
    }

    void attachHandlers() override {
        // The pistol's icon starts the game on its first selection: it replaces the contract's
        // select under the same name.
        detach(n("asi", kGun), EventType::Press, n("a", kGun));
        attach(n("asi", kGun), EventType::Press, n("a", kGun), [this](Event&) { selectGun(); });
        auto shot = [this](const char* key, std::string_view name, HoleScale s) {
            attach(surface(name), EventType::Press, key, [this, s](Event&) { shootSurface(s); });
        };
        shot("koop", n("level"), kFlat);
        shot("koop", "jamaCH44", kFlat);
        shot("koops", "jaba", kPanes);
        shot("koop2", "kaldusCH44", kSlanted);
        shot("koop2_2", "floorCH44", kFloorHole);
        for (int i = 1; i <= kTargetCount; ++i) {
            ObjPtr target = obj("tuli" + std::to_string(i));
            attach(target, EventType::Press, "nonii1",
                   [this, target](Event&) { shootTarget(target); });
        }
        watchTicks("kllas", [this](Event&) { kllas(); });
    }

    // fuksCH44: the door button takes presses only once the range is won, and the door is open
    // by then: walking through shows the advert (the contract's exit does) and leaves.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (level && level->currentFrame() == 2) startExit();
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "mituPihtasCH44") return FieldValue{double(hits_)};
        if (name == "alustatudCH44") return FieldValue{started_};
        if (name == "joodik") {
            auto hole = lastHole_.lock();
            return hole ? FieldValue{std::string(kBulletHole)} : FieldValue{};
        }
        return std::nullopt;
    }

  private:
    // The window's frame and panes are children of the window clip; the rest lie on the screen.
    ObjPtr surface(std::string_view name) const {
        if (name == "jaba" || name == "jamaCH44") {
            auto window = obj("aknadCH44");
            return window ? window->child(name) : nullptr;
        }
        return obj(name);
    }

    ClipPtr timer() const { return clip("lugerCH44"); }
    bool attemptOn() const {
        auto t = timer();
        return t && t->currentFrame() <= kAttemptEnd;
    }

    void showCount() {
        if (auto t = std::dynamic_pointer_cast<TextField>(obj("pihtasCH44")))
            t->setText(std::to_string(hits_));
    }

    void selectSlotAlone(int k) {
        for (int s = 1; s <= 3; ++s)
            if (auto slot = clip(n("pesa", s))) slot->showFrame(s == k ? 2 : 1);
    }

    // aCH44_2: the first selection of the pistol starts the game; later ones only select it;
    // a selected pistol is put down again. The clock runs on whatever the selection.
    void selectGun() {
        auto slot = clip(n("pesa", kGun));
        if (!slot) return;
        if (slot->currentFrame() == 1 && holding(kGun)) {
            if (!started_) {
                started_ = true;
                playEffect(sfx::together);
                if (auto t = timer()) {
                    t->playFrom(1);
                    t->setVisible(true);
                }
                if (auto t = obj("mituTextCH44")) t->setVisible(true);
                if (auto t = obj("pihtasCH44")) t->setVisible(true);
            }
            selectSlotAlone(kGun);
        } else if (slot->currentFrame() == 2) {
            slot->showFrame(1);
        }
    }

    // A bullet hole where the finger pressed, stretched as the surface is seen.
    void hole(HoleScale s) {
        auto kogum = obj(n("kogum"));
        ClipPtr h = game_.runtime().library().createClip(kBulletHole);
        if (!kogum || !h) return;
        Point at = game_.runtime().pointer();
        h->setX(at.x);
        h->setY(at.y);
        h->setScaleX(s.x);
        h->setScaleY(s.y);
        kogum->addChild(h);
        lastHole_ = h;
    }

    // koop, koops, koop2, koop2_2: a shot on a surface leaves a hole while an attempt is on; in
    // the pause and after the win the pistol only clicks.
    void shootSurface(HoleScale s) {
        if (!selected(kGun)) return;
        if (attemptOn()) {
            playEffect(sfx::sniper);
            hole(s);
        } else {
            playEffect(sfx::gunClick);
        }
    }

    // nonii1: a target hit in an attempt falls and counts once.
    void shootTarget(const ObjPtr& target) {
        if (!selected(kGun)) return;
        if (!attemptOn()) {
            playEffect(sfx::gunClick);
            return;
        }
        auto c = std::dynamic_pointer_cast<Clip>(target);
        if (!c) return;
        c->showFrame(kHit);
        c->setPointerEnabled(false);
        c->setChildrenPointerEnabled(false);
        playEffect(sfx::puzzleVahetus);
        playEffect(sfx::sniper);
        hole(kOnTarget);
        ++hits_;
        showCount();
    }

    void setTargets(int frame, bool live) {
        for (int i = 1; i <= kTargetCount; ++i) {
            auto t = clip("tuli" + std::to_string(i));
            if (!t) continue;
            if (frame) t->showFrame(frame);
            t->setPointerEnabled(live);
            t->setChildrenPointerEnabled(live);
        }
    }

    void clearHoles() {
        if (auto kogum = obj(n("kogum"))) kogum->removeAllChildren();
        lastHole_.reset();
    }

    // kllas: once a tick, the win first, then the end of an attempt, then the end of the pause.
    void kllas() {
        auto t = timer();
        if (!t) return;
        if (hits_ == kTargetCount) {
            clearHoles();
            playEffect(sfx::together);
            if (auto button = obj(n("uks"))) button->setPointerEnabled(true);
            t->showFrame(kWon);
            playEffect(sfx::uksAvaneb);
            if (auto level = clip(n("level"))) level->showFrame(2);
            unwatch(EventType::Tick, "kllas");
        } else if (t->currentFrame() == kAttemptEnd) {
            // The targets stand up again, but take no shots until the next attempt.
            setTargets(kStanding, false);
            playEffect(sfx::mjau);
            hits_ = 0;
            showCount();
        } else if (t->currentFrame() == kPauseEnd) {
            clearHoles();
            playEffect(sfx::together);
            t->playFrom(1);
            setTargets(0, true);
        }
    }

    int hits_ = 0;                  // mituPihtasCH44: targets hit in this attempt
    bool started_ = false;          // alustatudCH44: the pistol has been selected once
    std::weak_ptr<Clip> lastHole_;  // joodik: the hole made last
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage36ShootingRange>(game, row);
}

}  // namespace kh::stages::shooting_range
