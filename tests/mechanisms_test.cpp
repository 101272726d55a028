// The shared puzzle mechanisms, each played in a sample room of the tests' own: frame-cycling
// dials and their watcher, the item-driven stepper, rotating dials, the pair board, the keypad
// and the tap sequence. The solving paths, wrong and out-of-order input, the lock after
// solving, and the handlers gone with the visit.
#include "framework/dials.h"
#include "framework/keypad.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/tap_sequence.h"
#include "support/sample_room.h"

namespace kh {
namespace {

using namespace kh::game;
using Effects = std::vector<std::string>;

// Every sample room is stage 5 (puzzle 4): its names end in CH4.
constexpr const char* kItem = "itCH4_1";

// Gives each sample room its shell and door. The row is built afresh on every call and returned by
// value, so a room can add its own pieces without touching another's.
RoomLayout plainRoom(const StageUnit& unit) {
    RoomLayout out(unit);
    out.add("room", "roomShellAmber", 0, 0);
    out.door("doorPanel", 640, 362);
    return out;
}

// Fixture for the tests whose rooms need no setting from the test, or set their global row
// themselves. Dials, Board, Safe and Sequence add helpers that fill a global row before they
// enter.
struct Mechanisms : test::SampleRoom {};

// ============================================================================ frame dials

// Four digit dials of five positions (the first row of the dials' table), or the same four
// with the row's other options, set from the test.
FrameDialRow gDialRow;
// Extra condition handed to the dials' watcher. An empty function means no condition: the tests
// that pass none are solved by the frames alone.
std::function<bool()> gFurther;

// A room is entered by its type alone, so the test's options reach it through gDialRow and
// gFurther. Both must be set before the room is entered, since the layout and the dials member
// read them.
class DialRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        // Counts across the groups, not within one, so dials of different groups never share a
        // place: with groups of two and one, the third dial stands at x = 100 + 90 * 2 = 280.
        int i = 0;
        for (const DialGroup& g : gDialRow.groups)
            for (const std::string& d : g.dials) out.add(d, "dialDigits", 100 + 90 * i++, 200);
        // The item starts hidden. Its becoming visible is what the tests take as the sign that the
        // puzzle is solved.
        out.item(1, "keyBrass", 300, 380, false);
        return out;
    }
    FrameDials dials{*this, gDialRow, gFurther};
};

struct Dials : test::SampleRoom {
    // Stores the row and the condition first, then enters, because the new room reads both.
    // Leaving out `further` also clears a condition set by an earlier entry.
    void enterWith(FrameDialRow row, std::function<bool()> further = {}) {
        gDialRow = std::move(row);
        gFurther = std::move(further);
        enter<DialRoom>();
    }
    // Builds one group of four dials. The targets go by position, so {3, 1, 4, 2} asks for uhu1 on
    // frame 3, uhu2 on 1, uhu3 on 4 and uhu4 on 2.
    static FrameDialRow fourDials(int lastFrame, int wrap, std::vector<int> targets) {
        return {.groups = {{{"uhu1", "uhu2", "uhu3", "uhu4"}, "jascCH4", lastFrame}},
                .wrapFrame = wrap,
                .watcher = "joxxCH4",
                .targets = std::move(targets)};
    }
    // The cast is unchecked, so this may be called only after enterWith has made a DialRoom the
    // current unit.
    FrameDials& unitDials() { return static_cast<DialRoom&>(unit()).dials; }
    void tapTimes(const std::string& dial, int n) {
        for (int i = 0; i < n; ++i) d->tap(dial);
    }
};

