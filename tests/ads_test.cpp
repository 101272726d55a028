// The advert stand-ins: a banner at the bottom centre, interstitials that take the presses meant
// for them and close by themselves or with their close button.
#include <gtest/gtest.h>

#include "platform/ads.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace kh {
namespace {

struct AdsFixture : ::testing::Test {
    ArtLibrary lib;
    Runtime rt{lib};
    ObjPtr layer = DisplayObject::makeContainer("adverts");
    AdServices ads{rt, layer, {"banner", {"one", "two"}, {"https://example.org/one", ""}}};
    std::vector<std::string> log;
    AdsFixture() {
        lib.add(test::boxArt("box", 800, 480));
        auto game = lib.create("box");
        game->setName("game");
        rt.screenLayer()->addChild(game);
        rt.root().addChild(layer);
        game->on(EventType::Press, "g", [this](Event&) { log.push_back("game"); });
        rt.root().on(EventType::Press, "w", [this](Event&) { log.push_back("watcher"); });
    }
};

TEST_F(AdsFixture, ServicesStartOnlyWithIdsOfTheirForm) {
    EXPECT_FALSE(ads.startInterstitial("123", "abc"));
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialShown());
    EXPECT_EQ(ads.takeInterstitialRequests(), 1);  // asked for, though nothing could show
    EXPECT_FALSE(ads.initBanner("short"));
    ads.showBanner();
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_TRUE(ads.initBanner("123456789012345"));
    ads.showBanner();
    ASSERT_TRUE(ads.bannerShown());
    Rect b = ads.bannerObject()->bounds();
    EXPECT_DOUBLE_EQ(b.x, 240);
    EXPECT_DOUBLE_EQ(b.bottom(), 480);
    // A press on the banner stays with the banner.
    rt.pointerDown(400, 460);
    EXPECT_TRUE(log.empty());
    rt.pointerDown(400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"game", "watcher"}));
}

TEST_F(AdsFixture, TheTouchInProgressWhenAnAdvertAppearsBelongsToTheGame) {
    ASSERT_TRUE(ads.startInterstitial("0123456789abcdef01234567",
                                      "0123456789abcdef0123456789abcdef01234567"));
    // The game shows an advert from a press (as an open door of stage 12 does when tapped).
    rt.screenLayer()->child("game")->on(EventType::Press, "door",
                                        [this](Event&) { ads.showInterstitial(); });
    rt.pointerDown(100, 100);
    ASSERT_TRUE(ads.interstitialShown());
    rt.pointerUp(100, 100);  // that tap's release lands on the advert: it opens nothing
    EXPECT_TRUE(rt.links().take().empty());
    EXPECT_TRUE(ads.interstitialShown());
    // A tap of its own, press and release on it, opens its link.
    rt.pointerDown(100, 100);
    rt.pointerUp(100, 100);
    EXPECT_EQ(rt.links().take(), std::vector<std::string>{"https://example.org/one"});
    EXPECT_FALSE(ads.interstitialShown());
}

TEST_F(AdsFixture, InterstitialTakesPressesAndClosesBySelfOrButton) {
    ASSERT_TRUE(ads.startInterstitial("0123456789abcdef01234567",
                                      "0123456789abcdef0123456789abcdef01234567"));
    ads.showInterstitial();
    ASSERT_TRUE(ads.interstitialShown());
    rt.pointerDown(100, 100);
    rt.pointerUp(100, 100);  // the advert's own link opens; the game hears nothing
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt.links().take(), std::vector<std::string>{"https://example.org/one"});
    EXPECT_FALSE(ads.interstitialShown());

    ads.showInterstitial();  // the second advert has no link: only time or the button close it
    for (int i = 0; i < AdServices::kInterstitialSeconds * 30 - 1; ++i) rt.tick();
    EXPECT_TRUE(ads.interstitialShown());
    rt.tick();
    EXPECT_FALSE(ads.interstitialShown());

    ads.showInterstitial();
    rt.pointerDown(766, 34);  // the close button
    EXPECT_FALSE(ads.interstitialShown());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ads.takeInterstitialRequests(), 3);
    EXPECT_EQ(rt.root().listenerCount(EventType::Tick), 0u);  // no watcher of the game's is used
}

}  // namespace
}  // namespace kh
