// The saved store: durable flushes, reading back, and damaged files kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "platform/store.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

const std::string kOversizedText = "levelsUnlocked=7\npad=" + std::string(64 * 1024, 'x') + "\n";
const std::string_view kOversized = kOversizedText;

struct StoreDir : ::testing::Test {
    fs::path dir;
    StoreDir() {
        dir = fs::temp_directory_path() /
              ("keyhole-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    ~StoreDir() override { fs::remove_all(dir); }
    void write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "myData", std::ios::binary) << text;
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(StoreDir, FlushWritesKeyValueLinesThatReadBack) {
    SavedStore s;
    ASSERT_TRUE(s.open(dir.string(), "myData"));  // the directory is created
    EXPECT_TRUE(s.readDisk().empty());
    s.setInt("levelsUnlocked", 5);
    s.setInt("kasAlgusJubaOlnud", 1);
    EXPECT_TRUE(s.unflushed());
    EXPECT_TRUE(s.readDisk().empty());  // nothing on storage before the flush
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(s.unflushed());
    EXPECT_EQ(read(dir / "myData"), "kasAlgusJubaOlnud=1\nlevelsUnlocked=5\n");
    EXPECT_FALSE(fs::exists(dir / "myData.tmp"));

    SavedStore again;
    again.open(dir.string(), "myData");
    EXPECT_EQ(again.getInt("levelsUnlocked"), 5);
    EXPECT_FALSE(again.wasDamaged());
}

TEST_F(StoreDir, DamagedFilesAreKeptAsideAndReadableLinesKept) {
    struct Case {
        std::string_view text;
        bool damaged;
        const char* levels;  // what survives, "" for nothing
    } cases[] = {
        {"levelsUnlocked=7\n"sv, false, "7"},
        {"levelsUnlocked=7\r\n\n"sv, false, "7"},
        {"levelsUnlocked=7\ngarbage line\n"sv, true, "7"},
        {"\xff\xfe\x00\x01"sv, true, ""},
        {"levelsUnlocked=\xc3\x28\n"sv, true, ""},
        {"=3\nlevels Unlocked=4\n"sv, true, ""},
        // Text that only looks like UTF-8: an overlong '/', a surrogate, a value past U+10FFFF.
        {"levelsUnlocked=\xc0\xaf\n"sv, true, ""},
        {"levelsUnlocked=\xed\xa0\x80\n"sv, true, ""},
        {"levelsUnlocked=\xf4\x90\x80\x80\n"sv, true, ""},
        // Larger than any store the game writes: not read at all.
        {kOversized, true, ""},
    };
    for (auto& c : cases) {
        fs::remove_all(dir);
        write(std::string(c.text));
        SavedStore s;
        s.open(dir.string(), "myData");
        EXPECT_EQ(s.wasDamaged(), c.damaged) << c.text.substr(0, 20);
        EXPECT_EQ(s.get("levelsUnlocked").value_or(""), c.levels) << c.text.substr(0, 20);
        EXPECT_EQ(fs::exists(dir / "myData.damaged"), c.damaged) << c.text.substr(0, 20);
    }
    // A second damaged file does not overwrite the first copy.
    fs::remove_all(dir);
    write("one\n");
    {
        SavedStore s;
        s.open(dir.string(), "myData");
    }
    write("two\n");
    {
        SavedStore s;
        s.open(dir.string(), "myData");
    }
    EXPECT_EQ(read(dir / "myData.damaged"), "one\n");
    EXPECT_EQ(read(dir / "myData.damaged.2"), "two\n");
}

TEST_F(StoreDir, ValuesCannotBreakTheLineFormat) {
    SavedStore s;
    s.open(dir.string(), "myData");
    EXPECT_TRUE(s.set("note", "a\nlevelsUnlocked=61"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.set("bad key", "x"));
    EXPECT_FALSE(s.setInt(std::string(65, 'k'), 1));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("'bad key'"), std::string::npos) << said;
    EXPECT_NE(said.find("'" + std::string(65, 'k') + "'"), std::string::npos) << said;
    s.flush();
    SavedStore again;
    again.open(dir.string(), "myData");
    EXPECT_FALSE(again.wasDamaged());
    EXPECT_FALSE(again.has("levelsUnlocked"));
    EXPECT_FALSE(again.has("bad key"));
    EXPECT_EQ(again.get("note"), "a levelsUnlocked=61");
}

TEST_F(StoreDir, IntegersAreReadStrictly) {
    write(std::string("a=12\nb=12x\nc= 3\nd=99999999999999999999999\ne=-4\nf=9\0zz\n"sv));
    SavedStore s;
    s.open(dir.string(), "myData");
    EXPECT_EQ(s.getInt("a"), 12);
    EXPECT_EQ(s.getInt("b"), std::nullopt);
    EXPECT_EQ(s.getInt("c"), std::nullopt);
    EXPECT_EQ(s.getInt("d"), std::nullopt);
    EXPECT_EQ(s.getInt("e"), -4);
    EXPECT_EQ(s.getInt("f"), std::nullopt);  // a hidden NUL byte does not make "9" of it
}

TEST_F(StoreDir, APipeOrDirectoryInItsPlaceIsNotRead) {
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "myData").c_str(), 0600), 0);
    SavedStore s;
    EXPECT_FALSE(s.open(dir.string(), "myData"));  // returns at once instead of waiting
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(dir / "myData.damaged"));
    s.setInt("levelsUnlocked", 3);
    EXPECT_TRUE(s.flush());  // the progress is saved in the pipe's place
    EXPECT_EQ(read(dir / "myData"), "levelsUnlocked=3\n");

    fs::remove_all(dir);
    fs::create_directories(dir / "myData");
    SavedStore d;
    EXPECT_FALSE(d.open(dir.string(), "myData"));
    EXPECT_FALSE(d.flush());  // says so, and nothing is lost that was there
    EXPECT_TRUE(fs::is_directory(dir / "myData"));
}