TEST_F(Dials, EachTapShowsTheNextFrameAndTheLastWrapsToTheRowsFrame) {
    struct Case {
        int lastFrame, wrap;
        std::vector<int> frames;  // after each tap, from frame 1
    } cases[] = {
        {5, 1, {2, 3, 4, 5, 1, 2}},
        {10, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3}},  // wraps to 2: frame 1 never again
        {3, 1, {2, 3, 1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        // Only uhu2 is tapped, so the other three stay on frame 1 and never meet target 9. The
        // dials therefore cannot solve and lock in the middle of a case, even when uhu2 itself
        // passes frame 9.
        enterWith(fourDials(c.lastFrame, c.wrap, {9, 9, 9, 9}));
        host->takeEffects();
        // The frames carry on from tap to tap. With ten frames and wrap 2, the ninth tap shows 10,
        // the tenth shows 2 and the eleventh 3.
        for (int want : c.frames) {
            d->tap("uhu2");
            EXPECT_EQ(frame("uhu2"), want) << "N " << c.lastFrame;
            EXPECT_EQ(host->takeEffects(), Effects{"puzzleVahetus"});
        }
        EXPECT_EQ(frame("uhu1"), 1);  // only the pressed dial moves
    }
}

TEST_F(Dials, TheWatcherSolvesOnTheTickAfterTheLastTapThenLocksTheDials) {
    enterWith(fourDials(5, 1, {3, 1, 4, 2}));
    // From frame 1, two taps bring uhu1 to 3 and three bring uhu3 to 4. uhu2 already stands on its
    // target 1, which leaves only uhu4 wrong for the first tick.
    tapTimes("uhu1", 2);
    tapTimes("uhu3", 3);
    d->tick();
    EXPECT_FALSE(host->obj(kItem)->visible());  // one dial still wrong
    tapTimes("uhu4", 1);
    // Drops the tap sounds, so that the list read after the tick holds only what the watcher
    // played.
    host->takeEffects();
    EXPECT_FALSE(host->obj(kItem)->visible());  // not before the tick
    d->tick();
    EXPECT_TRUE(host->obj(kItem)->visible());
    EXPECT_EQ(host->takeEffects(), Effects{"poss"});
    EXPECT_TRUE(unitDials().solved());
    // Locked: a tap changes nothing and plays nothing; the watcher has gone.
    EXPECT_FALSE(d->execute("tap uhu1")->ok);
    EXPECT_EQ(frame("uhu1"), 3);
    EXPECT_TRUE(host->takeEffects().empty());
    // The watcher was the only tick listener on the root, so a count of zero shows that it removed
    // itself once it had solved.
    EXPECT_EQ(host->runtime().root().listenerCount(EventType::Tick), 0u);
}

TEST_F(Dials, TintedDialsArePaintedOneColourWithTheirAlphaWhenSolved) {
    // Three targets are the starting frame, so a single tap on uhu4 completes the set.
    FrameDialRow row = fourDials(10, 1, {1, 1, 1, 2});
    row.tinted = true;
    row.lock = Lock::PointerAndChildren;
    enterWith(row);
    // A half-transparent dial shows that the tint replaces the colour only: the alpha must still
    // be 0.5 at the end.
    host->obj("uhu1")->setAlpha(0.5);
    d->tap("uhu4");
    // The last tap has made every frame right, yet no colour has changed: the paint comes from the
    // watcher on the next tick, not from the tap.
    EXPECT_TRUE(host->obj("uhu1")->colorTransform().isIdentity());
    d->tick();
    for (const char* dial : {"uhu1", "uhu2", "uhu3", "uhu4"}) {
        const ColorTransform& ct = host->obj(dial)->colorTransform();
        EXPECT_TRUE(ct.isFlatTint()) << dial;
        EXPECT_EQ(ct.redOffset, 255);
        EXPECT_EQ(ct.greenOffset, 204);
        EXPECT_EQ(ct.blueOffset, 0);
        EXPECT_FALSE(host->obj(dial)->childrenPointerEnabled());
    }
    EXPECT_EQ(host->obj("uhu1")->alpha(), 0.5);
}

// The targets are one flat list running through the groups in order: must2 and must3 on frame 1,
// must6 on frame 4.
TEST_F(Dials, TwoGroupsCycleThroughTheirOwnFramesAndAFurtherConditionHoldsTheWatcher) {
    bool ready = false;
    FrameDialRow row{.groups = {{{"must2", "must3"}, "ma1", 3}, {{"must6"}, "ma2", 4}},
                     .tapSound = sfx::lazz,
                     .watcher = "fggg",
                     .lock = Lock::PointerAndChildren,
                     .targets = {1, 1, 4}};
    // The lambda holds `ready` by reference, so changing the variable later reaches the watcher
    // without entering the room again.
    enterWith(row, [&] { return ready; });
    host->takeEffects();
    // Three taps take must2 through 2 and 3 back to 1, its target. The same number takes must6 to
    // 4, because its group has a frame more.
    tapTimes("must2", 3);
    EXPECT_EQ(frame("must2"), 1);
    tapTimes("must6", 3);
    EXPECT_EQ(frame("must6"), 4);
    EXPECT_EQ(host->takeEffects(), Effects(6, "lazz"));
    // All the frames are right by now, so only the further condition can be holding the watcher
    // back over these ticks.
    d->tick(3);
    EXPECT_FALSE(host->obj(kItem)->visible());
    ready = true;
    d->tick();
    EXPECT_TRUE(host->obj(kItem)->visible());
}

// ============================================================================ stepper

class StepperRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        out.add("spray1", "dialDigits", 200, 200);
        out.add("nael1", "dialDigits", 300, 200);
        out.item(3, "keyBrass", 400, 380);
        // Unlike the puzzle rooms' prize, item 3 is on show from the start, since it is the tool
        // the player must pick up first.
        return out;
    }
    // Both steppers answer to item 3 and differ, besides names and sound, only in the flag: false
    // lets the clip step on with every tap, true allows a single step.
    ItemStepper spray{*this, {{"spray1"}, "jou", 3, false, sfx::spraying}};
    ItemStepper nail{*this, {{"nael1"}, "jou3", 3, true, sfx::mcHammer}};
};

