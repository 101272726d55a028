// The intro clip `videoKlipp`: the player wakes up locked in a room. Frame 1 rests empty. Then:
// eyes opening on a dark room with a blink, the lamp flickering on, a push in towards the door
// whose handle will not give ("Locked in..."), a dip to dark, the keyhole close up with the first
// room glowing beyond it, the keyhole opening up to fill the view, and a fade to dark that is
// complete on the hand-off frame, where the game enters stage 1. It rests dark on its last frame.
#include <algorithm>
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

using layout::kFloorY;
using layout::kScreenH;
using layout::kScreenW;

// Where the room's door stands and where its keyhole is (the panel door's keyhole sits 53 right
// of and 98 above its registration point).
constexpr Point kDoorAt{560, kFloorY};
constexpr Point kDoorKeyhole{kDoorAt.x + 53, kDoorAt.y - 98};

void dark(Painter& p, double alpha) {
    if (alpha <= 0) return;
    p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kDark, std::min(1.0, alpha)));
}

// How dark the room is while the lamp flickers on: 1 off, 0 fully lit.
double lampDarkness(int f) {
    if (f < 22) return 1;
    // On, off, on, off, on for good.
    static const int kOn[] = {23, 24, 27, 28, 30};
    static const int kOff[] = {25, 26, 29};
    for (int n : kOff)
        if (f == n) return 1;
    for (int n : kOn)
        if (f == n) return 0.35;
    if (f < 30) return 1;
    return 0.35 * (1 - ramp(f, 30, 36));
}

void drawBed(Painter& p) {
    // The end of the bed the player wakes in: the blanket in the foreground.
    Shape blanket{{-20, 400, 840, 100}, [](Painter& q) {
                      q.moveTo(-20, 480);
                      q.lineTo(-20, 430);
                      q.curveTo(150, 396, 300, 446, 420, 420);
                      q.curveTo(560, 392, 700, 440, 820, 416);
                      q.lineTo(820, 480);
                      q.closePath();
                  }};
    painted(p, blanket, tone::kCloth, kLineBold);
    // A stitched pattern of diamonds on it.
    for (int i = 0; i < 9; ++i) {
        double x = 40 + i * 92, y = 456 + (i % 2) * 8;
        p.newPath();
        p.polygon({{x, y - 9}, {x + 9, y}, {x, y + 9}, {x - 9, y}});
        p.setColor(col(pal::kYellow, 0.55));
        p.fill();
    }
}

void drawRoomScene(Painter& p, int f) {
    RoomStyle s{mood::kAmber, WallKind::Wallpaper, LightKind::Lamp, 330};
    drawRoomShell(p, s);
    // A small table with a note, and the door.
    Shape top = Shape::roundRect(180, 290, 120, 12, 3);
    contactShadow(p, 240, kFloorY + 2, 70, 7, 0.35);
    for (double x : {190.0, 282.0})
        wood(p, Shape::rect(x, 300, 9, kFloorY - 300), tone::kWood, true, 1, kLine);
    wood(p, top, tone::kWood, false, 1, kLine);
    p.save();
    p.translate(kDoorAt.x, kDoorAt.y);
    // The handle will not give: the door shakes a little as it is tried.
    if (f >= 44 && f <= 52) p.translate((f % 2 ? 1.5 : -1.5), 0);
    drawDoor(p, DoorLook{}, false);
    p.restore();
    if (f >= 44 && f <= 53) {
        // Rattle marks by the handle.
        double k = kDoorKeyhole.x, y = kDoorKeyhole.y - 24;
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 3; ++i) {
                double a = (-25 + i * 25) * M_PI / 180;
                double x0 = k + side * 20, r0 = 6, r1 = 14;
                glyphStroke(
                    p,
                    [=](Painter& q) {
                        q.moveTo(x0 + side * std::cos(a) * r0, y + std::sin(a) * r0);
                        q.lineTo(x0 + side * std::cos(a) * r1, y + std::sin(a) * r1);
                    },
                    2.2, pal::kWhite);
            }
    }
}

// The first room as seen through the keyhole: bright daylight and its door standing open.
void drawBeyondRoom(Painter& p) {
    RoomStyle s{mood::kSage, WallKind::Stripes, LightKind::Window, 260};
    drawRoomShell(p, s);
    p.save();
    p.translate(560, kFloorY);
    drawDoor(p, DoorLook{DoorStyle::Arched, tone::kOak, tone::kStone}, true);
    p.restore();
    lightPool(p, 400, 240, 420, pal::kLampCore, 0.35);
}

