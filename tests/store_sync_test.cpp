// The saved store reports a flush that storage may not keep: here the directory's sync fails.
// This file stands in for the system's fsync for the whole test program; it passes every call on
// unless a test asks it to fail those on directories.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "platform/store.h"

namespace {
std::atomic<bool> gFailDirectorySync{false};
}

extern "C" int fsync(int fd) {
    struct stat st;
    if (gFailDirectorySync && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace kh {
namespace {

namespace fs = std::filesystem;

TEST(StoreSync, AFailedDirectorySyncIsAFailedFlush) {
    fs::path dir = fs::temp_directory_path() / ("keyhole-store-sync-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    SavedStore s;
    ASSERT_TRUE(s.open(dir.string(), "myData"));
    s.setInt("levelsUnlocked", 6);
    gFailDirectorySync = true;
    ::testing::internal::CaptureStderr();
    bool flushed = s.flush();
    std::string said = ::testing::internal::GetCapturedStderr();
    gFailDirectorySync = false;
    EXPECT_FALSE(flushed);
    EXPECT_NE(said.find("could not be synced"), std::string::npos) << said;
    EXPECT_TRUE(s.unflushed());  // the next flush tries again
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(s.unflushed());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kh