TEST_F(Mechanisms, AnItemDrivenStepperStepsOnlyWithItsToolSelectedAndStopsAtItsEnd) {
    enter<StepperRoom>();
    host->takeEffects();
    d->tap("spray1");  // the tool is not selected: nothing
    EXPECT_EQ(frame("spray1"), 1);
    EXPECT_TRUE(host->takeEffects().empty());
    d->tap("itCH4_3");
    d->tap("asiCH4_3");
    host->takeEffects();
    // Twelve taps on a ten-frame clip starting at 1 make nine steps. The last three do nothing and
    // are silent, hence nine sounds below.
    for (int i = 0; i < 12; ++i) d->tap("spray1");
    EXPECT_EQ(frame("spray1"), 10);  // no wrap past the last frame
    EXPECT_EQ(host->takeEffects(), Effects(9, "spraying"));
    // The tool is still selected after the spraying, so the second stepper needs no new selection.
    d->tap("nael1");
    d->tap("nael1");
    EXPECT_EQ(frame("nael1"), 2);  // once
    EXPECT_EQ(host->takeEffects(), Effects{"mcHammer"});
}

// ============================================================================ rotating

class RotatingRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        for (int i = 1; i <= 4; ++i) out.add("r" + std::to_string(i), "dialArrow", 90 * i, 200);
        out.item(1, "keyBrass", 300, 380, false);
        return out;
    }
    // Start angles are listed group by group, not by dial number: r1 at -45, r3 at 90, r2 at -135
    // and r4 at 45. The first group turns by +45 a tap, the second by -45.
    RotatingDials dials{
        *this,
        {.groups = {{{"r1", "r3"}, "rotatePuzzle", 45}, {{"r2", "r4"}, "rotatePuzzleNeg", -45}},
         .startAngles = {-45, 90, -135, 45}}};  // r1, r3, r2, r4
};

