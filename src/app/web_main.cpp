// The game in a web page: the browser backend, the saved store in the page's local storage, and
// the automation driver reachable from the page, so the browser is tested with the same line
// protocol as the desktop:
//
//     window.keyholeDriver("tap uksCH2")   -> '{"ok":true,"target":"uksCH2"}'
//     window.keyholeHitPoint("uksCH2")     -> '{"ok":true,"x":412.5,"y":210,"target":"uksCH2"}'
//
// keyholeDriver takes one protocol line and returns its JSON reply ("" for an empty line or a
// comment, which get none). keyholeHitPoint gives the point, in the 800x480 screen's units, where
// a finger would land on the object, for tests that tap with the browser's own touch events.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/host.h"
#include "driver/json.h"
#include "platform/web/canvas_backend.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_mixer.h"
#include "platform/web/web_store.h"
#include "shell/game.h"
#include "shell/game_root.h"

namespace kh::app {

namespace {

driver::JsonValue fieldJson(const game::FieldValue& v) {
    if (auto b = std::get_if<bool>(&v)) return driver::JsonValue(*b);
    if (auto d = std::get_if<double>(&v)) return driver::JsonValue(*d);
    if (auto s = std::get_if<std::string>(&v)) return driver::JsonValue(*s);
    return driver::JsonValue(nullptr);
}

// The game as the driver sees it in the page: the very game the player sees, in real time.
class PageHost final : public driver::DriverHost {
  public:
    PageHost(game::Game& game, driver::SoundLog& sounds) : game_(game), sounds_(sounds) {}

    Runtime& runtime() override { return game_.runtime(); }
    std::optional<driver::JsonValue> field(std::string_view name) override {
        auto v = game_.root().field(name);
        if (!v) return std::nullopt;
        return fieldJson(*v);
    }
    driver::KeyValues storeMemory() override { return driver::storeValues(game_.store().values()); }
    driver::KeyValues storeDisk() override { return driver::storeValues(game_.store().readDisk()); }
    std::vector<PlayRecord> takeSounds() override { return sounds_.take(); }
    bool bannerShown() override { return game_.root().ads().bannerShown(); }
    int takeInterstitials() override { return game_.root().ads().takeInterstitialRequests(); }
    bool screenshot(const std::string&, double, std::string& error) override {
        error = "the page takes no screenshots to files: take one of the canvas";
        return false;
    }

  private:
    game::Game& game_;
    driver::SoundLog& sounds_;
};

struct Page {
    driver::SoundLog sounds;
    std::unique_ptr<game::Game> game;
    std::unique_ptr<web::WebBackend> backend;
    std::unique_ptr<PageHost> host;
    std::unique_ptr<driver::Driver> driver;
};

}  // namespace

}  // namespace kh::app

int main() {
    using namespace kh;
    using namespace kh::app;
    // The page lives as long as the page does: nothing here is ever torn down.
    static Page page;
    // The page's canvas is taken for the game's frames before anything else asks it for a
    // context, so it is made the way the frames want it (opaque).
    static web::CanvasFrames frames("#keyhole");
    page.game = std::make_unique<game::Game>(game::GameOptions{"", "ARM"}, [](Runtime& rt) {
        auto m = web::makeMixer(rt);
        page.sounds.attach(*m);
        return m;
    });
    Runtime& rt = page.game->runtime();
    page.backend = std::make_unique<web::WebBackend>(rt);
    page.game->store().open(web::localStorageMedium(game::kStoreName));

    page.host = std::make_unique<PageHost>(*page.game, page.sounds);
    page.driver = std::make_unique<driver::Driver>(*page.host);
    page.backend->expose("keyholeDriver", [](const std::string& line) {
        auto reply = page.driver->execute(line);
        return reply ? reply->json() : std::string();
    });
    page.backend->expose("keyholeHitPoint", [](const std::string& name) {
        driver::HitPoint h = page.driver->hitPoint(name);
        driver::Reply r;
        if (!h.ok) {
            r = driver::Reply::failure(h.error);
        } else {
            r.with("x", h.point.x)
                .with("y", h.point.y)
                .with("target", page.driver->nameFor(h.target));
        }
        return r.json();
    });

    page.backend->setFrameDrawer([](Runtime& rt, const web::WebView& view, bool resized) {
        frames.draw(rt.root(), view.pixelWidth, view.pixelHeight, resized);
        // The page's load time is measured to the menu's first frame: a performance mark.
        static bool menuShown = false;
        if (!menuShown && rt.screens().index() == game::kMenuScreen) {
            menuShown = true;
            EM_ASM(performance.mark("keyhole-menu-first-frame"));
        }
    });

    page.game->start();
    page.backend->start();
    std::fputs("keyhole: the game is running\n", stderr);
    return 0;
}
