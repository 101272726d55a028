#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "test_support.h"

namespace kh {
namespace {

TEST(Rotation, StaysWithinHalfTurns) {
    struct Case {
        double start, add, expect;
    } cases[] = {{135, 45, 180}, {180, 45, -135}, {-180, 0, 180}, {0, -45, -45},
                 {90, 360, 90},  {-135, -90, 135}, {0, 540, 180}, {45, -225, -180 + 360}};
    for (auto& c : cases) {
        auto o = DisplayObject::makeContainer();
        o->setRotation(c.start);
        o->setRotation(o->rotation() + c.add);
        EXPECT_DOUBLE_EQ(o->rotation(), c.expect) << c.start << " + " << c.add;
    }
}

}  // namespace
}  // namespace kh
