// The stage select: four pages of fifteen stage buttons on one strip, the page buttons, the way
// back to the menu and the offer of another of the maker's games.
#include "shell/game_root.h"
#include "shell/screens.h"

namespace kh::game {

namespace {

ObjPtr strip(GameRoot& g) {
    return g.screenObject("levels");
}

void detachPaging(GameRoot& g) {
    if (auto o = g.screenObject("prevButton")) o->off(EventType::Press, "prevStages");
    if (auto o = g.screenObject("nextButton")) o->off(EventType::Press, "nextStages");
    if (auto o = g.screenObject("backsButton")) o->off(EventType::Press, "menuBack");
}

void nextStages(GameRoot& g) {
    auto s = strip(g);
    auto prev = g.screenObject("prevButton");
    auto next = g.screenObject("nextButton");
    if (!s || !prev || !next) return;
    double x = s->x();
    if (x == 0 || x == -800 || x == -1600) {
        g.playEffect(sfx::selectah);
        s->setX(x - kPageWidth);
        prev->setVisible(true);
        if (x == -1600) next->setVisible(false);
    }
}

void prevStages(GameRoot& g) {
    auto s = strip(g);
    auto prev = g.screenObject("prevButton");
    auto next = g.screenObject("nextButton");
    if (!s || !prev || !next) return;
    double x = s->x();
    if (x == -800 || x == -1600 || x == -2400) {
        g.playEffect(sfx::selectah);
        s->setX(x + kPageWidth);
        prev->setVisible(x != -800);
        next->setVisible(true);
    }
}

void moseDown(GameRoot& g, Event& e) {
    auto button = e.currentTarget.lock();
    if (!button) return;
    g.playEffect(sfx::selectah);
    g.optionsBut->setVisible(true);
    detachPaging(g);
    // The label is built from the pressed button's own name: lv12 enters "lefkalv12".
    g.goTo("lefka" + button->name());
}

// A stage not yet reached takes no presses, so a press on it lands on the wall behind: the
// button under the finger rattles, so that the tap is seen to have been felt.
void lockedStageTapped(GameRoot& g, Event& e) {
    auto levels = strip(g);
    if (!levels) return;
    Point at{e.stageX, e.stageY};
    for (int n = g.numberOfButtons; n <= 60; ++n) {
        auto b = std::dynamic_pointer_cast<Clip>(levels->child("lv" + std::to_string(n)));
        if (b && b->visible() && b->hitsDeep(at)) {
            b->startEffect(kLockedRattle);
            return;
        }
    }
}

}  // namespace

void GameRoot::selectBack() {
    playEffect(sfx::selectah);
    if (auto o = screenObject("goffer")) o->off(EventType::Press, "offerings");
    detachPaging(*this);
    goToPrevious();
}

ScreenDef selectScreen(GameRoot& g) {
    ScreenDef d;
    d.label = "selectScreen";
    d.layout = {place("selectBackdrop", "selectBackdrop", 0, 0),
                place("levels", "levelStrip", 0, 0),
                place("prevButton", "prevButton", 60, 260),
                place("nextButton", "nextButton", 740, 260),
                place("backsButton", "backsButton", 70, 50),
                place("goffer", "gofferButton", 690, 50)};
    d.setup = [&g] {
        if (auto o = g.screenObject("prevButton")) o->setVisible(false);
        if (auto o = g.screenObject("selectBackdrop"))
            o->on(EventType::Press, "lockedStage", [&g](Event& e) { lockedStageTapped(g, e); });
        if (auto o = g.screenObject("backsButton"))
            o->on(EventType::Press, "menuBack", [&g](Event&) { g.selectBack(); });
        if (auto o = g.screenObject("goffer"))
            o->on(EventType::Press, "offerings", [&g](Event&) { g.openLink("storeUrlSibling1"); });
        auto levels = g.screenObject("levels");
        for (int n = 1; levels && n <= 60; ++n) {
            auto b = levels->child("lv" + std::to_string(n));
            if (!b) continue;
            b->setAlpha(0.5);
            b->setPointerEnabled(false);
        }
        for (int n = 1; levels && n < g.numberOfButtons && n <= 60; ++n) {
            auto b = levels->child("lv" + std::to_string(n));
            if (!b) continue;
            b->on(EventType::Press, "moseDown", [&g](Event& e) { moseDown(g, e); });
            b->setPointerEnabled(true);
            b->setAlpha(1);
        }
        if (auto o = g.screenObject("prevButton"))
            o->on(EventType::Press, "prevStages", [&g](Event&) { prevStages(g); });
        if (auto o = g.screenObject("nextButton"))
            o->on(EventType::Press, "nextStages", [&g](Event&) { nextStages(g); });
    };
    return d;
}

}  // namespace kh::game