TEST_F(StoreDir, ADamagedFileWithoutACopyIsNotWrittenOver) {
    write("levelsUnlocked=7\ngarbage line\n");
    // Every name a copy could take is in use.
    std::ofstream(dir / "myData.damaged") << "old";
    for (int n = 2; n < 1000; ++n) std::ofstream(dir / ("myData.damaged." + std::to_string(n)));
    SavedStore s;
    s.open(dir.string(), "myData");
    ASSERT_TRUE(s.wasDamaged());
    s.setInt("levelsUnlocked", 9);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(read(dir / "myData"), "levelsUnlocked=7\ngarbage line\n");
    // Once a copy can be kept, the next flush keeps it and saves.
    fs::remove(dir / "myData.damaged.500");
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(read(dir / "myData.damaged.500"), "levelsUnlocked=7\ngarbage line\n");
    EXPECT_EQ(read(dir / "myData"), "levelsUnlocked=9\n");
}

TEST_F(StoreDir, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
    write("levelsUnlocked=2\n");
    std::ofstream(dir / "myData.tmp-1-0") << "left by a game that stopped mid-save";
    SavedStore s;
    s.open(dir.string(), "myData");
    EXPECT_FALSE(fs::exists(dir / "myData.tmp-1-0"));
    std::ofstream(dir / "victim") << "precious";
    fs::create_symlink(dir / "victim", dir / "myData.tmp");
    s.setInt("levelsUnlocked", 4);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(read(dir / "victim"), "precious");
    EXPECT_EQ(read(dir / "myData"), "levelsUnlocked=4\n");
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("myData.tmp-"), std::string::npos);
}

TEST_F(StoreDir, ASecondGameOnTheSameStoreIsToldSo) {
    auto first = std::make_unique<SavedStore>();
    ::testing::internal::CaptureStderr();
    first->open(dir.string(), "myData");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    auto second = std::make_unique<SavedStore>();
    ::testing::internal::CaptureStderr();
    second->open(dir.string(), "myData");
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another running game uses the saved store"), std::string::npos) << said;
    // Both still save; the one that flushes last is what storage holds.
    first->setInt("levelsUnlocked", 3);
    second->setInt("levelsUnlocked", 5);
    EXPECT_TRUE(first->flush());
    EXPECT_TRUE(second->flush());
    EXPECT_EQ(read(dir / "myData"), "levelsUnlocked=5\n");
    // A store opened after both have gone is alone again.
    first.reset();
    second.reset();
    SavedStore later;
    ::testing::internal::CaptureStderr();
    later.open(dir.string(), "myData");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A store kept elsewhere than in a file (the browser's local storage) is read at open and
// written only at flushes, each time as one whole text; damaged text is copied aside before it
// is replaced, and not replaced while no copy could be kept.
TEST(StoreMediumSeam, WritesTheWholeTextOnlyAtFlushes) {
    struct Memory final : StoreMedium {
        std::string where_ = "memory", text;
        bool present = false, copyFails = false;
        std::vector<std::string> writes, copies;
        const std::string& where() const override { return where_; }
        Read read(std::string& out) const override {
            if (!present) return Read::Missing;
            out = text;
            return Read::Read;
        }
        bool write(const std::string& t) override {
            writes.push_back(t);
            text = t, present = true;
            return true;
        }
        Copy keepCopy(const std::string&, std::string& copy) override {
            if (!present) return Copy::Nothing;
            if (copyFails) return Copy::Failed;
            copies.push_back(text);
            copy = "memory.damaged";
            return Copy::Kept;
        }
    };
    auto owned = std::make_unique<Memory>();
    Memory& m = *owned;
    m.present = true;
    m.text = "levelsUnlocked=4\nnot a line\n";
    m.copyFails = true;
    SavedStore s;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.open(std::move(owned)));
    EXPECT_TRUE(s.wasDamaged());
    EXPECT_EQ(s.getInt("levelsUnlocked"), 4);
    s.setInt("levelsUnlocked", 5);
    s.setInt("rateBox", 0);
    EXPECT_TRUE(m.writes.empty()) << "setting a value writes nothing";
    EXPECT_FALSE(s.flush()) << "no copy of the damaged text: it is not written over";
    EXPECT_TRUE(m.writes.empty());
    m.copyFails = false;
    EXPECT_TRUE(s.flush());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.copies, (std::vector<std::string>{"levelsUnlocked=4\nnot a line\n"}));
    EXPECT_EQ(m.writes, (std::vector<std::string>{"levelsUnlocked=5\nrateBox=0\n"}));
    EXPECT_EQ(s.readDisk().at("levelsUnlocked"), "5");
    EXPECT_EQ(s.path(), "memory");
}

}  // namespace
}  // namespace kh