TEST_F(Mechanisms, RotatingDialsWrapIntoTheHalfTurnAndSolveWhenAllStandUpright) {
    enter<RotatingRoom>();
    auto rot = [&](const char* n) { return host->obj(n)->rotation(); };
    EXPECT_EQ(rot("r2"), -135);
    // -135 - 45 stands at 180, and 180 - 45 at 135.
    d->tap("r2");
    EXPECT_EQ(rot("r2"), 180);
    d->tap("r2");
    EXPECT_EQ(rot("r2"), 135);
    for (int i = 0; i < 3; ++i) d->tap("r2");  // 135 -> 0
    d->tap("r1");                              // -45 -> 0
    // Going up, the wrap falls after 180: 180 + 45 = 225 stands at -135. The six taps give 135,
    // 180, -135, -90, -45 and 0.
    for (int i = 0; i < 6; ++i) d->tap("r3");  // 90 -> 180 -> -135 ... -> 0
    EXPECT_EQ(rot("r3"), 0);
    // r1, r2 and r3 are upright and r4 still stands at 45, so three out of four must not solve.
    EXPECT_FALSE(host->obj(kItem)->visible());
    host->takeEffects();
    // The last dial upright solves, on its tap.
    d->tap("r4");
    // Both sounds come without a tick in between: these dials are checked in the tap itself, where
    // the frame dials wait for their watcher.
    EXPECT_EQ((Effects{"puzzleVahetus", "poss"}), host->takeEffects());
    EXPECT_TRUE(host->obj(kItem)->visible());
    EXPECT_FALSE(d->execute("tap r1")->ok);
    EXPECT_EQ(rot("r1"), 0);
}

// ============================================================================ pair board

PairBoardRow gBoardRow;

// Builds whatever board gBoardRow describes, so the row has to be set before entering. The tile
// names made here must match the prefixes that the board is given.
class BoardRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        // Partners share a column, with row 1 above row 2. Nine pairs run from x = 106 to x = 634.
        for (int k = 1; k <= gBoardRow.pairs; ++k) {
            out.add(gBoardRow.row1Prefix + std::to_string(k), "pairTile" + std::to_string(k),
                    40 + 66 * k, 120);
            out.add(gBoardRow.row2Prefix + std::to_string(k), "pairTile" + std::to_string(k),
                    40 + 66 * k, 220);
        }
        out.item(1, "keyBrass", 300, 380, false);
        return out;
    }
    PairBoard board{*this, gBoardRow};
};

struct Board : test::SampleRoom {
    // Sets the row before entering and then drops the sounds of the entry, so that each test
    // counts only its own taps.
    void enterWith(PairBoardRow row) {
        gBoardRow = std::move(row);
        enter<BoardRoom>();
        host->takeEffects();
    }
    // This row names no watcher and no solved flag, so it serves to test choosing and matching
    // alone. A chosen tile shows frame 2 and a matched one frame 3.
    static PairBoardRow fourPairs() {
        return {.pairs = 4,
                .row1Prefix = "valik1_",
                .row2Prefix = "valik2_",
                .handler1Prefix = "vali1_",
                .handler2Prefix = "vali2_",
                .reset = "okse",
                .flagPrefix = "kombi",
                .matchedFrame = 3,
                .matchSound = sfx::lazer};
    }
    // Here a matched tile shows frame 2, the same as a chosen one, so the picture cannot tell them
    // apart and the tests read the flags instead. No match sound is given, and the default heard
    // is kromps.
    static PairBoardRow ninePairs() {
        return {.pairs = 9,
                .row1Prefix = "valikCH391_",
                .row2Prefix = "valikCH392_",
                .handler1Prefix = "valiCH391_",
                .handler2Prefix = "valiCH392_",
                .reset = "tokseCH39",
                .flagPrefix = "kombiSZ",
                .matchedFrame = 2,
                .lastPairRow2MatchedFrame = 3,
                .watcher = "vetel",
                .solvedFlag = "raibikCH39"};
    }
    bool flag(const std::string& f) { return d->field(f)["value"].asBool(); }
};

