// Edges of what the driver and the desktop lean on: saved values at the ends of the number range,
// links the system refuses, recordings to a full disk and pixel buffers too large to make.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "driver/host.h"
#include "driver/recorder.h"
#include "platform/links.h"
#include "platform/render/pixel_buffer.h"
#include "platform/runtime.h"

namespace kh {
namespace {

// The limit is 2^53 - 1 = 9007199254740991 in either direction. 2^53 itself is refused because
// 9007199254740993 rounds to the same double, so a reader could not tell the two apart. Larger
// integers, and text with trailing characters such as "4x", stay text.
TEST(DriverEdges, SavedWholeNumbersAreNumbersOnlyWhereExact) {
    const std::string min = std::to_string(std::numeric_limits<int64_t>::min());
    const std::string max = std::to_string(std::numeric_limits<int64_t>::max());
    struct Case {
        std::string saved;
        bool number;
    } cases[] = {{"42", true},
                 {"-9007199254740991", true},
                 {"9007199254740992", false},
                 {"-9007199254740992", false},
                 {min, false},
                 {max, false},
                 {"4x", false}};
    for (const Case& c : cases) {
        driver::KeyValues out = driver::storeValues({{"k", c.saved}});
        EXPECT_EQ(out.at("k").isNumber(), c.number) << c.saved;
    }
}

TEST(DriverEdges, ALinkTheSystemCannotOpenIsAFailure) {
    Links links;
    // The opener's result decides what open() returns, and replacing it keeps the test from
    // starting a browser.
    links.setOpener([](const std::string&) { return false; });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(links.open("https://example.org/"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not open"), std::string::npos);
    links.setOpener([](const std::string&) { return true; });
    EXPECT_TRUE(links.open("https://example.org/"));
}

TEST(DriverEdges, ARecordingToAFullDiskSaysSo) {
    ArtLibrary lib;
    Runtime rt(lib);
    std::string error;
    ::testing::internal::CaptureStderr();
    // /dev/full opens normally and refuses writes with "no space left", so the recording starts
    // without an error and the failure shows up only once data is written.
    auto rec = driver::startRecording(rt, "/dev/full", &error);
    ASSERT_TRUE(rec) << error;
    rt.tick();
    rt.pointerDown(10, 20);
    // Pushes out what is still buffered. Without it the write error might not have happened yet
    // when the message is read.
    rec->flush();
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(rec->failed());
    EXPECT_NE(said.find("the recording /dev/full could not be written"), std::string::npos) << said;
}

TEST(DriverEdges, APixelBufferTooLargeToMakeIsAClearError) {
    try {
        // 40000 by 4 is only 160000 pixels, so it is the length of the side that is refused, not
        // the memory needed.
        PixelBuffer tooWide(40000, 4);
        FAIL() << "made a buffer of 40000 by 4 pixels";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("40000 by 4 pixels cannot be made"), std::string::npos)
            << e.what();
    }
    // A width of 32767 is still accepted, and the fill colour reaches the last column, x = 32766.
    PixelBuffer widest(32767, 1, 0xff112233u);
    EXPECT_EQ(widest.pixel(32766, 0), 0xff112233u);
}

}  // namespace
}  // namespace kh
