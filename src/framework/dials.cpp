/*
 * Runs three kinds of tap puzzle whose positions live in the screen's own objects. Frame dials and
 * the stepper move a clip on by one frame a tap, while rotating dials add degrees. A tick watcher
 * judges the frame dials, the tap itself judges the rotating ones, and the stepper only answers
 * done() when asked. Targets and start angles are matched to dials by index, so they must follow
 * the order of the groups' dials.
 */
#include "framework/dials.h"

#include "framework/stage.h"

namespace kh::game {

namespace {

// Shows the stage's first scene item: what most solved dials reveal.
void showFirstItem(StageUnit& stage) {
    if (auto item = stage.obj(stage.n("it", 1))) item->setVisible(true);
}

}  // namespace

// ---------------------------------------------------------------------------- frame-cycling

FrameDials::FrameDials(StageUnit& stage, FrameDialRow row, std::function<bool()> further,
                       std::function<void()> reveal)
    : Mechanism(stage),
      row_(std::move(row)),
      further_(std::move(further)),
      reveal_(std::move(reveal)) {}

// Lays the groups end to end: {a, b} and {c} give a, b, c, so targets[2] belongs to c.
std::vector<std::string> FrameDials::dialNames() const {
    std::vector<std::string> out;
    for (const DialGroup& g : row_.groups) out.insert(out.end(), g.dials.begin(), g.dials.end());
    return out;
}

void FrameDials::reset() {
    solved_ = false;
    // The tint is the first dial's colour setting with its colour set; it is applied on solving.
    tint_ = {};
    // An untinted row, a row with no dials or a missing first dial leaves the default setting
    // here, with only the colour set below.
    if (row_.tinted && !row_.groups.empty() && !row_.groups[0].dials.empty())
        if (auto first = stage_.obj(row_.groups[0].dials[0])) tint_ = first->colorTransform();
    tint_.setColor(kSolvedTint);
}

void FrameDials::attach() {
    for (const DialGroup& g : row_.groups)
        for (const std::string& dial : g.dials)
            stage_.attach(dial, EventType::Press, g.handler,
                          [this, dial, n = g.lastFrame](Event&) { tap(dial, n); });
    stage_.watchTicks(row_.watcher, [this](Event&) { watch(); });
}

// With lastFrame 5 and wrapFrame 1 a dial goes 4, 5, 1. A clip already past lastFrame stays put,
// without a sound.
void FrameDials::tap(const std::string& dial, int lastFrame) {
    auto c = stage_.clip(dial);
    if (!c) return;
    int f = c->currentFrame();
    if (f < lastFrame) {
        stage_.playEffect(row_.tapSound);
        c->showFrame(f + 1);
    } else if (f == lastFrame) {
        stage_.playEffect(row_.tapSound);
        c->showFrame(row_.wrapFrame);
    }
}

// Runs on ticks until solved. One missing clip, one wrong frame or a dial without a target ends
// the check, so targets must cover every dial; further_ is asked only once all frames fit.
void FrameDials::watch() {
    std::vector<std::string> names = dialNames();
    for (size_t i = 0; i < names.size(); ++i) {
        auto c = stage_.clip(names[i]);
        if (!c || i >= row_.targets.size() || c->currentFrame() != row_.targets[i]) return;
    }
    if (further_ && !further_()) return;
    for (const std::string& name : names) {
        auto c = stage_.obj(name);
        if (!c) continue;
        if (row_.tinted) c->setColorTransform(tint_);
        lock(*c, row_.lock);
    }
    // The frames still fit after solving, so a watcher left on would solve again at the next tick.
    stage_.unwatch(EventType::Tick, row_.watcher);
    stage_.playEffect(sfx::poss);
    solved_ = true;
    if (reveal_)
        reveal_();
    else
        showFirstItem(stage_);
}

// ---------------------------------------------------------------------------- item-driven

ItemStepper::ItemStepper(StageUnit& stage, StepperRow row)
    : Mechanism(stage), row_(std::move(row)) {}

void ItemStepper::attach() {
    for (const std::string& name : row_.clips)
        stage_.attach(name, EventType::Press, row_.handler, [this, name](Event&) { tap(name); });
}

// In once mode frame 2 is the end, even if the clip has more frames.
bool ItemStepper::atEnd(const Clip& c) const {
    return row_.once ? c.currentFrame() >= 2 : c.atLastFrame();
}

// Reads the clips afresh at each call; a missing clip counts as unfinished, an empty list as done.
bool ItemStepper::done() const {
    for (const std::string& name : row_.clips) {
        auto c = stage_.clip(name);
        if (!c || !atEnd(*c)) return false;
    }
    return true;
}

void ItemStepper::tap(const std::string& name) {
    auto c = stage_.clip(name);
    if (!c || !stage_.selected(row_.slot) || atEnd(*c)) return;
    stage_.playEffect(row_.stepSound);
    c->showFrame(c->currentFrame() + 1);
}

// ---------------------------------------------------------------------------- rotating

RotatingDials::RotatingDials(StageUnit& stage, RotatingRow row, std::function<void()> reveal)
    : Mechanism(stage), row_(std::move(row)), reveal_(std::move(reveal)) {}

std::vector<std::string> RotatingDials::dialNames() const {
    std::vector<std::string> out;
    for (const RotatingGroup& g : row_.groups)
        out.insert(out.end(), g.dials.begin(), g.dials.end());
    return out;
}

void RotatingDials::reset() {
    solved_ = false;
    std::vector<std::string> names = dialNames();
    // A dial beyond the end of startAngles keeps the rotation it has.
    for (size_t i = 0; i < names.size() && i < row_.startAngles.size(); ++i)
        if (auto d = stage_.obj(names[i])) d->setRotation(row_.startAngles[i]);
}

void RotatingDials::attach() {
    for (const RotatingGroup& g : row_.groups)
        for (const std::string& dial : g.dials)
            stage_.attach(dial, EventType::Press, g.handler,
                          [this, dial, step = g.step](Event&) { tap(dial, step); });
}

// Turns one dial, then tests them all for exactly 0: a dial at -90 with a step of 45 gets there in
// two taps, by way of -45. Start angles that are all 0 solve nothing by themselves, as only a tap
// runs the test.
void RotatingDials::tap(const std::string& dial, double step) {
    auto d = stage_.obj(dial);
    if (!d) return;
    d->setRotation(d->rotation() + step);
    stage_.playEffect(sfx::puzzleVahetus);
    std::vector<std::string> names = dialNames();
    for (const std::string& name : names) {
        auto o = stage_.obj(name);
        if (!o || o->rotation() != 0) return;
    }
    stage_.playEffect(sfx::poss);
    solved_ = true;
    for (const std::string& name : names) {
        auto o = stage_.obj(name);
        if (!o) continue;
        if (row_.overlayWhenSolved) o->setBlendMode(BlendMode::Overlay);
        lock(*o, row_.lock);
    }
    if (reveal_)
        reveal_();
    else
        showFirstItem(stage_);
}

}  // namespace kh::game
