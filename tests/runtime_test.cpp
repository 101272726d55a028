// The runtime's core: hit testing of objects scaled to nothing, and the time sources that run
// with every tick.
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "test_support.h"

namespace kh {
namespace {

struct RuntimeCore : ::testing::Test {
    ArtLibrary lib;
    Runtime rt{lib};
    RuntimeCore() { lib.add(test::boxArt("box", 100, 100)); }
    ObjPtr add(const ObjPtr& parent, const std::string& name, double x, double y) {
        ObjPtr o = lib.create("box");
        o->setName(name);
        o->setPosition(x, y);
        parent->addChild(o);
        return o;
    }
};

TEST_F(RuntimeCore, ObjectScaledToNothingIsNotHitNorAreItsChildren) {
    struct Case {
        double sx, sy;
        bool hit;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}, {-1, -1, true}};
    for (const Case& c : cases) {
        rt.screenLayer()->removeAllChildren();
        ObjPtr parent = add(rt.screenLayer(), "parent", 300, 200);
        parent->setPointerEnabled(false);
        ObjPtr child = add(parent, "child", 0, 0);
        parent->setScaleX(c.sx);
        parent->setScaleY(c.sy);
        // The child's own origin maps from wherever the parent's origin is; a press far from
        // anything drawn must not reach it.
        EXPECT_FALSE(rt.hitTest({700, 50})) << c.sx << " " << c.sy;
        Point inside = c.sx < 0 ? Point{250, 150} : Point{350, 250};
        EXPECT_EQ(rt.hitTest(inside) == child, c.hit) << c.sx << " " << c.sy;
    }
}

}  // namespace
}  // namespace kh
