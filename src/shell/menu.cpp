// The main menu: Play (the intro on the first Play, then the highest stage reached), the stage
// select and the options panel in its menu mode.
#include "assets/art/layout.h"
#include "shell/game_root.h"
#include "shell/screens.h"

namespace kh::game {

namespace {

void detachMenuHandlers(GameRoot& g) {
    if (auto panel = g.screenObject("playPanel"))
        if (auto play = panel->child("playBut")) play->off(EventType::Press, "menuPlay");
    if (auto o = g.screenObject("levButton")) o->off(EventType::Press, "leva");
    if (auto o = g.screenObject("optButton")) o->off(EventType::Press, "oppt");
}

void teemeAra(GameRoot& g) {
    auto intro = g.screenClip("videoKlipp");
    if (!intro || intro->currentFrame() != kIntroLastFrame) return;
    detachMenuHandlers(g);
    intro->off(EventType::Tick, "teemeAra");
    g.optionsBut->setVisible(true);
    g.goTo("lefkalv1");
}

void menuPlay(GameRoot& g) {
    SavedStore& s = g.store();
    if (s.getInt(kIntroSeen).value_or(0) == 0) {
        g.playEffect(sfx::selectah);
        // The intro hides the menu: its stage select and options buttons, which the player
        // cannot see, take no presses while it runs (Play still does: a second Play skips it).
        for (const char* hidden : {"levButton", "optButton"})
            if (auto o = g.screenObject(hidden)) o->lock();
        if (auto intro = g.screenClip("videoKlipp")) {
            intro->playFrom(2);
            intro->on(EventType::Tick, "teemeAra", [&g](Event&) { teemeAra(g); });
        }
        // Reaches storage with the next flush.
        s.setInt(kIntroSeen, 1);
        return;
    }
    g.playEffect(sfx::selectah);
    detachMenuHandlers(g);
    g.optionsBut->setVisible(true);
    g.goTo("lefkalv" + std::to_string(g.numberOfButtons - 1));
}

void leva(GameRoot& g) {
    g.playEffect(sfx::selectah);
    detachMenuHandlers(g);
    g.goTo("selectScreen");
}

void tagasi(GameRoot& g);

void oppt(GameRoot& g) {
    auto playPanel = g.screenObject("playPanel");
    if (!playPanel || !playPanel->visible()) return;
    g.playEffect(sfx::selectah);
    if (auto o = g.screenObject("pildike2")) o->setVisible(true);
    if (auto o = g.screenObject("pildike1")) o->setVisible(false);
    if (auto o = g.panel("levInside")) o->setVisible(false);
    if (auto o = g.screenObject("optButton")) o->setVisible(false);
    if (auto o = g.screenObject("levButton")) o->setVisible(false);
    if (auto o = g.panel("uusGoTo")) {
        o->on(EventType::Press, "tagasi", [&g](Event&) { tagasi(g); });
        o->setVisible(true);
    }
    for (const char* c : {"goTo", "klose", "tausts"})
        if (auto o = g.panel(c)) o->setVisible(false);
    playPanel->setVisible(false);
    g.valikud->setY(263);
    g.valikud->setX(260);
}

void tagasi(GameRoot& g) {
    g.playEffect(sfx::selectah);
    if (auto o = g.screenObject("pildike2")) o->setVisible(false);
    if (auto o = g.screenObject("pildike1")) o->setVisible(true);
    if (auto o = g.panel("levInside")) o->setVisible(true);
    if (auto o = g.screenObject("optButton")) o->setVisible(true);
    if (auto o = g.screenObject("levButton")) o->setVisible(true);
    if (auto o = g.panel("uusGoTo")) o->setVisible(false);
    for (const char* c : {"goTo", "klose", "tausts"})
        if (auto o = g.panel(c)) o->setVisible(true);
    if (auto o = g.screenObject("playPanel")) o->setVisible(true);
    g.valikud->setY(-160);
    g.valikud->setX(397);
    if (auto o = g.panel("uusGoTo")) o->off(EventType::Press, "tagasi");
}

}  // namespace

ScreenDef menuScreen(GameRoot& g) {
    ScreenDef d;
    d.label = "menuScreen";
    d.layout = {
        place("menuBackdrop", "menuBackdrop", 0, 0), place("pildike1", "menuPicture1", 0, 0),
        place("pildike2", "menuPicture2", 0, 0),     place("playPanel", "playPanel", 400, 250),
        place("levButton", "levButton", 300, 372),   place("optButton", "optButton", 500, 372),
        place("videoKlipp", "videoKlipp", 0, 0)};
    // The intro plays over the menu without taking its presses: a second Play still works.
    d.layout.back().init = [](DisplayObject& o) { o.lock(); };
    d.setup = [&g] {
        if (auto o = g.screenObject("pildike2")) o->setVisible(false);
        g.numberOfButtons = g.savedCounter();
        if (auto panel = g.screenObject("playPanel"))
            if (auto play = panel->child("playBut"))
                play->on(EventType::Press, "menuPlay", [&g](Event&) { menuPlay(g); });
        if (auto o = g.screenObject("levButton"))
            o->on(EventType::Press, "leva", [&g](Event&) { leva(g); });
        if (auto o = g.screenObject("optButton"))
            o->on(EventType::Press, "oppt", [&g](Event&) { oppt(g); });
        // While the menu waits, the pictures of where its buttons lead are made: the room Play
        // leads to first, then the stage select.
        bool introSeen = g.store().getInt(kIntroSeen).value_or(0) != 0;
        ScreenSequence& screens = g.runtime().screens();
        screens.prepare(introSeen ? "lefkalv" + std::to_string(g.numberOfButtons - 1) : "lefkalv1",
                        true);
        screens.prepare("selectScreen", true);
    };
    return d;
}

}  // namespace kh::game
