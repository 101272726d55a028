// The final screen after stage 60: three doors opened by their own items, each then linking to
// another of the maker's games; the rate and menu buttons.
#include "game_test_support.h"

namespace kh {
namespace {

struct Final : test::GameFixture {
    void SetUp() override {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n");
        boot();
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv60"));
        // Stage 60's twelve goldfish netted, the key shows on the gravel.
        for (int k : {3, 4, 8, 9, 11, 14, 16, 17, 18, 19, 24, 25})
            d->tap("kalaCH57_" + std::to_string(k));
        d->tick();
        d->tap("itCH57_1");
        d->tap("asiCH57_1");
        d->tap("uksCH57");
    }
    void walkThrough() {
        d->tap("uksCH57");
        ASSERT_EQ(tickUntilScreen("l6pp", 60), 32);  // stage 60's exit switches at frame 33
        d->tick(30);  // its animation plays out over the final screen
        soundNames();
        d->links();
    }
};

TEST_F(Final, EachItemOpensItsOwnDoorWhichThenLinks) {
    walkThrough();
    EXPECT_FALSE(d->get("optionsBut")["visible"].asBool());
    EXPECT_FALSE(d->get("mitmesLevel")["visible"].asBool());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(d->get("linkDoor" + std::to_string(k))["alpha"].asNumber(), 0) << k;
    // A closed door with nothing selected, or another door's item, is locked.
    d->tap("linkDoor1");
    d->tap("linkDoor1");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"uksKinni"});
    d->tick(30);
    d->tap("asiCH00_2");
    d->tap("asiCH00_3");  // one item at a time
    EXPECT_TRUE(d->expectFrame("pesaCH00_2", 1));
    EXPECT_TRUE(d->expectFrame("pesaCH00_3", 2));
    d->tap("linkDoor1");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"uksKinni"});
    d->tap("linkDoor3");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"uksAvaneb"});
    EXPECT_EQ(d->get("linkDoor3")["alpha"].asNumber(), 1);
    EXPECT_FALSE(d->get("asiCH00_3")["visible"].asBool());
    EXPECT_TRUE(d->links()["links"].asArray().empty());
    d->tap("linkDoor3");
    auto links = d->links()["links"].asArray();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].asString().find("/store/apps/details?id="), std::string::npos);
    d->tap("rateButton");
    EXPECT_EQ(d->links()["links"].asArray().size(), 1u);
    d->tap("tagasi_alguses");
    EXPECT_TRUE(d->expectScreen("menuScreen"));
    EXPECT_FALSE(d->get("optionsBut")["visible"].asBool());
}

TEST_F(Final, APanelLeftOpenOnTheLastStageClosesHere) {
    d->tap("optionsBut");
    ASSERT_EQ(d->get("valikud")["y"].asNumber(), 263);
    walkThrough();
    EXPECT_EQ(d->get("valikud")["y"].asNumber(), -160);
}

}  // namespace
}  // namespace kh
