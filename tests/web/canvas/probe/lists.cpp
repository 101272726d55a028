/*
 * Writes a fixed set of named drawing lists, each a short picture that puts one group of drawing
 * operations under strain, and prints font measurements as JSON. In build, each case fills its own
 * Writer, whose helpers append operations and their arguments to a draw list, and the finished
 * list is moved into the result. Transform, colour, line settings and clip carry over from one
 * operation to the next, so the order within a case matters and many lines exist only to put a
 * setting back. listCases builds the set once and hands out the same one afterwards.
 */
#include "lists.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "platform/render/font_metrics.h"
#include "platform/render/image.h"

namespace kh::probe {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Writes a list op by op, in the format's own terms.
struct Writer {
    DrawList d;
    // Appends the operation, then its integers, then its numbers, and this order is the layout a
    // reader expects. Operations of variable length carry their count among the integers: dash(4,
    // {9, 4, 2, 4}) writes the count 4, the offset 4 and then the four lengths.
    void op(DrawOp o, std::initializer_list<uint32_t> ints = {},
            std::initializer_list<double> nums = {}) {
        d.op(o);
        for (uint32_t i : ints) d.arg(i);
        d.nums(nums);
    }
    void save() { op(DrawOp::Save); }
    void restore() { op(DrawOp::Restore); }
    void transform(double a, double b, double c, double dd, double tx, double ty) {
        op(DrawOp::SetTransform, {}, {a, b, c, dd, tx, ty});
    }
    // Turns by deg and scales by s about the local origin, which lands on (cx, cy). For turned(12,
    // 60, 20, 1.3), c is about 1.272 and sn about 0.270, so (0, 0) goes to (60, 20) and (60, 10)
    // to about (133.6, 48.9).
    void turned(double deg, double cx, double cy, double s = 1) {
        double r = deg * kPi / 180, c = std::cos(r) * s, sn = std::sin(r) * s;
        transform(c, sn, -sn, c, cx, cy);
    }
    // The transform is set, not multiplied onto the current one, so this returns to plain picture
    // coordinates without a Save and Restore.
    void identity() { transform(1, 0, 0, 1, 0, 0); }
    void begin() { op(DrawOp::BeginPath); }
    void move(double x, double y) { op(DrawOp::MoveTo, {}, {x, y}); }
    void line(double x, double y) { op(DrawOp::LineTo, {}, {x, y}); }
    void curve(double a, double b, double c, double dd, double x, double y) {
        op(DrawOp::CurveTo, {}, {a, b, c, dd, x, y});
    }
    void arc(double cx, double cy, double r, double from, double to, bool anti = false) {
        op(DrawOp::Arc, {anti ? 1u : 0u}, {cx, cy, r, from, to});
    }
    void close() { op(DrawOp::ClosePath); }
    void rect(double x, double y, double w, double h) { op(DrawOp::Rect, {}, {x, y, w, h}); }
    void color(double r, double g, double b, double a = 1) {
        op(DrawOp::SetColor, {}, {r, g, b, a});
    }
    // Each stop is five numbers: offset, red, green, blue, alpha. They must directly follow the
    // gradient operation, whose integer says how many stops to read.
    void stops(std::initializer_list<std::initializer_list<double>> s) {
        for (auto& st : s) d.nums(st);
    }
    void linear(double x0, double y0, double x1, double y1,
                std::initializer_list<std::initializer_list<double>> s) {
        op(DrawOp::LinearGradient, {static_cast<uint32_t>(s.size())}, {x0, y0, x1, y1});
        stops(s);
    }
    void radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::initializer_list<std::initializer_list<double>> s) {
        op(DrawOp::RadialGradient, {static_cast<uint32_t>(s.size())}, {cx0, cy0, r0, cx1, cy1, r1});
        stops(s);
    }
    void pattern(const std::shared_ptr<const Image>& img, bool pad, bool smooth, double a, double b,
                 double c, double dd, double tx, double ty) {
        // The picture is stored in the list and the operation carries only the number addImage
        // returns; text does the same with addString.
        op(DrawOp::SetPattern, {d.addImage(img), pad ? 1u : 0u, smooth ? 1u : 0u},
           {a, b, c, dd, tx, ty});
    }
    void width(double w) { op(DrawOp::LineWidth, {}, {w}); }
    void cap(uint32_t c) { op(DrawOp::LineCap, {c}); }
    void join(uint32_t j) { op(DrawOp::LineJoin, {j}); }
    void dash(double offset, std::initializer_list<double> lengths) {
        op(DrawOp::Dash, {static_cast<uint32_t>(lengths.size())}, {offset});
        d.nums(lengths);
    }
    // With keep the path survives the operation, so another fill or stroke can use it; otherwise
    // the next shape starts afresh.
    void fill(bool keep = false) { op(DrawOp::Fill, {keep ? 1u : 0u}); }
    void stroke(bool keep = false) { op(DrawOp::Stroke, {keep ? 1u : 0u}); }
    void clip() { op(DrawOp::Clip); }
    void paint() { op(DrawOp::Paint); }
    // The game's font: the advance, ascent and descent are only for hit tests and bounds.
    void text(double x, double y, const char* s, double size, bool bold = false) {
        op(DrawOp::Text, {d.addString(s), bold ? 1u : 0u}, {x, y, size, 0, 0, 0});
    }
    void image(const std::shared_ptr<const Image>& img, double x, double y, double alpha = 1) {
        op(DrawOp::DrawImage, {d.addImage(img)}, {x, y, alpha});
    }
    void tinted(const std::shared_ptr<const Image>& img, double x, double y, double r, double g,
                double b, double a) {
        op(DrawOp::DrawImageTinted, {d.addImage(img)}, {x, y, r, g, b, a});
    }
    // The rectangle bounds the group: content outside it is cut off, as the "pictures" case shows.
    // Each group needs an end, or it is dropped as in "faults".
    void group(double x, double y, double w, double h) { op(DrawOp::BeginGroup, {}, {x, y, w, h}); }
    void endGroup(double alpha, GroupBlend blend = GroupBlend::Normal) {
        op(DrawOp::EndGroup, {static_cast<uint32_t>(blend)}, {alpha});
    }
    // Ends two groups with one operation: the group begun last is the mask, and the group around
    // it is the content the mask cuts.
    void endMasked(GroupBlend blend = GroupBlend::Normal) {
        op(DrawOp::EndGroupMasked, {static_cast<uint32_t>(blend)});
    }
    // Every case starts on an opaque ground, so both backends' pictures compare as they show.
    void ground(double r = 0.93, double g = 0.91, double b = 0.86) {
        color(r, g, b);
        paint();
    }
};

