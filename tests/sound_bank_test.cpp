// The sound bank, listened to with numbers: every effect is there under its bank name, starts at
// once, is audible and never clips, has the length its use needs and the character of what it
// marks; the loops join without a click; the bank is the same on every build; the export writes
// playable WAV files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "assets/sounds/sound_assets.h"
#include "sound_analysis.h"

namespace kh {
namespace {

namespace sa = sound_analysis;

const SoundBank& bank() {
    static const SoundBank b = buildSoundBank();
    return b;
}

const Sound& sound(const char* name) {
    const Sound* s = bank().find(name);
    if (!s) {
        ADD_FAILURE() << "no sound " << name;
        static const Sound none;
        return none;
    }
    return *s;
}

// The 58 effects the game plays, by bank name.
const char* const kEffects[] = {
    "miner",    "chainLopp",   "chainSaw",      "hamShot3",   "hamShot",  "svaip",    "mcHammer",
    "spraying", "wallDown",    "gunClick",      "mjau",       "sniper",   "ratchet",  "lazz",
    "reload",   "glock",       "coin",          "drum",       "poleb",    "kromps",   "gong",
    "wDrip2",   "wDrip",       "kraaniK",       "hitGround",  "shotter",  "raiumine", "plahvatus",
    "shatter",  "votiKukub",   "sula",          "onFire",     "kustuta",  "voolab",   "lazer",
    "magneto",  "loikama",     "popping",       "blow",       "popz",     "vise4",    "beep",
    "scratch",  "bounce",      "swis",          "poss",       "negative", "slide",    "uksAvaneb",
    "uksKinni", "collectItem", "puzzleVahetus", "kirstLahti", "drill",    "cracker",  "together",
    "smash",    "selectah"};

// The loops: played with large loop counts (the saw for a whole cut of a chain, the gun with
// loop count 50, the music with 1000), so the end must lead into the start.
const std::set<std::string> kLoops = {"chainSaw", "shotter", "TitleMusic"};

TEST(SoundBank, HoldsEveryEffectAndTheMusicUnderTheirBankNames) {
    std::set<std::string> expected(std::begin(kEffects), std::end(kEffects));
    ASSERT_EQ(expected.size(), 58u);
    expected.insert("TitleMusic");
    auto names = bank().names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), 59u) << "no name twice";
    EXPECT_EQ(effectNames().size(), 58u);
    for (const auto& s : bank().sounds()) {
        EXPECT_EQ(s->sampleRate, 44100) << s->name;
        // Effects are made from one channel and kept as one; the music is stereo.
        EXPECT_EQ(s->channels, s->name == "TitleMusic" ? 2 : 1) << s->name;
        EXPECT_EQ(s->samples.size(), s->stride() * s->frames()) << s->name;
    }
    EXPECT_EQ(bank().find("noSuchSound"), nullptr);
}

TEST(SoundBank, EverySoundIsAudibleStartsAtOnceAndNeverClips) {
    for (const auto& s : bank().sounds()) {
        SCOPED_TRACE(s->name);
        const std::vector<float> sides[] = {s->leftSide(), s->rightSide()};
        for (const auto& side : sides) {
            const auto* ch = &side;
            double p = sa::peak(*ch);
            EXPECT_LT(p, 0.97) << "peak must stay below full scale";
            EXPECT_GT(p, 0.3) << "too quiet at its loudest";
            EXPECT_GT(sa::rms(*ch), 0.04) << "too quiet overall (RMS below -28 dBFS)";
        }
        // An effect answers a tap: it is heard within a few frames. The ghost rises slowly on
        // purpose.
        double limit = s->name == "vise4" ? 150 : 60;
        EXPECT_LT(sa::onsetMs(s->leftSide()), limit);
        if (!kLoops.count(s->name)) {
            // One-shots start and end on silence, so playing them never clicks.
            EXPECT_LT(std::fabs(s->left(0)), 0.01f);
            EXPECT_LT(std::fabs(s->left(s->frames() - 1)), 0.01f);
        }
    }
}

