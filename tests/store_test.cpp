// The saved store: durable flushes, reading back, and damaged files kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/store.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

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
    { SavedStore s; s.open(dir.string(), "myData"); }
    write("two\n");
    { SavedStore s; s.open(dir.string(), "myData"); }
    EXPECT_EQ(read(dir / "myData.damaged"), "one\n");
    EXPECT_EQ(read(dir / "myData.damaged.2"), "two\n");
}

TEST_F(StoreDir, ValuesCannotBreakTheLineFormat) {
    SavedStore s;
    s.open(dir.string(), "myData");
    s.set("note", "a\nlevelsUnlocked=61");
    s.set("bad key", "x");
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

}  // namespace
}  // namespace kh