// A 16x12 picture: a gradient of colours with see-through corners and a dark cross, in the
// premultiplied words images keep.
std::shared_ptr<const Image> sample() {
    auto img = std::make_shared<Image>(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            double r = x / 15.0, g = y / 11.0, b = 0.6;
            // The see-through corners are 3x3 blocks at the top left and bottom right, so a
            // picture drawn flipped or turned wrongly shows.
            double a = (x < 3 && y < 3) || (x > 12 && y > 8) ? 0.35 : 1;
            if (x == 7 || y == 5) r = g = b = 0.1;
            // Colours are multiplied by alpha before rounding, and ch(1) yields the alpha itself.
            // Pixel (0, 0) has alpha 0.35 and blue 0.6: alpha becomes 89 and blue 54, so the word
            // is 0x59000036.
            auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(v * a * 255)); };
            img->row(y)[x] = ch(1) << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
        }
    return img;
}

std::vector<ListCase> build() {
    std::vector<ListCase> out;
    // Moves the list out of the writer, so a writer is finished once it has been added; that is
    // why each case opens a block with its own.
    auto add = [&](const char* name, Writer& w) { out.push_back({name, std::move(w.d)}); };
    auto pic = sample();

    {  // Paths: lines, curves, arcs both ways, rectangles, under a scale and a turn.
        Writer w;
        w.ground();
        w.turned(12, 60, 20, 1.3);
        w.begin();
        w.move(0, 0);
        w.line(60, 10);
        w.curve(90, 20, 40, 70, 10, 60);
        w.close();
        w.color(0.2, 0.4, 0.7);
        w.fill();
        w.identity();
        w.begin();
        w.move(170, 60);
        // The arc is joined to the current point by a line, so starting at the centre and closing
        // makes a pie slice from -90 to 60 degrees.
        w.arc(170, 60, 40, -kPi / 2, kPi / 3);
        w.close();
        w.color(0.8, 0.3, 0.2, 0.8);
        w.fill();
        w.begin();
        // Here the arc itself starts the path and runs the other way, from 0 to about -126
        // degrees; the line to the centre then makes the slice.
        w.arc(170, 110, 30, 0, -2.2, true);
        w.line(170, 110);
        w.close();
        w.rect(20, 110, 50, 30);
        // Overlaps the rectangle before it in the same path, so the shared part shows how the fill
        // rule treats it, and shows too that it is not painted twice at alpha 0.7.
        w.rect(40, 120, 50, 30);
        w.color(0.1, 0.6, 0.3, 0.7);
        w.fill();
        add("paths", w);
    }
    {  // Strokes: widths, caps, joins, dashes with an offset; width 0 and a refused dash.
        Writer w;
        w.ground();
        const uint32_t caps[3] = {0, 1, 2};
        // The three lines have equal end points, so a cap that sticks out does so visibly, by half
        // the width, 4.5.
        for (int i = 0; i < 3; ++i) {
            w.begin();
            w.move(20, 20 + i * 22);
            w.line(110, 20 + i * 22);
            w.width(9);
            w.cap(caps[i]);
            w.color(0.2, 0.2, 0.5);
            w.stroke();
        }
        for (int j = 0; j < 3; ++j) {
            w.begin();
            w.move(130 + j * 35, 60);
            w.line(145 + j * 35, 15);
            w.line(160 + j * 35, 60);
            w.width(7);
            // The loop above left cap 2 set; it goes back to 0 so that only the joins differ
            // between these corners.
            w.cap(0);
            w.join(static_cast<uint32_t>(j));
            w.color(0.6, 0.2, 0.2);
            w.stroke();
        }
        w.turned(-8, 0, 0, 1.5);
        w.begin();
        w.move(15, 60);
        w.curve(60, 40, 90, 110, 140, 70);
        w.width(2.5);
        // The pattern repeats after 19 units and starts 4 into it, so the first dash is 5 long
        // instead of 9. Under the scale of 1.5 both the dashes and the 2.5 width grow on the
        // picture.
        w.dash(4, {9, 4, 2, 4});
        w.cap(1);
        w.color(0.1, 0.5, 0.4);
        // Keeps the curve so that the zero-width stroke has a path to work on; its red would show
        // if that stroke drew anything.
        w.stroke(true);
        w.width(0);  // strokes nothing
        w.color(1, 0, 0);
        w.stroke();
        w.identity();
        w.begin();
        w.move(20, 145);
        w.line(220, 145);
        // Width, cap and dash still hold the curve's values, with the width at 0, so they are set
        // again before this line.
        w.width(3);
        w.cap(0);
        w.dash(0, {5, -1});  // refused: the line is solid
        w.color(0.3, 0.3, 0.3);
        w.stroke();
        add("strokes", w);
    }
    {  // Gradients: linear with several stops, two-circle radial, a gradient stroke, turned.
        Writer w;
        w.ground();
        w.begin();
        w.rect(10, 10, 100, 60);
        w.linear(10, 10, 110, 40,
                 {{0, 0.9, 0.2, 0.2, 1},
                  {0.4, 0.9, 0.8, 0.2, 1},
                  {0.7, 0.2, 0.6, 0.9, 0.5},
                  {1, 0.1, 0.1, 0.3, 1}});
        w.fill();
        w.begin();
        w.rect(120, 10, 110, 80);
        // The circles have different centres, and the rectangle's corners lie beyond the outer
        // one: (230, 90) is about 68 from its centre, past the radius of 50, so the last stop has
        // to carry on outward.
        w.radial(150, 40, 5, 175, 50, 50, {{0, 1, 1, 0.8, 1}, {1, 0.3, 0.1, 0.4, 0.9}});
        w.fill();
        w.turned(20, 60, 110);
        w.begin();
        w.rect(-40, -25, 80, 50);
        // The gradient ends at -40 and 40 but the 8 wide stroke reaches 44, so its outer edges
        // take the end colours. The axis turns with the rectangle.
        w.linear(-40, 0, 40, 0, {{0, 0.1, 0.3, 0.8, 1}, {1, 0.9, 0.5, 0.1, 1}});
        w.width(8);
        w.join(1);
        w.stroke();
        add("gradients", w);
    }
    {  // Patterns: a repeating picture, nearest and smooth, turned; a padding one, stretched.
        Writer w;
        w.ground();
        w.begin();
        w.rect(10, 10, 100, 70);
        // Scaled by 2, one tile is 32x24 with its corner on the rectangle's, giving a little over
        // three tiles across and just under three down.
        w.pattern(pic, false, false, 2, 0, 0, 2, 10, 10);
        w.fill();
        w.turned(25, 170, 45);
        w.begin();
        w.rect(-50, -35, 100, 70);
        // The pattern has a turn of its own, about 15 degrees with a scale of about 1.55, on top
        // of the 25 degrees of the shape.
        w.pattern(pic, false, true, 1.5, 0.4, -0.4, 1.5, 0, 0);
        w.fill();
        w.identity();
        w.begin();
        w.rect(10, 90, 110, 60);
        // The picture itself covers x 40 to 88 and y 100 to 130; the rest of the rectangle, on all
        // four sides, is padding.
        w.pattern(pic, true, true, 3, 0, 0, 2.5, 40, 100);  // its edges go on beyond it
        w.fill();
        w.turned(-15, 180, 120);
        w.begin();
        w.arc(0, 0, 36, 0, 2 * kPi);
        w.close();
        w.pattern(pic, true, false, 2, 0, 0, 2, -10, -8);
        w.fill();
        w.identity();  // a padding picture filled inside its own edges only
        w.begin();
        w.rect(130, 100, 50, 35);
        // Scaled by 4 the picture spans 125 to 189 by 95 to 143, and the rectangle stays at least
        // 5 inside it, so no padding is needed here.
        w.pattern(pic, true, true, 4, 0, 0, 4, 125, 95);
        w.fill();
        w.begin();  // and stroked, beyond them
        w.move(20, 152);
        w.line(220, 150);
        w.width(6);
        // The picture ends at x 212 and y 152 while the stroke goes on to x 220 and about y 155,
        // so both its end and its lower edge need padding.
        w.pattern(pic, true, true, 12, 0, 0, 1, 20, 140);
        w.stroke();
        add("patterns", w);
    }
    {  // Clips: nested, put back by Restore; a paint through a turned clip.
        Writer w;
        w.ground();
        w.save();
        w.begin();
        w.arc(80, 80, 60, 0, 2 * kPi);
        w.clip();
        w.save();
        w.turned(30, 80, 80);
        w.begin();
        w.rect(-70, -20, 140, 40);
        w.clip();
        w.linear(-70, 0, 70, 0, {{0, 0.1, 0.2, 0.6, 1}, {1, 0.6, 0.1, 0.3, 1}});
        // Fills what both clips leave, the part of the turned band inside the disc.
        w.paint();
        // Brings back the plain transform and the disc as the only clip, so the green bar below is
        // cut to the disc, not to the band.
        w.restore();
        w.color(0.2, 0.6, 0.3, 0.5);
        w.begin();
        w.rect(0, 60, 240, 30);
        w.fill();
        // Removes the disc as well; the next rectangle lies to its right and would vanish if the
        // clip were still in force.
        w.restore();
        w.begin();
        w.rect(150, 20, 70, 120);
        w.color(0.5, 0.4, 0.1);
        w.fill();
        w.group(140, 0, 100, 160);  // a clip inside a group, whose layer must clip alike
        w.turned(-20, 190, 80);
        w.begin();
        w.rect(-25, -60, 50, 120);
        w.clip();
        w.color(0.1, 0.1, 0.3);
        w.paint();
        w.endGroup(1);
        add("clips", w);
    }
    {  // Text: both weights at several sizes, turned, and filled with a gradient.
        Writer w;
        w.ground(0.15, 0.15, 0.2);
        w.color(0.95, 0.9, 0.8);
        w.text(10, 22, "Tap the lamp 0123 fit ffi", 14);  // no ligatures, as on the desktop
        w.text(10, 40, "Sounds on / off", 9, true);
        w.text(10, 75, "Keyhole", 31.5, true);
        w.turned(-10, 120, 120, 1.25);
        // The gradient is in the text's own coordinates, from 20 above the baseline to 4 below it,
        // so it turns with the letters.
        w.linear(0, -20, 0, 4, {{0, 1, 0.8, 0.2, 1}, {1, 0.9, 0.3, 0.1, 1}});
        // Under this transform the text starts near (9, 140) and climbs to the right, and size 16
        // shows as 20.
        w.text(-90, 0, "Stage 12: the cellar", 16);
        add("text", w);
    }
    {  // Pictures: drawn at half alpha where they fall between pixels and scaled; a flat tint.
        Writer w;
        w.ground();
        w.image(pic, 10, 10);
        w.transform(3, 0, 0, 3, 40.5, 10.25);
        w.image(pic, 0, 0, 0.5);
        w.turned(20, 150, 40, 2.5);
        // Half the 16x12 size, so the picture turns about its own centre at (150, 40).
        w.image(pic, -8, -6);
        w.identity();
        w.tinted(pic, 20, 100, 0.8, 0.1, 0.5, 0.9);
        w.transform(4, 0, 0, 4, 90, 90);
        w.tinted(pic, 0, 0, 0.1, 0.5, 0.2, 0.6);
        // Groups of one picture: at an alpha, overlaid, and cut by the group's rectangle.
        w.identity();
        w.group(170, 90, 60, 40);
        // The transform is saved inside the group so that the next group's rectangle is again read
        // in plain coordinates.
        w.save();
        w.transform(3, 0, 0, 3, 160, 85);
        // The picture starts at (160, 85), so 10 on the left and 5 at the top are cut by the
        // group. Its alpha of 0.8 and the group's 0.5 leave 0.4 where the picture is opaque.
        w.image(pic, 0, 0, 0.8);
        w.restore();
        w.endGroup(0.5);
        w.group(170, 130, 60, 30);
        w.transform(2, 0, 0, 2, 170, 128);
        w.image(pic, 0, 0);
        w.endGroup(0.9, GroupBlend::Overlay);
        add("pictures", w);
    }
    {  // Groups: alpha over overlapping shapes, overlay, erase, a mask with soft edges, nested.
        Writer w;
        w.ground(0.5, 0.55, 0.7);
        w.group(0, 0, 120, 80);
        w.save();
        w.turned(15, 55, 40);  // a clip with slanting edges inside the group
        w.begin();
        w.rect(-50, -22, 100, 44);
        w.clip();
        w.identity();
        w.begin();
        w.arc(40, 40, 30, 0, 2 * kPi);
        w.color(0.9, 0.2, 0.2);
        w.fill();
        w.begin();
        w.arc(70, 40, 30, 0, 2 * kPi);
        w.color(0.2, 0.2, 0.9);
        w.fill();
        w.restore();
        // The discs are opaque inside the group and faded together, so their overlap shows plain
        // blue at half strength, with no red through it.
        w.endGroup(0.5);
        w.group(120, 0, 120, 80);
        w.begin();
        w.rect(130, 10, 100, 60);
        // A ramp from black to white: overlaid, the dark end deepens the ground, the middle grey
        // leaves it as it is and the light end brightens it.
        w.linear(130, 0, 230, 0, {{0, 0, 0, 0, 1}, {0.5, 0.5, 0.5, 0.5, 1}, {1, 1, 1, 1, 1}});
        w.fill();
        w.endGroup(1, GroupBlend::Overlay);
        w.group(0, 80, 120, 80);
        w.begin();
        w.arc(60, 120, 28, 0, 2 * kPi);
        w.color(0, 0, 0, 0.8);
        w.fill();
        // Only the alpha counts when erasing: 0.8 is taken away and a fifth of the ground stays.
        w.endGroup(1, GroupBlend::Erase);
        w.group(120, 80, 120, 80);  // the content...
        w.begin();
        w.rect(120, 80, 120, 80);
        w.pattern(pic, false, false, 3, 0, 0, 3, 120, 80);
        w.fill();
        w.group(130, 85, 60, 60);  // ...with a group inside it
        w.begin();
        w.rect(130, 85, 60, 60);
        w.color(1, 1, 0.3);
        w.fill();
        w.endGroup(0.6);
        w.group(120, 80, 120, 80);  // the mask: a soft disc
        w.begin();
        w.rect(120, 80, 120, 80);
        // Black throughout, since the mask works by alpha: opaque out to 0.7 * 45 = 31.5, then
        // fading to nothing at 45.
        w.radial(180, 120, 0, 180, 120, 45, {{0, 0, 0, 0, 1}, {0.7, 0, 0, 0, 1}, {1, 0, 0, 0, 0}});
        w.fill();
        w.endMasked();
        add("groups", w);
    }
    {  // Faults: a singular transform draws nothing, a Restore too many and an open group are
       // ignored, and what comes between still draws.
        Writer w;
        w.ground();
        w.restore();
        // The determinant is 1 * 4 - 2 * 2 = 0, so the plane collapses onto a line. The red
        // rectangle would be seen if it were drawn anyway.
        w.transform(1, 2, 2, 4, 0, 0);  // singular
        w.begin();
        w.rect(0, 0, 200, 200);
        w.color(1, 0, 0);
        w.fill();
        w.identity();
        w.begin();
        w.rect(20, 20, 80, 50);
        w.color(0.2, 0.5, 0.2);
        w.fill();
        w.group(0, 0, 240, 160);
        w.begin();
        w.rect(0, 0, 240, 160);
        w.color(0, 0, 1);
        w.fill();  // never ended: dropped
        add("faults", w);
    }
    return out;
}

}  // namespace