TEST(SoundBank, EachSoundHasTheLengthItsUseNeeds) {
    struct Case {
        const char* name;
        double minMs, maxMs;
        const char* why;
    };
    const Case cases[] = {
        {"uksKinni", 500, 1000, "gates the locked-door sound: one rattle per tap, not too long"},
        {"chainSaw", 149000.0 / 30, 10000, "played once per press: covers a whole 149-tick cut"},
        {"shotter", 300, 2000, "a burst looped 50 times while the trigger is held"},
        {"sula", 100, 500, "restarted on every tick of melting"},
        {"beep", 80, 250, "a keypad key, also played twice in a row"},
        {"puzzleVahetus", 30, 200, "a soft click on every dial step"},
        {"selectah", 50, 250, "every menu press"},
        {"loikama", 80, 500, "23 taps in a row"},
        {"collectItem", 200, 900, "a quick pick-up"},
        {"uksAvaneb", 600, 2000, "a door swinging open"},
        {"poss", 500, 1600, "a short success phrase"},
        {"negative", 200, 700, "a short buzz"},
        {"gong", 2500, 6000, "a gong rings on"},
        {"plahvatus", 1500, 4000, "an explosion rolls away"},
        {"wallDown", 1500, 4000, "a wall collapses"},
        {"TitleMusic", 30000, 120000, "the tune is at least half a minute"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.name) + ": " + k.why);
        double ms = sound(k.name).durationMs();
        EXPECT_GE(ms, k.minMs);
        EXPECT_LE(ms, k.maxMs);
    }
    // Every other effect: a short sound, never a long silence.
    for (const char* name : kEffects) {
        double ms = sound(name).durationMs();
        EXPECT_GE(ms, 40) << name;
        EXPECT_LE(ms, 6500) << name;
    }
}

TEST(SoundBank, EachEffectHasTheCharacterOfWhatItMarks) {
    auto pitch = [](const char* n, double t, double lo, double hi) {
        return sa::pitchHz(sound(n).leftSide(), t, lo, hi);
    };
    // A low buzz for a wrong answer.
    double buzz = pitch("negative", 0.2, 50, 400);
    EXPECT_GT(buzz, 80);
    EXPECT_LT(buzz, 130);
    // A clean keypad beep around 1 kHz, ending in a gap so that two plays are two beeps.
    const Sound& beep = sound("beep");
    EXPECT_NEAR(sa::dominantHz(beep.leftSide()), 1180, 60);
    EXPECT_LT(sa::rmsBetween(beep.leftSide(), beep.durationMs() - 40, beep.durationMs()), 0.001);
    // The cat: the pitch rises and falls, in a cat's range.
    double m0 = pitch("mjau", 0.1, 300, 1200), m1 = pitch("mjau", 0.35, 300, 1200),
           m2 = pitch("mjau", 0.7, 300, 1200);
    EXPECT_GT(m1, m0 * 1.2);
    EXPECT_GT(m1, m2 * 1.2);
    EXPECT_GT(m2, 350);
    EXPECT_LT(m1, 1100);
    // The saw stopping winds down.
    EXPECT_GT(pitch("chainLopp", 0.05, 20, 400), 2 * pitch("chainLopp", 0.6, 20, 400));
    // Low things are low, bright things bright.
    EXPECT_LT(sa::dominantHz(sound("drum").leftSide()), 200);
    EXPECT_LT(sa::dominantHz(sound("gong").leftSide()), 300);
    EXPECT_LT(sa::dominantHz(sound("hitGround").leftSide()), 200);
    EXPECT_GT(sa::centroidHz(sound("coin").leftSide()), 2500);
    EXPECT_GT(sa::centroidHz(sound("shatter").leftSide()), 4000);
    EXPECT_LT(sa::centroidHz(sound("drum").leftSide()), 600);
    // Repeated attacks: automatic fire, a rattled latch, a ratchet's clicks.
    EXPECT_GE(sa::onsets(sound("shotter").leftSide()), 8) << "rounds in one second of fire";
    EXPECT_GE(sa::onsets(sound("uksKinni").leftSide()), 3);
    EXPECT_GE(sa::onsets(sound("ratchet").leftSide()), 5);
    // Single shots and clicks are single attacks.
    for (const char* n : {"glock", "cracker", "popz", "puzzleVahetus", "selectah"})
        EXPECT_EQ(sa::onsets(sound(n).leftSide()), 1) << n;
}

TEST(SoundBank, LoopsJoinWithoutAClick) {
    for (const auto& name : kLoops) {
        SCOPED_TRACE(name);
        const Sound& s = sound(name.c_str());
        const std::vector<float> sides[] = {s.leftSide(), s.rightSide()};
        for (const auto& side : sides) {
            const auto* ch = &side;
            const auto& x = *ch;
            ASSERT_GT(x.size(), 1000u);
            // The step from the last sample back to the first is an ordinary step of the sound.
            std::vector<float> steps;
            for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            float p99 = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(x.front() - x.back()), p99);
            // No fade at either end: looped, it plays on at the same level.
            double head = sa::rmsBetween(x, 0, 100),
                   tail = sa::rmsBetween(x, s.durationMs() - 100, s.durationMs());
            EXPECT_GT(head, 0.3 * tail);
            EXPECT_GT(tail, 0.3 * head);
        }
    }
}

