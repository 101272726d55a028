#pragma once
// The real game, booted headless on a fresh store, steered through the driver's API.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/host.h"
#include "platform/headless/headless.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh::test {

struct GameFixture : ::testing::Test {
    headless::TempDir dir{"keyhole-game-test-"};
    std::unique_ptr<driver::DriverHost> host;
    std::unique_ptr<driver::Driver> d;

    // Writes a store file as a player's earlier runs would have left it.
    void writeStore(const std::string& text) {
        std::ofstream(std::filesystem::path(dir.path()) / "myData", std::ios::binary) << text;
    }
    void boot(const std::string& arch = "x86_64") {
        host = driver::makeGameHost({dir.path(), arch});
        d = std::make_unique<driver::Driver>(*host);
        d->setFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    }
    // Boots a fresh game on this store with stage `stage` the highest reached (the intro seen)
    // and plays on from the menu into it; `settle` more ticks let the way in clear. The sounds
    // started so far are dropped.
    void enterStage(int stage, int settle = 0) {
        d.reset();  // the earlier game goes first, so that it saves nothing over the new store
        host.reset();
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=" + std::to_string(stage + 1) + "\n");
        boot();
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv" + std::to_string(stage)));
        if (settle) d->tick(settle);
        soundNames();
    }
    game::GameRoot& root() { return driver::gameOf(*host).root(); }
    int frame(const std::string& name) {
        return static_cast<int>(d->get(name)["frame"].asNumber());
    }
    bool visible(const std::string& name) { return d->get(name)["visible"].asBool(); }
    void tapTimes(const std::string& name, int n) {
        for (int i = 0; i < n; ++i) d->tap(name);
    }
    double num(const std::string& fieldName) { return d->field(fieldName)["value"].asNumber(); }
    bool flag(const std::string& fieldName) { return d->field(fieldName)["value"].asBool(); }
    // Names of the sounds started since the last call.
    std::vector<std::string> soundNames() {
        std::vector<std::string> out;
        for (auto& s : d->sounds()["sounds"].asArray()) out.push_back(s.get("name")->asString());
        return out;
    }
    // Ticks until the screen shows `label`, at most `limit` ticks; returns the ticks it took.
    int tickUntilScreen(const std::string& label, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            d->tick();
            if (d->screenLabel() == label) return i;
        }
        return -1;
    }
};

}  // namespace kh::test