TEST_F(Board, ChooseMatchAndChooseAgain) {
    enterWith(fourPairs());
    // A tile, then a tile of another pair: the second is the only one chosen.
    d->tap("valik1_1");
    EXPECT_EQ(frame("valik1_1"), 2);
    EXPECT_EQ(host->takeEffects(), Effects{"puzzleVahetus"});
    d->tap("valik2_3");
    EXPECT_EQ(frame("valik1_1"), 1);
    EXPECT_EQ(frame("valik2_3"), 2);
    // The chosen tile again: still chosen, after the reset's sound.
    d->tap("valik2_3");
    EXPECT_EQ(frame("valik2_3"), 2);
    // Covers two taps, the first choice of valik2_3 and its repeat, as nothing was read in
    // between.
    EXPECT_EQ(host->takeEffects(), (Effects{"puzzleVahetus", "puzzleVahetus"}));
    // Its partner: matched.
    d->tap("valik1_3");
    EXPECT_EQ(frame("valik1_3"), 3);
    EXPECT_EQ(frame("valik2_3"), 3);
    EXPECT_EQ(host->takeEffects(), Effects{"lazer"});
    EXPECT_TRUE(flag("kombi3"));
    EXPECT_FALSE(flag("kombi1"));
    // The row 1 tile of a matched pair does nothing; a new choice keeps the matched pair.
    d->tap("valik1_3");
    EXPECT_TRUE(host->takeEffects().empty());
    d->tap("valik1_2");
    EXPECT_EQ(frame("valik1_3"), 3);
    EXPECT_EQ(frame("valik1_2"), 2);
}

TEST_F(Board, ANinePairBoardIsSolvedOnThePressThatMatchesItsLastPairThenLocked) {
    enterWith(ninePairs());
    for (int k = 1; k <= 8; ++k) {
        d->tap("valikCH391_" + std::to_string(k));
        d->tap("valikCH392_" + std::to_string(k));
        EXPECT_EQ(frame("valikCH391_" + std::to_string(k)), 2);
    }
    // Eight matched pairs are not enough: the solved flag waits for the ninth.
    EXPECT_FALSE(flag("raibikCH39"));
    // The row 2 tile of a matched pair 4 to 8 looks only at its partner: kromps again, no change.
    host->takeEffects();
    d->tap("valikCH392_5");
    EXPECT_EQ(host->takeEffects(), Effects{"kromps"});
    EXPECT_EQ(frame("valikCH392_5"), 2);
    // Pair 9 matched from its row 2 tile shows frame 3, and solves the board on that press.
    d->tap("valikCH391_9");
    host->takeEffects();
    d->tap("valikCH392_9");
    EXPECT_EQ(frame("valikCH391_9"), 3);
    // The match and the solving are heard from one press with no tick between them, so the board's
    // watcher works on presses.
    EXPECT_EQ(host->takeEffects(), (Effects{"kromps", "poss"}));
    EXPECT_TRUE(flag("raibikCH39"));
    EXPECT_TRUE(host->obj(kItem)->visible());
    EXPECT_FALSE(d->execute("tap valikCH391_1")->ok);
    // Solving took the board's press listener off the root, in contrast to the row with
    // lockWhenSolved false in the next test.
    EXPECT_EQ(host->runtime().root().listenerCount(EventType::Press), 0u);
}