TEST(SoundBank, MeltingSizzleRestartedEveryTickDoesNotClip) {
    // The melt restarts `sula` on each of 39 ticks; at 30 ticks a second the overlapping plays
    // add up (the mixer sums them).
    const auto x = sound("sula").leftSide();
    const size_t tick = 44100 / 30;
    std::vector<float> sum(x.size() + 39 * tick, 0.0f);
    for (size_t k = 0; k < 39; ++k)
        for (size_t i = 0; i < x.size(); ++i) sum[k * tick + i] += x[i];
    EXPECT_LT(sa::peak(sum), 1.0);
}

TEST(SoundBank, IsTheSameOnEveryBuild) {
    for (const char* name : {"uksKinni", "shatter", "chainSaw", "TitleMusic"}) {
        auto again = buildSound(name);
        ASSERT_TRUE(again) << name;
        EXPECT_EQ(again->samples, sound(name).samples) << name;
    }
    EXPECT_FALSE(buildSound("noSuchSound"));
}

// ---- Export -------------------------------------------------------------------------------------

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("keyhole_sound_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

uint32_t le32(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
int16_t le16(const std::string& b, size_t at) {
    return static_cast<int16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

TEST(SoundExport, WritesEveryEntryAsA16BitStereoWav) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(exportSounds(bank(), (dir.path / "sub").string(), error)) << error;
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path / "sub")) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".wav");
        EXPECT_NE(bank().find(e.path().stem().string()), nullptr) << e.path();
    }
    EXPECT_EQ(files, 59u);

    const Sound& s = sound("coin");
    std::string b = readFile(dir.path / "sub" / "coin.wav");
    ASSERT_EQ(b.size(), 44 + s.frames() * 4);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(le16(b, 20), 1);  // PCM
    EXPECT_EQ(le16(b, 22), 2);  // stereo
    EXPECT_EQ(le32(b, 24), 44100u);
    EXPECT_EQ(le16(b, 34), 16);  // bits
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(le32(b, 40), s.frames() * 4);
    // Samples are the sound's, scaled to 16 bits.
    for (size_t i : {size_t(0), s.frames() / 7, s.frames() / 2, s.frames() - 1}) {
        EXPECT_NEAR(le16(b, 44 + 4 * i) / 32767.0, s.left(i), 1.0 / 32767) << i;
        EXPECT_NEAR(le16(b, 46 + 4 * i) / 32767.0, s.right(i), 1.0 / 32767) << i;
    }
}

TEST(SoundExport, ReportsWhatWentWrong) {
    TempDir dir;
    std::filesystem::create_directories(dir.path);
    std::ofstream(dir.path / "file") << "x";
    std::string error;
    EXPECT_FALSE(exportSounds(bank(), (dir.path / "file").string(), error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
    // A bank name that would write outside the directory is refused, not followed.
    SoundBank bad;
    Sound s;
    s.name = "../escape";
    s.samples = {0, 0};
    bad.add(s);
    error.clear();
    EXPECT_FALSE(exportSounds(bad, (dir.path / "out").string(), error));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "escape.wav"));
}

TEST(SoundExport, CommandLineWritesTheFilesAndSaysWhere) {
    TempDir dir;
    std::string out = (dir.path / "wav").string();
    std::string cmd = std::string("\"") + KEYHOLE_BINARY + "\" --export-sounds \"" + out +
                      "\" > \"" + (dir.path.string() + ".log") + "\" 2>&1";
    std::filesystem::create_directories(dir.path);
    int rc = std::system(cmd.c_str());
    std::string log = readFile(dir.path.string() + ".log");
    std::filesystem::remove(dir.path.string() + ".log");
    EXPECT_EQ(rc, 0) << log;
    EXPECT_NE(log.find(out), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out) / "uksKinni.wav"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out) / "TitleMusic.wav"));
    // Into a path that is a file: the message and status 1.
    std::ofstream(dir.path / "plain") << "x";
    cmd = std::string("\"") + KEYHOLE_BINARY + "\" --export-sounds \"" +
          (dir.path / "plain").string() + "\" > /dev/null 2>&1";
    int bad = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 1);
}

}  // namespace
}  // namespace kh
