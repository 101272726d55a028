// The options panel `valikud`, one persistent layer serving the menu (menu mode) and the stages
// (stage mode): music and effects toggles, help, the maker's games, and on a stage the ways back
// to the menu and the stage select. Also the Back key.
#include "shell/game_root.h"

namespace kh::game {

namespace {
constexpr double kPanelClosedY = -160, kPanelOpenY = 263;

void setShown(GameRoot& g, std::initializer_list<const char*> names, bool shown) {
    for (const char* n : names)
        if (auto o = g.panel(n)) o->setVisible(shown);
}
}  // namespace

void GameRoot::preparePanelOpening() {
    if (valikud->y() != kPanelClosedY) return;
    const DisplayObject* parent = valikud->parent();
    Matrix open = Matrix::translation(0, kPanelOpenY - kPanelClosedY);
    runtime().screens().prepareShown(valikud, parent ? parent->worldMatrix() * open : open);
}

void GameRoot::menukas() {
    if (valikud->y() == kPanelClosedY) {
        playEffect(sfx::selectah);
        valikud->setY(kPanelOpenY);
    } else if (valikud->y() == kPanelOpenY) {
        playEffect(sfx::selectah);
        valikud->setY(kPanelClosedY);
    }
}

void GameRoot::opp(Event&) {
    menukas();
}

void GameRoot::how(Event&) {
    if (screenIndex() == kMenuScreen) {
        playEffect(sfx::selectah);
        setShown(*this, {"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "uusGoTo"},
                 false);
        setShown(*this, {"boxOfHelp", "backster"}, true);
    } else if (onStageScreen()) {
        playEffect(sfx::selectah);
        setShown(*this, {"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "goTo"},
                 false);
        setShown(*this, {"boxOfHelp", "backster"}, true);
    }
}

void GameRoot::tagasiHowTost(Event&) {
    if (screenIndex() == kMenuScreen) {
        playEffect(sfx::selectah);
        setShown(*this, {"moreEsc"}, true);
        setShown(*this, {"levInside"}, false);
        setShown(*this, {"mySoundFX", "mySoundButton", "howTo", "uusGoTo"}, true);
        setShown(*this, {"boxOfHelp", "backster"}, false);
    } else if (onStageScreen()) {
        playEffect(sfx::selectah);
        setShown(*this, {"moreEsc", "levInside", "mySoundFX", "mySoundButton", "howTo", "goTo"},
                 true);
        setShown(*this, {"boxOfHelp", "backster"}, false);
    }
}

void GameRoot::backToHome(Event&) {
    playEffect(sfx::selectah);
    runCurrentCleanup();
    optionsBut->setVisible(false);
    valikud->setY(kPanelClosedY);
    goTo("menuScreen");
}

void GameRoot::backLevel(Event&) {
    playEffect(sfx::selectah);
    runCurrentCleanup();
    optionsBut->setVisible(false);
    valikud->setY(kPanelClosedY);
    goTo("selectScreen");
}

void GameRoot::toggleSound(Event&) {
    auto button = std::dynamic_pointer_cast<Clip>(panel("mySoundButton"));
    playEffect(sfx::selectah);
    soundOn = !soundOn;
    myTransform = soundOn ? 1.0 : 0.0;
    if (myChannel) myChannel->setVolume(*myTransform);
    if (button) {
        button->setAlpha(soundOn ? 1 : 0.5);
        button->showFrame(soundOn ? 1 : 2);
    }
}

void GameRoot::togFX(Event&) {
    auto button = std::dynamic_pointer_cast<Clip>(panel("mySoundFX"));
    // The click starts at the current effects volume; the new volume then goes to its channel,
    // so switching off cuts the click at once and switching on makes it heard.
    playEffect(sfx::selectah);
    FXOn = !FXOn;
    myFXTransform = FXOn ? 1.0 : 0.0;
    if (myFXChan) myFXChan->setVolume(*myFXTransform);
    if (button) {
        button->setAlpha(FXOn ? 1 : 0.5);
        button->showFrame(FXOn ? 1 : 2);
    }
}

void GameRoot::moreMore(Event&) {
    openLink("storeUrlMaker");
}

void GameRoot::handleKeys(AppEvent& e) {
    if (e.key != Key::Back) return;
    int screen = screenIndex();
    if (screen == kSelectScreen) {
        e.preventDefault();
        selectBack();
    } else if (onStageScreen()) {
        e.preventDefault();
        menukas();
    }
}

}  // namespace kh::game