TEST_F(Board, AWatcherThatStaysLeavesTheTilesPressableAndSolvesOnce) {
    PairBoardRow row = fourPairs();
    row.row1Prefix = "valikCH361_";
    row.row2Prefix = "valikCH362_";
    row.matchSound = sfx::kromps;
    row.watcher = "tete";
    row.solvedFlag = "raibik";
    // With this off, the tiles keep their handlers and the watcher stays on the root after
    // solving, so the test must show that later presses do not solve again.
    row.lockWhenSolved = false;
    enterWith(row);
    for (int k = 1; k <= 4; ++k) {
        d->tap("valikCH361_" + std::to_string(k));
        d->tap("valikCH362_" + std::to_string(k));
    }
    EXPECT_TRUE(flag("raibik"));
    // The solving sound has already been played by the last press of the loop. Dropping it here
    // makes any sound after the next tap a second solving.
    host->takeEffects();
    d->tap("valikCH361_2");  // pressable, and does nothing: no second solving
    EXPECT_TRUE(host->takeEffects().empty());
    EXPECT_EQ(host->runtime().root().listenerCount(EventType::Press), 1u);
}

// ============================================================================ keypad

std::function<bool()> gKeypadFurther;

// A safe with a hidden item, and the keypad that opens it. The further condition is read from
// gKeypadFurther when the room is made.
class SafeRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        out.add("seif", "safeBox", 200, 362);
        out.item(1, "keyBrass", 200, 380, false);
        out.tray();
        out.add("kalkulaator", "keypad", 400, 240);
        return out;
    }
    // A key's name is the prefix and its digit, such as nm7, inside the kalkulaator clip. Once the
    // entry equals the combination, doorFrame is the frame that levelCH4 is expected to show.
    Keypad keypad{*this,
                  {.keypad = "kalkulaator",
                   .digitPrefix = "nm",
                   .handlerPrefix = "lisaNm",
                   .clearKey = "nmC",
                   .clearHandler = "lisaNmC",
                   .closeKeys = {"cSule", "cTagasi"},
                   .closeHandler = "paneKinni",
                   .display = "cArv",
                   .entryField = "vastus",
                   .safe = "seif",
                   .safeHandler = "lahtista",
                   .watcher = "answerCH13",
                   .combination = "7046",
                   .doorFrame = 2},
                  gKeypadFurther};
};

struct Safe : test::SampleRoom {
    // The condition is always assigned, even when empty, so one left by an earlier test cannot
    // keep this safe shut.
    void enterRoom(std::function<bool()> further = {}) {
        gKeypadFurther = std::move(further);
        enter<SafeRoom>();
        host->takeEffects();
    }
    // Presses one key for each character, so the string may hold digits only. The tests open the
    // keypad by tapping the safe before they type.
    void type(const std::string& digits) {
        for (char c : digits) d->tap(std::string("kalkulaator.nm") + c);
    }
    std::string display() { return d->get("kalkulaator.cArv")["text"].asString(); }
};

TEST_F(Safe, TheKeypadTakesFourDigitsDeletesAndClosesEmpty) {
    enterRoom();
    EXPECT_FALSE(host->obj("kalkulaator")->visible());
    d->tap("seif");
    EXPECT_TRUE(host->obj("kalkulaator")->visible());
    EXPECT_EQ(host->takeEffects(), Effects{"puzzleVahetus"});
    // The fifth digit is refused with the negative sound, and the four already entered stay as
    // they are.
    type("12345");
    EXPECT_EQ(display(), "1234");
    EXPECT_EQ(host->takeEffects(), (Effects{"beep", "beep", "beep", "beep", "negative"}));
    d->tick(5);  // a wrong entry stays, and opens nothing
    EXPECT_EQ(display(), "1234");
    EXPECT_FALSE(host->obj(kItem)->visible());
    // Four of these presses empty the display and the fifth finds it empty.
    for (int i = 0; i < 5; ++i) d->tap("kalkulaator.nmC");
    EXPECT_EQ(display(), "");  // delete on an empty display leaves it empty, with a beep
    EXPECT_EQ(host->takeEffects(), Effects(5, "beep"));
    for (const char* closeKey : {"kalkulaator.cSule", "kalkulaator.cTagasi"}) {
        d->tap("seif");
        // 70 is the start of the right combination. If closing kept it, typing the rest later
        // would complete 7046, so both close keys must empty the entry.
        type("70");
        d->tap(closeKey);
        EXPECT_FALSE(host->obj("kalkulaator")->visible()) << closeKey;
        EXPECT_EQ(d->field("vastus")["value"].asString(), "");
        // Opened again to read the display itself, which has to agree with the emptied entry
        // field.
        d->tap("seif");
        EXPECT_EQ(display(), "") << closeKey;
        // Leaves the keypad closed, so that the second close key starts from the same state as the
        // first.
        d->tap(closeKey);
    }
}

