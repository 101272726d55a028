// Stage 43's own art: `remoteCH42`, the door remote whose ring fills while its button is held;
// `receiverCH42`, the door's receiver (locked, unlocked); `sideboardCH42` with the remote's
// cradle; `holdNoteCH42`, the note that says how the remote is used; `roomShellCH42`, a striped
// lounge under a hanging lamp.
#include "stages/43_remote/remote.h"

#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::remote {

using namespace kh::art;

namespace {

const Tone kPlastic{0x5d646e, 0x3b4047, 0x1f2226};
const Tone kButtonRed = tone::of(pal::kRed);
const Tone kButtonGreen = tone::of(pal::kMatched);

// The ring of segments round a round button: `filled` of `segments` lit from the top clockwise,
// amber while filling and green once full, so the count shows how far the press has gone.
void drawRing(Painter& p, double cx, double cy, double r, double width, int segments, int filled) {
    const double gap = 3.5;  // degrees between segments
    for (int i = 0; i < segments; ++i) {
        double a0 = -90 + i * 360.0 / segments + gap / 2;
        double a1 = -90 + (i + 1) * 360.0 / segments - gap / 2;
        p.newPath();
        p.arc(cx, cy, r + width / 2, a0, a1);
        p.arcNegative(cx, cy, r - width / 2, a1, a0);
        p.closePath();
        bool lit = i < filled;
        uint32_t c = !lit ? 0x2b2f35 : filled >= segments ? pal::kMatched : pal::kYellow;
        p.setColor(col(c));
        p.fillPreserve();
        p.setLineWidth(0.8);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
}

// A tick mark (done), centred on (cx, cy).
void drawTick(Painter& p, double cx, double cy, double s, uint32_t colour, double width) {
    p.newPath();
    p.moveTo(cx - s, cy);
    p.lineTo(cx - s * 0.3, cy + s * 0.7);
    p.lineTo(cx + s, cy - s * 0.8);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(width);
    p.setColor(col(colour));
    p.stroke();
}

// ============================================================================ the remote

constexpr double kW = 64, kH = 156, kR = 20;
constexpr double kButtonY = -26, kButtonR = 18, kRingR = 25;
constexpr int kSegments = 20;

Shape remoteBody() {
    return Shape::roundRect(-kW / 2, -kH / 2, kW, kH, kR);
}

// How many ring segments are lit on frame f: none at rest, all on frame 60.
int litSegments(int f) {
    if (f <= 1) return 0;
    return static_cast<int>(std::floor((f - 1) * kSegments / double(kRemoteFrames - 1)));
}

void drawRemote(Painter& p, int f) {
    bool held = f > 1 && f < kRemoteFrames;
    bool done = f >= kRemoteFrames;
    Shape body = remoteBody();
    if (!p.hitMode()) {
        // The soft shadow it casts on the wall behind, down and to the right.
        p.newPath();
        p.roundRect(-kW / 2 + 6, -kH / 2 + 8, kW, kH, kR);
        p.setColor(col(pal::kShadow, 0.22));
        p.fill();
    }
    painted(p, body, kPlastic, kLine);
    if (p.hitMode()) return;
    // The sender's window at the top, red while it sends, green once the door has answered.
    Shape eye = Shape::roundRect(-12, -kH / 2 + 6, 24, 9, 4);
    uint32_t eyeColour = done ? pal::kMatched : held ? pal::kRed : 0x4a1f1c;
    if (held || done) lightPool(p, 0, -kH / 2 + 10, 22, eyeColour, 0.7);
    painted(p, eye, tone::of(eyeColour), kLineFine);
    // The signal going out while the button is held: arcs spreading upward from the window.
    if (held) {
        for (int k = 0; k < 3; ++k) {
            double t = std::fmod((f - 2) / 12.0 + k / 3.0, 1.0);
            double r = 12 + t * 26;
            p.newPath();
            p.arc(0, -kH / 2 + 4, r, -150, -30);
            p.setLineCap(LineCap::Round);
            p.setLineWidth(2.6);
            p.setColor(col(pal::kRed, 0.9 * (1 - t)));
            p.stroke();
        }
    }
    // The ring round the big button, filling while it is held.
    Shape well = Shape::circle(0, kButtonY, kRingR + 6);
    well.trace(p);
    p.setColor(col(0x16181b));
    p.fill();
    drawRing(p, 0, kButtonY, kRingR, 6, kSegments, litSegments(f));
    // The big button: raised at rest, sunk while held; green with a tick once done.
    double sink = (held || done) ? 2.5 : 0;
    const Tone& cap = done ? kButtonGreen : kButtonRed;
    if (sink == 0) {
        p.newPath();
        p.circle(1.5, kButtonY + 3, kButtonR);
        p.setColor(col(pal::kShadow, 0.6));
        p.fill();
    }
    Shape button = Shape::circle(0, kButtonY + sink, kButtonR);
    shadedFill(p, button, sink > 0 ? Tone{cap.base, cap.dark, cap.dark} : cap);
    if (sink == 0) rimLight(p, button, 2.0, 0.6);
    outline(p, button, kLine);
    if (done)
        drawTick(p, 0, kButtonY + sink, 8, pal::kWhite, 3.4);
    else {
        // A fingertip pressing: the sign for "hold this down".
        p.newPath();
        p.circle(0, kButtonY + sink, 6);
        p.setColor(col(pal::kWhite, sink > 0 ? 0.55 : 0.85));
        p.fill();
    }
    // "HOLD" printed under the button, and a row of little buttons.
    centredText(p, 0, 17, "HOLD", 13, true, pal::kWhite);
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) {
            Shape key = Shape::roundRect(-21 + c * 15, 24 + row * 14, 12, 9, 3);
            painted(p, key, tone::kIron, kLineFine);
        }
    // The maker's badge at the foot.
    p.newPath();
    p.roundRect(-12, kH / 2 - 14, 24, 5, 2.5);
    p.setColor(col(pal::kSilver, 0.7));
    p.fill();
}

ArtClass remoteArt() {
    ArtClass a;
    a.name = kRemote;
    a.frames = kRemoteFrames;
    a.draw = drawRemote;
    // The whole body takes the press, whatever its frame: the finger may rest anywhere on it.
    a.hit = [](Painter& p, int) {
        remoteBody().trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ the receiver

void drawPadlock(Painter& p, double cx, double cy, bool open, uint32_t colour) {
    p.newPath();
    double lift = open ? 5 : 0;
    p.arc(cx, cy - 4 - lift, 5, 180, 360);
    if (!open) p.lineTo(cx + 5, cy - 1);
    p.moveTo(cx - 5, cy - 4 - lift);
    p.lineTo(cx - 5, cy - 1);
    p.setLineWidth(2.2);
    p.setLineCap(LineCap::Round);
    p.setColor(col(colour));
    p.stroke();
    p.fillRect(cx - 7.5, cy - 2, 15, 11, col(colour));
}

void drawReceiver(Painter& p, bool open) {
    contactShadow(p, 5, 30, 22, 4, 0.25);
    Shape box = Shape::roundRect(-22, -28, 44, 56, 8);
    painted(p, box, kPlastic, kLine);
    Shape eye = Shape::roundRect(-14, -21, 28, 16, 6);
    painted(p, eye, Tone{0x51332f, 0x2a1512, 0x120808}, kLineFine);
    if (!p.hitMode()) {
        uint32_t led = open ? pal::kMatched : pal::kRed;
        lightPool(p, 0, 12, 20, led, 0.55);
        p.fillCircle(0, 12, 11, col(led));
        p.newPath();
        p.circle(0, 12, 11);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        // The padlock sign on the light, so shut and open read without their colour.
        drawPadlock(p, 0, 11, open, pal::kWhite);
    }
}

ArtClass receiverArt() {
    ArtClass a;
    a.name = kReceiver;
    a.frames = 2;
    a.draw = [](Painter& p, int f) { drawReceiver(p, f == kReceiverOpen); };
    a.stopAt(1);
    a.stopAt(2);
    return a;
}

// ============================================================================ the sideboard

void drawSideboard(Painter& p) {
    contactShadow(p, 6, 0, 120, 11, 0.35);
    // Legs, the body with two doors, the top board.
    for (double x : {-96.0, 86.0})
        wood(p, Shape::rect(x, -16, 10, 16), tone::kWalnut, true, 1, kLine);
    wood(p, Shape::rect(-104, -100, 208, 86), tone::kOak, false, 1, kLineBold);
    for (double x : {-96.0, 2.0}) {
        wood(p, Shape::roundRect(x, -92, 94, 70, 4), tone::kOak, true, 1, kLine);
        knob(p, x < 0 ? -8 : 12, -57, 3.5);
    }
    wood(p, Shape::roundRect(-116, -110, 232, 14, 4), tone::kWalnut, false, 1, kLineBold);
    // The cradle the remote stands in, behind the remote's foot.
    double top = -110;
    Shape cradle = Shape::polygon({{-42, top}, {42, top}, {36, top - 30}, {-36, top - 30}});
    painted(p, cradle, tone::kIron, kLine);
    p.fillRect(-24, top - 28, 48, 3, col(pal::kInk, 0.5));
}

// ============================================================================ the note

void drawNote(Painter& p) {
    // A pin and the sheet, a little turned.
    p.save();
    p.rotate(-2);
    Shape sheet = Shape::rect(-78, -64, 156, 128);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-74, -58, 156, 128);
        p.setColor(col(pal::kShadow, 0.25));
        p.fill();
    }
    paper(p, sheet, 0, kLine);
    if (!p.hitMode()) {
        centredText(p, 0, -40, "HOLD", 20, true, pal::kPaperInk);
        // Three steps of the ring round the button: a third, two thirds, full and ticked, then
        // the door standing open.
        struct Step {
            double x;
            int filled;
        };
        const Step steps[] = {{-54, 4}, {-20, 8}, {14, 12}};
        for (const Step& s : steps) {
            p.newPath();
            p.circle(s.x, -6, 15);
            p.setColor(col(0x16181b));
            p.fill();
            drawRing(p, s.x, -6, 12, 4, 12, s.filled);
            Shape b = Shape::circle(s.x, -6, 8);
            shadedFill(p, b, s.filled >= 12 ? kButtonGreen : kButtonRed);
            outline(p, b, kLineFine);
            if (s.filled >= 12) drawTick(p, s.x, -6, 4, pal::kWhite, 2);
        }
        for (double x : {-39.0, -5.0, 30.0}) {
            p.newPath();
            p.moveTo(x - 2, -10);
            p.lineTo(x + 2, -6);
            p.lineTo(x - 2, -2);
            p.setLineWidth(1.8);
            p.setColor(col(pal::kPaperInk));
            p.stroke();
        }
        // The door, open.
        Shape frame = Shape::rect(40, -24, 26, 36);
        frame.trace(p);
        p.setColor(col(pal::kLamp));
        p.fill();
        outline(p, frame, kLineFine);
        Shape leaf = Shape::polygon({{40, -24}, {50, -20}, {50, 16}, {40, 12}});
        painted(p, leaf, tone::of(0x3f6f8c), kLineFine);
        // The rule in words: keep the finger down until the ring is full.
        centredText(p, 0, 32, "keep your finger on it", 11, false, pal::kPaperInk);
        centredText(p, 0, 48, "until the ring is full", 11, false, pal::kPaperInk);
    }
    p.restore();
    rivet(p, 0, -62, 4, tone::kBrass);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(remoteArt());
    lib.add(receiverArt());
    addStill(lib, kSideboard, drawSideboard);
    addStill(lib, kNote, drawNote);
    RoomStyle st{mood::kSage, WallKind::Stripes, LightKind::Lamp, 250};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::remote