// Gives one flat array of [advance, ascent, descent] for 8 texts, 3 sizes and 2 weights, 48
// entries. They carry no labels, so a reader must walk text, then size, then regular before bold.
std::string fontMeasuresJson() {
    static const char* texts[] = {"Tap the lamp",         "AVAVA WAVE To",   "0123456789",
                                  "Stage 12: the cellar", "fingers down: 0", "Sounds",
                                  "ij il1 ffi",           "Ünïcödé ßøå €"};
    const FontMetrics& m = fontMetrics();
    std::string out = "[";
    char buf[96];
    for (const char* t : texts)
        for (double size : {9.0, 14.0, 31.5})
            for (bool bold : {false, true}) {
                // The array starts as "[" alone, so a length above 1 means an entry is already
                // there and a comma is due.
                std::snprintf(buf, sizeof buf, "%s[%.6f,%.6f,%.6f]", out.size() > 1 ? "," : "",
                              m.advance(t, size, bold), m.ascent(size, bold),
                              m.descent(size, bold));
                out += buf;
            }
    return out + "]";
}

const std::vector<ListCase>& listCases() {
    // Built on the first call and never deleted, so the returned reference stays valid until the
    // program ends.
    static const std::vector<ListCase>* cases = new std::vector<ListCase>(build());
    return *cases;
}

}  // namespace kh::probe