// The close up: the keyhole in a brass plate on the door, the first room glowing through it.
// `grow` scales the keyhole; past about 8 the hole covers the whole screen.
constexpr Point kCloseKeyhole{400, 190};

void drawCloseUp(Painter& p, int f, double grow) {
    const Point k = kCloseKeyhole;
    // The door seen from very near: walnut planks filling the view.
    wood(p, Shape::rect(-10, -10, kScreenW + 20, kScreenH + 20), tone::kWalnut, true, 6, kLine);
    double s = 4.2 * grow;
    // The plate round the keyhole.
    if (grow < 6) {
        Shape plate = Shape::roundRect(k.x - 16 * s, k.y - 22 * s, 32 * s, 58 * s, 10 * s);
        p.newPath();
        p.roundRect(plate.box.x + 8, plate.box.y + 12, plate.box.w, plate.box.h, 10 * s);
        p.setColor(col(pal::kShadow, 0.5));
        p.fill();
        metal(p, plate, tone::kBrass, kLineBold);
        for (double dy : {-17.0, 31.0}) rivet(p, k.x, k.y + dy * s, 1.8 * s, tone::kBrass);
    }
    // The room beyond, seen through the hole; it drifts a little as the eye moves.
    p.save();
    p.newPath();
    keyholePath(p, k.x, k.y, s);
    p.clip();
    // Seen through the hole the room is small and centred on its open door; as the hole opens
    // up it settles to fill the whole screen.
    double t = smooth((grow - 1) / 9);
    double drift = (f - 64) * 0.8 * (1 - t);
    double zoom = 0.9 + 0.1 * t;
    Point from{k.x + (400 - k.x) * t, k.y + 20 + (240 - k.y - 20) * t};
    Point focus{540 - drift + (400 - 540 + drift) * t, 250 - 10 * t};
    p.save();
    p.fillRect(0, 0, kScreenW, kScreenH, col(mood::kSage.wall));
    p.translate(from.x, from.y);
    p.scale(zoom, zoom);
    p.translate(-focus.x, -focus.y);
    drawBeyondRoom(p);
    p.restore();
    p.restore();
    p.newPath();
    keyholePath(p, k.x, k.y, s);
    p.setLineWidth(kLineBold);
    p.setColor(col(pal::kInk));
    p.stroke();
    // Light spilling out of the keyhole onto the plate and the door.
    lightPool(p, k.x, k.y + 6 * s, 20 * s, pal::kLamp, 0.35);
    if (grow < 6) {
        for (int i = 0; i < 10; ++i) {
            double a = (i * 36 + (f % 12) * 2.5) * M_PI / 180;
            double r0 = 13 * s, r1 = (19 + (i % 3) * 4) * s;
            p.newPath();
            p.moveTo(k.x + std::cos(a) * r0, k.y + 6 * s + std::sin(a) * r0);
            p.lineTo(k.x + std::cos(a + 0.08) * r1, k.y + 6 * s + std::sin(a + 0.08) * r1);
            p.lineTo(k.x + std::cos(a - 0.08) * r1, k.y + 6 * s + std::sin(a - 0.08) * r1);
            p.closePath();
            p.setColor(col(pal::kLampCore, 0.12));
            p.fill();
        }
    }
}

// The two captions, each on screen for more than a second (30 frames) of the clip's 93: the
// first while the player wakes and looks round, the second across the cut to the keyhole.
constexpr const char* kCaption1 = "Locked in...";
constexpr int kCaption1From = 24, kCaption1To = 56;
constexpr const char* kCaption2 = "The way out is through there.";
constexpr int kCaption2From = 60, kCaption2To = kIntroHandOff;

// A film caption at the bottom, fading in and out between frames a and b.
void caption(Painter& p, int f, int a, int b, const char* text) {
    if (f < a || f > b) return;
    double t = std::min(ramp(f, a, a + 4), 1 - ramp(f, b - 4, b));
    if (t <= 0) return;
    p.setFont(24, FontWeight::Bold);
    double w = p.textWidth(text);
    p.save();
    p.setAlphaFactor(t);
    p.newPath();
    p.roundRect(400 - w / 2 - 18, 360, w + 36, 40, 12);
    p.setColor(col(pal::kDark, 0.7));
    p.fill();
    p.setColor(col(pal::kCaption));
    centredText(p, 400, 388, text);
    p.restore();
    p.setAlphaFactor(1);
}