TEST_F(Safe, TheRightEntryOpensTheSafeOnTheNextTickOnceTheFurtherConditionHolds) {
    bool bell = false;
    enterRoom([&] { return bell; });
    d->tap("seif");
    type("7046");
    d->tap("seif");  // already open: the sound, nothing else
    EXPECT_EQ(display(), "7046");
    // The entry is right but `bell` is still false, so the safe must stay shut however many ticks
    // pass.
    d->tick(3);
    EXPECT_FALSE(host->obj(kItem)->visible());
    bell = true;
    host->takeEffects();
    d->tick();
    EXPECT_TRUE(host->obj(kItem)->visible());
    // Opening the safe puts the keypad away by itself, with no close key pressed.
    EXPECT_FALSE(host->obj("kalkulaator")->visible());
    EXPECT_EQ(host->takeEffects(), Effects{"kirstLahti"});
    EXPECT_EQ(frame("levelCH4"), 2);
    // The opened safe no longer takes the pointer, so it cannot bring the keypad up again.
    EXPECT_FALSE(host->obj("seif")->pointerEnabled());
}

// ============================================================================ tap sequence

TapSequenceRow gSequenceRow;

class SequenceRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;
    std::vector<Placement> layout() const override {
        RoomLayout out = plainRoom(*this);
        int i = 0;
        // Eight clips to a row: the ninth, with i = 8, starts the second row at (60, 210). The
        // increment follows the comma, so both coordinates are worked out from the same i.
        for (const std::string& c : gSequenceRow.clips)
            out.add(c, "pairTile1", 60 + 66 * (i % 8), 120 + 90 * (i / 8)), ++i;
        out.item(1, "keyBrass", 300, 380, false);
        return out;
    }
    TapSequence lock{*this, gSequenceRow};
};

struct Sequence : test::SampleRoom {
    void enterWith(TapSequenceRow row) {
        gSequenceRow = std::move(row);
        enter<SequenceRoom>();
        host->takeEffects();
    }
    // Twelve clips are enough to have ga1 beside ga10, ga11 and ga12, names that begin alike,
    // which the whole-name comparison is tested with.
    static TapSequenceRow twelve(std::vector<std::string> target) {
        std::vector<std::string> clips;
        for (int i = 1; i <= 12; ++i) clips.push_back("ga" + std::to_string(i));
        return {.clips = clips,
                .handler = "hh1",
                .check = "hoho",
                .entryField = "meieString",
                .target = std::move(target)};
    }
    std::string entry() { return d->field("meieString")["value"].asString(); }
};

TEST_F(Sequence, AWrongTapAnywhereStartsTheEntryAgainAndClearsTheTiles) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
    } cases[] = {
        {"wrong first tap", {"ga3"}},
        {"wrong on the last tap", {"ga12", "ga1", "ga5", "ga7"}},
        // "ga1" is not the start of "ga12": taps compare whole names.
        {"a name inside another", {"ga1"}},
        {"a tile tapped again", {"ga12", "ga12"}},
    };
    for (const Case& c : cases) {
        // Each case enters anew, so neither an entry nor a tile left by the case before can affect
        // it.
        enterWith(twelve({"ga12", "ga1", "ga5", "ga2"}));
        // Plays all but the last tap, which are right ones, so that the sounds checked belong to
        // the wrong tap alone. Writing i + 1 < size makes a list of one tap skip the loop.
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) d->tap(c.taps[i]);
        host->takeEffects();
        d->tap(c.taps.back());
        EXPECT_EQ(host->takeEffects(), (Effects{"puzzleVahetus", "negative"})) << c.what;
        EXPECT_EQ(entry(), "") << c.what;
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(frame("ga" + std::to_string(i)), 1) << c.what;
        EXPECT_FALSE(host->obj(kItem)->visible()) << c.what;
    }
}

TEST_F(Sequence, TheLastRightTapShowsTheItemAtOnceAndLocksTheClips) {
    enterWith(twelve({"ga12", "ga1", "ga5", "ga2"}));
    for (const char* t : {"ga12", "ga1", "ga5"}) d->tap(t);
    // The entry field joins the names with nothing between them, so its text alone would not show
    // where one name ends.
    EXPECT_EQ(entry(), "ga12ga1ga5");
    host->takeEffects();
    d->tap("ga2");
    // The solving sound follows the tap's own sound without a tick, so the sequence is checked
    // inside the tap.
    EXPECT_EQ(host->takeEffects(), (Effects{"puzzleVahetus", "poss"}));
    EXPECT_TRUE(host->obj(kItem)->visible());
    EXPECT_FALSE(d->execute("tap ga3")->ok);
}

TEST_F(Sequence, PlayedOnClipsRepeatInTheTargetAndStayWhereTheyAreOnAWrongTap) {
    TapSequenceRow row{.clips = {"pa1", "pa2", "pa3"},
                       .handler = "thoi",
                       .check = "tere",
                       .entryField = "meieStringCH21",
                       .target = {"pa1", "pa1", "pa3"},
                       .feedback = TapSequenceRow::Feedback::PlayOn,
                       .tapSound = sfx::drum,
                       .wrongResetsFrames = false,
                       .lock = Lock::Pointer};
    enterWith(row);
    d->tap("pa1");
    d->tap("pa1");
    // Gives the clip's animation time to leave frame 1, so that a reset by the wrong tap would be
    // noticed.
    d->tick(2);
    int moved = frame("pa1");
    EXPECT_GT(moved, 1);
    host->takeEffects();
    d->tap("pa2");  // wrong: refused, and every clip stays where its animation is
    EXPECT_EQ(host->takeEffects(), (Effects{"drum", "negative"}));
    // At least, not equal: the clip may go on playing, and only a jump back would be an error.
    EXPECT_GE(frame("pa1"), moved);
    // The whole target is played from its first name, since the refused tap emptied the entry as
    // well.
    for (const char* t : {"pa1", "pa1", "pa3"}) d->tap(t);
    EXPECT_TRUE(host->obj(kItem)->visible());
}

// ============================================================================ every way out

TEST_F(Mechanisms, EveryMechanismsHandlersGoWithTheVisitAndComeBackAfresh) {
    // This fixture has no enterWith, so the global row is set by hand, again before the room is
    // entered.
    gBoardRow = Board::ninePairs();
    enter<BoardRoom>();
    // One matched pair leaves a flag and two changed tiles behind, which gives the second visit
    // something to start afresh from.
    d->tap("valikCH391_1");
    d->tap("valikCH392_1");
    EXPECT_EQ(d->field("kombiSZ1")["value"].asBool(), true);
    host->leaveThroughPanel();
    // The unit has let go of everything it attached, and the root's count below shows that the
    // board's watcher went with it although the puzzle was never solved.
    EXPECT_EQ(unit().attachedCount(), 0u);
    EXPECT_EQ(host->runtime().root().listenerCount(EventType::Press), 0u);
    host->reenter();
    EXPECT_EQ(d->field("kombiSZ1")["value"].asBool(), false);
    EXPECT_EQ(frame("valikCH391_1"), 1);
    // Shows that the tile handlers are attached again on the new visit, and not only that the
    // picture and flag were reset.
    d->tap("valikCH391_1");
    EXPECT_EQ(frame("valikCH391_1"), 2);
}

}  // namespace
}  // namespace kh