// Eyelids closing over the view from above and below; open 0 shut, 1 fully open.
void eyelids(Painter& p, double open) {
    if (open >= 1) return;
    double h = kScreenH / 2 * (1 - open);
    for (int side = 0; side < 2; ++side) {
        p.newPath();
        if (side == 0) {
            p.moveTo(-10, -10);
            p.lineTo(kScreenW + 10, -10);
            p.lineTo(kScreenW + 10, h - 30 * open);
            p.curveTo(560, h + 40 * open, 240, h + 40 * open, -10, h - 30 * open);
        } else {
            double y = kScreenH - h;
            p.moveTo(-10, kScreenH + 10);
            p.lineTo(kScreenW + 10, kScreenH + 10);
            p.lineTo(kScreenW + 10, y + 30 * open);
            p.curveTo(560, y - 40 * open, 240, y - 40 * open, -10, y + 30 * open);
        }
        p.closePath();
        p.setColor(col(pal::kBlack));
        p.fill();
    }
}

double eyesOpen(int f) {
    if (f < 8) return 0;
    if (f < 14) return 0.45 * ramp(f, 8, 14);
    if (f < 17) return 0.45 * (1 - ramp(f, 14, 16));  // a blink
    return ramp(f, 17, 24);
}

void drawIntroFrame(Painter& p, int f);

void drawIntro(Painter& p, int f) {
    if (f <= 1) return;  // at rest the clip draws nothing
    if (p.hitMode()) {
        p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kInk));
        return;
    }
    if (f >= kIntroHandOff) {
        dark(p, 1);
        return;
    }
    p.save();
    p.newPath();
    p.rect(0, 0, kScreenW, kScreenH);
    p.clip();
    drawIntroFrame(p, f);
    p.restore();
}

void drawIntroFrame(Painter& p, int f) {
    if (f < 62) {
        // The room, with the camera pushing in towards the door's keyhole from frame 36.
        double push = ramp(f, 36, 56);
        double zoomIn = ramp(f, 56, 62);
        double scale = 1 + 0.55 * push + 5 * zoomIn * zoomIn;
        // The view never leaves the room: the focus stays far enough from its edges.
        double halfW = 400 / scale, halfH = 240 / scale;
        Point focus{400 + (kDoorKeyhole.x - 400) * std::max(push, zoomIn),
                    240 + (kDoorKeyhole.y - 240) * std::max(push, zoomIn)};
        focus.x = std::clamp(focus.x, halfW, kScreenW - halfW);
        focus.y = std::clamp(focus.y, halfH, kScreenH - halfH);
        p.save();
        p.translate(400, 240);
        p.scale(scale, scale);
        p.translate(-focus.x, -focus.y);
        drawRoomScene(p, f);
        p.restore();
        // The player gets up: the blanket slides out of view as the camera moves.
        p.save();
        p.translate(0, 140 * ramp(f, 32, 44));
        drawBed(p);
        p.restore();
        dark(p, 0.9 * lampDarkness(f));
        if (f < 24 && f >= 8) {
            // Waking: everything is dim at first.
            dark(p, 0.3 * (1 - ramp(f, 14, 24)));
        }
        eyelids(p, eyesOpen(f));
        caption(p, f, kCaption1From, kCaption1To, kCaption1);
        dark(p, ramp(f, 57, 62));
        caption(p, f, kCaption2From, kCaption2To, kCaption2);
        return;
    }
    // The keyhole close up, then through it.
    double grow = 1 + 0.25 * ramp(f, 62, 80) + 14 * std::pow(ramp(f, 78, 90), 2.2);
    drawCloseUp(p, f, grow);
    dark(p, 1 - ramp(f, 62, 66));
    dark(p, ramp(f, 86, kIntroHandOff));
    // Over the fade to black, so that it reads to the end of the clip.
    caption(p, f, kCaption2From, kCaption2To, kCaption2);
}

}  // namespace

void registerIntroArt(ArtLibrary& lib) {
    ArtClass a;
    a.name = "videoKlipp";
    a.frames = kIntroFrames;
    a.draw = drawIntro;
    a.restAndStopAtEnd();
    lib.add(std::move(a));
}

}  // namespace kh::art::shell
