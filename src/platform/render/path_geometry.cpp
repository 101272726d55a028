/*
 * Replays a draw list into plain polygons, so that hit tests and bounds can be answered without
 * drawing a pixel. Walker steps through the ops once, keeping transform, pen, source and clip as
 * it goes, and stores an item for each fill, stroke, text box, picture or paint, with curves
 * flattened to within the tolerance. Items point by index into a tree of clip nodes, which
 * outlives the saves and groups that opened them. hits() and bounds() then read the stored items;
 * the list itself is no longer needed once the constructor returns. Strokes stay as centre lines
 * in user space, and their outline is worked out by onRun for a hit and by strokeBox for the
 * extent.
 */
#include "platform/render/path_geometry.h"

#include <algorithm>
#include <cmath>

namespace kh {

namespace {

constexpr double kFar = 1e7;  // what an unclipped paint reaches
// Largest miter length over line width before a miter join falls back to a bevel. At 10 that
// happens when the two segments meet at less than about 11.5 degrees.
constexpr double kMiterLimit = 10;

// Starts inside out, so the first point added sets all four sides. An intersection of boxes that
// do not meet is inside out again, which empty() reports and contains() answers with false.
struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // Holds at least a point / holds some area.
    bool valid() const { return x1 >= x0 && y1 >= y0; }
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    void add(Point p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A box without area is skipped, so an item clipped away entirely cannot stretch the union
    // with its inside-out sides.
    void add(const Box& b) {
        if (b.empty()) return;
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    Box grown(double ex, double ey) const {
        // An inside-out box must stay so: growing it far enough would turn nothing into something.
        if (!valid()) return *this;
        return {x0 - ex, y0 - ey, x1 + ex, y1 + ey};
    }
    Box intersected(const Box& o) const {
        Box r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r;
    }
    bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    static Box far() { return {-kFar, -kFar, kFar, kFar}; }
};

struct Subpath {
    std::vector<Point> pts;
    bool closed = false;
};
using Polys = std::vector<Subpath>;

// Non-zero winding of the subpaths (each closed for the purpose) about p.
bool insideNonZero(const Polys& polys, Point p) {
    int wn = 0;
    for (auto& s : polys) {
        size_t n = s.pts.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Point a = s.pts[i], b = s.pts[(i + 1) % n];
            double left = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y) {
                if (b.y > p.y && left > 0) ++wn;
            } else {
                if (b.y <= p.y && left < 0) --wn;
            }
        }
    }
    return wn != 0;
}

bool insideTriangleOrQuad(const std::vector<Point>& poly, Point p) {
    Polys one{{poly, true}};
    return insideNonZero(one, p);
}

struct Pen {
    double halfWidth = 1;
    int cap = 0, join = 0;  // as the list's ops give them
    std::vector<double> dashes;
    double dashOffset = 0;
};

// One drawn thing. Its box is a cheap first test for hits() and the whole basis of bounds(); the
// polygons decide a hit exactly. A clear item still takes hits, and is left out just when bounds()
// is asked for ink alone.
struct Item {
    enum Kind { Fill, Stroke, Area, Paint } kind = Fill;
    int clip = -1;  // the innermost clip node, -1: none
    Box box;        // where it can draw, before the clip
    bool clear = false;
    Polys polys;    // Fill, Area: target space; Stroke: the stroke's user space
    Matrix toUser;  // Stroke: target space to the stroke's user space
    Pen pen;
};

// Nodes are appended and never removed while the list is walked, so the indices held by items and
// by child nodes stay good after a restore.
struct ClipNode {
    int parent = -1;
    Polys polys;
    Box box;  // this node and its ancestors together
};

// The "on" stretches of a polyline under a dash pattern (user space); the whole of it if none.
std::vector<Subpath> dashed(const Subpath& s, const Pen& pen) {
    std::vector<Point> pts = s.pts;
    // Adds the closing side, so the dashes run along it too.
    if (s.closed && pts.size() > 1) pts.push_back(pts.front());
    double total = 0;
    for (double d : pen.dashes) total += d;
    if (pen.dashes.empty() || !(total > 0)) return {{s.pts, s.closed}};
    std::vector<double> pattern = pen.dashes;
    // An odd pattern is doubled so that even entries are dashes and odd ones gaps: {1, 2, 3}
    // becomes 1 on, 2 off, 3 on, 1 off, 2 on, 3 off.
    if (pattern.size() % 2) pattern.insert(pattern.end(), pen.dashes.begin(), pen.dashes.end());
    total = 0;
    for (double d : pattern) total += d;
    // Where the offset puts the start within the pattern.
    double off = std::fmod(pen.dashOffset, total);
    // fmod keeps the sign of the offset, so a negative one is moved up by a period. With {4, 2}
    // and offset -1, off becomes 5; the loop below passes the dash of 4 and starts 1 into the gap,
    // with 1 of it left.
    if (off < 0) off += total;
    size_t k = 0;
    while (off >= pattern[k]) {
        off -= pattern[k];
        k = (k + 1) % pattern.size();
    }
    double left = pattern[k] - off;  // of the current dash or gap
    bool on = k % 2 == 0;
    std::vector<Subpath> runs;
    Subpath cur;
    if (on) cur.pts.push_back(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) {
        Point a = pts[i - 1], b = pts[i];
        double len = std::hypot(b.x - a.x, b.y - a.y), at = 0;
        // The test is strict, so a dash ending exactly at a corner is cut at the start of the next
        // segment, with left at zero. It also means len is above zero wherever it divides. A dash
        // of length zero gives a run of two equal points, which distinct() later merges into a dot
        // for the caps.
        while (len - at > left) {
            at += left;
            Point m{a.x + (b.x - a.x) * at / len, a.y + (b.y - a.y) * at / len};
            if (on) {
                cur.pts.push_back(m);
                runs.push_back(std::move(cur));
                cur = {};
            } else {
                cur.pts = {m};
            }
            on = !on;
            k = (k + 1) % pattern.size();
            left = pattern[k];
            // Stops with the runs cut so far, which bounds the time and memory a tiny dash can
            // take.
            if (runs.size() > 100000) return runs;  // a dash far finer than the drawing
        }
        // What remains of the dash or gap carries over the corner, so the pattern is not restarted
        // at each vertex.
        left -= len - at;
        if (on) cur.pts.push_back(b);
    }
    if (on && cur.pts.size() > 1) runs.push_back(std::move(cur));
    return runs;
}

// The outer corner points of a join at v between directions d1 and d2 (unit), and the tip of
// its miter if it has one within the limit.
struct Join {
    Point p1, p2, tip;
    bool miter = false, turns = false;
};
Join joinAt(Point v, Point d1, Point d2, const Pen& pen) {
    Join j;
    double cross = d1.x * d2.y - d1.y * d2.x, dot = d1.x * d2.x + d1.y * d2.y;
    // Nearly parallel directions leave no wedge to fill. A full reversal has the same tiny cross
    // product but a negative dot, so it still counts as a turn.
    if (std::abs(cross) < 1e-12 && dot > 0) return j;  // straight on
    j.turns = true;
    // Picks the normals on the outer side of the turn, where the segments' rectangles leave a gap.
    // Going along +x and then +y, cross is 1 and the normals are (0,-1) and (1,0).
    double side = cross > 0 ? -1 : 1;
    double hw = pen.halfWidth;
    Point n1{-d1.y * side, d1.x * side}, n2{-d2.y * side, d2.x * side};
    j.p1 = {v.x + n1.x * hw, v.y + n1.y * hw};
    j.p2 = {v.x + n2.x * hw, v.y + n2.y * hw};
    if (pen.join == 0) {
        double c = std::sqrt(std::max(0.0, (1 + dot) / 2));  // cos of half the turn
        // The tip lies hw / c from v, so 1 / c is the ratio held against the limit. For a right
        // angle with hw 2, c is about 0.707 and the tip lands at v + (2,-2). A reversal has c = 0
        // and gets no miter.
        if (c > 0 && 1 / c <= kMiterLimit) {
            Point b{n1.x + n2.x, n1.y + n2.y};
            double bl = std::hypot(b.x, b.y);
            if (bl > 0) {
                j.miter = true;
                j.tip = {v.x + b.x / bl * hw / c, v.y + b.y / bl * hw / c};
            }
        }
    }
    return j;
}

Point unit(Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    // Equal points have no direction; the fixed answer avoids dividing by zero.
    return l > 0 ? Point{dx / l, dy / l} : Point{1, 0};
}

// The points of a polyline without repeats.
std::vector<Point> distinct(const std::vector<Point>& pts) {
    std::vector<Point> out;
    for (auto& p : pts)
        if (out.empty() || out.back().x != p.x || out.back().y != p.y) out.push_back(p);
    return out;
}

// Tests q, in the stroke's user space, against one run: first the rectangles along the segments,
// then round caps, then the joins between them. Working in user space keeps the pen round even
// when the transform stretches it. The run must hold at least one point.
bool onRun(const Subpath& run, bool closed, const Pen& pen, Point q) {
    double hw = pen.halfWidth;
    std::vector<Point> pts = distinct(run.pts);
    // A closed run that repeats its first point at the end would get a closing segment of no
    // length, and wrong directions for the joins there.
    if (closed && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y)
        pts.pop_back();
    if (pts.size() == 1) {
        // A dot: round and square caps draw one.
        double dx = q.x - pts[0].x, dy = q.y - pts[0].y;
        if (pen.cap == 1) return dx * dx + dy * dy <= hw * hw;
        if (pen.cap == 2) return std::abs(dx) <= hw && std::abs(dy) <= hw;
        return false;
    }
    size_t n = pts.size();
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Point a = pts[i], b = pts[(i + 1) % n];
        Point u = unit(a, b);
        double len = std::hypot(b.x - a.x, b.y - a.y);
        // t is the distance along the segment from a, s the distance across it. For a = (0,0), b =
        // (10,0) and q = (4,1), t is 4 and s is 1, so q is on the stroke when hw is at least 1.
        double t = (q.x - a.x) * u.x + (q.y - a.y) * u.y;
        double s = -(q.x - a.x) * u.y + (q.y - a.y) * u.x;
        double lo = 0, hi = len;
        if (!closed && pen.cap == 2) {
            // Square caps lengthen the first and last segments by half the width, outwards only;
            // inner ends are left to the joins.
            if (i == 0) lo = -hw;
            if (i == segs - 1) hi = len + hw;
        }
        if (t >= lo && t <= hi && std::abs(s) <= hw) return true;
    }
    auto disc = [&](Point v) { return std::hypot(q.x - v.x, q.y - v.y) <= hw; };
    if (!closed && pen.cap == 1 && (disc(pts.front()) || disc(pts.back()))) return true;
    // Joins at the inner points (every point of a closed run).
    size_t from = closed ? 0 : 1, to = closed ? n : n - 1;
    for (size_t i = from; i < to; ++i) {
        Point v = pts[i], prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        // A miter tip lies at most hw * kMiterLimit from its vertex, and bevels and discs stay
        // within hw, so no join can cover a point further off.
        if (std::hypot(q.x - v.x, q.y - v.y) > hw * kMiterLimit) continue;
        if (pen.join == 1) {
            if (disc(v)) return true;
            continue;
        }
        Join j = joinAt(v, unit(prev, v), unit(v, next), pen);
        if (!j.turns) continue;
        if (j.miter ? insideTriangleOrQuad({v, j.p1, j.tip, j.p2}, q)
                    : insideTriangleOrQuad({v, j.p1, j.p2}, q))
            return true;
    }
    return false;
}

// Where a stroke's outline reaches, in target space: the sides of every segment, the caps at
// the ends of each run (each dash, with a dash pattern), and round or mitred joins.
Box strokeBox(const Polys& user, const Matrix& toTarget, const Pen& pen) {
    Box b;
    double hw = pen.halfWidth;
    // A circle of radius hw in user space spans (ex, ey) about its centre in target space.
    double ex = hw * std::hypot(toTarget.a, toTarget.c),
           ey = hw * std::hypot(toTarget.b, toTarget.d);
    auto disc = [&](Point v) { b.add(Box{v.x, v.y, v.x, v.y}.grown(ex, ey)); };
    auto add = [&](Point u) { b.add(toTarget.apply(u)); };
    for (auto& s : user) {
        for (auto& run : dashed(s, pen)) {
            bool closed = s.closed && pen.dashes.empty();
            std::vector<Point> pts = distinct(run.pts);
            if (closed && pts.size() > 1 && pts.front().x == pts.back().x &&
                pts.front().y == pts.back().y)
                pts.pop_back();
            if (pts.empty()) continue;
            if (pts.size() == 1) {
                if (pen.cap == 1) disc(toTarget.apply(pts[0]));
                if (pen.cap == 2)
                    for (Point c : {Point{-hw, -hw}, Point{hw, -hw}, Point{hw, hw}, Point{-hw, hw}})
                        add({pts[0].x + c.x, pts[0].y + c.y});
                continue;
            }
            size_t n = pts.size(), segs = closed ? n : n - 1;
            for (size_t i = 0; i < segs; ++i) {
                Point a = pts[i], c = pts[(i + 1) % n], u = unit(a, c);
                Point nrm{-u.y * hw, u.x * hw};
                double lo = !closed && pen.cap == 2 && i == 0 ? hw : 0;
                double hi = !closed && pen.cap == 2 && i == segs - 1 ? hw : 0;
                Point a0{a.x - u.x * lo, a.y - u.y * lo}, c0{c.x + u.x * hi, c.y + u.y * hi};
                add({a0.x + nrm.x, a0.y + nrm.y});
                add({a0.x - nrm.x, a0.y - nrm.y});
                add({c0.x + nrm.x, c0.y + nrm.y});
                add({c0.x - nrm.x, c0.y - nrm.y});
            }
            if (!closed && pen.cap == 1) {
                disc(toTarget.apply(pts.front()));
                disc(toTarget.apply(pts.back()));
            }
            size_t from = closed ? 0 : 1, to = closed ? n : n - 1;
            for (size_t i = from; i < to; ++i) {
                if (pen.join == 1) {
                    disc(toTarget.apply(pts[i]));
                } else if (pen.join == 0) {
                    Join j = joinAt(pts[i], unit(pts[(i + n - 1) % n], pts[i]),
                                    unit(pts[i], pts[(i + 1) % n]), pen);
                    // A bevel adds nothing here: its corners are already side corners of the
                    // segments added above.
                    if (j.miter) add(j.tip);
                }
            }
        }
    }
    return b;
}

}  // namespace

struct ListShape::Data {
    std::vector<Item> items;
    std::vector<ClipNode> clips;

    Box clipBox(int node) const { return node < 0 ? Box::far() : clips[node].box; }
    // The point must lie in the polygons of the node and of all its ancestors, since nested clips
    // narrow one another.
    bool inClip(int node, Point p) const {
        for (; node >= 0; node = clips[node].parent)
            if (!insideNonZero(clips[node].polys, p)) return false;
        return true;
    }
};

namespace {

// Turns ops into items and clip nodes. Path points are put through the transform as they arrive,
// so a later transform change does not move what the path already holds.
struct Walker {
    const DrawList& list;
    Matrix base;
    double tol;
    ListShape::Data& out;

    // What Save and BeginGroup put aside. The path and its current point are outside it, so a path
    // begun before a save is still there after the restore.
    struct State {
        Matrix m;
        int clip = -1;
        Pen pen;
        bool clearSource = false;
    };
    State st;
    std::vector<State> stack;
    Polys path;
    bool hasPoint = false;
    Point point, start;  // target space

    Subpath& current() {
        // Drawing on after a close starts a new subpath from the current point, which closePath
        // has set back to the closed one's start.
        if (path.empty() || path.back().closed) {
            path.push_back({});
            if (hasPoint) path.back().pts.push_back(point);
        }
        return path.back();
    }
    void moveTo(Point t) {
        path.push_back({{t}, false});
        point = start = t;
        hasPoint = true;
    }
    void lineTo(Point t) {
        if (!hasPoint) return moveTo(t);
        current().pts.push_back(t);
        point = t;
    }
    void curveTo(Point c1, Point c2, Point e) {
        if (!hasPoint) moveTo(c1);
        Point p0 = point;
        // The larger second difference of the control points bounds how sharply the curve bends.
        // With n equal steps the chords stray at most 0.75 * dd / n² from it, hence the root: dd
        // 100 and tol 0.25 give 17.3, so 18 steps. A straight, evenly spaced curve gets one. tol
        // must be above zero.
        double dd = std::max(std::hypot(p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y),
                             std::hypot(c1.x - 2 * c2.x + e.x, c1.y - 2 * c2.y + e.y));
        int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd * 0.75 / tol))), 1, 500);
        Subpath& s = current();
        for (int i = 1; i <= n; ++i) {
            double t = static_cast<double>(i) / n, u = 1 - t;
            double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            s.pts.push_back({w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * e.x,
                             w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * e.y});
        }
        point = e;
    }
    // Angles are in radians. The sign of a1 - a0 gives the direction and nothing is wrapped, so
    // the caller must supply an end angle already on the right side of the start.
    void arc(double cx, double cy, double r, double a0, double a1) {
        const Matrix& m = st.m;
        double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        double rr = std::abs(r) * scale;
        double sweep = a1 - a0;
        int n = 1;
        if (rr > tol) {
            // The step whose chord sags by exactly tol from a circle of radius rr. For radius 100
            // and tol 0.25 it is about 0.141, so a full circle takes 45 chords. An arc with a
            // radius within tol is a single chord.
            double step = 2 * std::acos(std::max(-1.0, 1 - tol / rr));
            n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, 2000);
        }
        Point first = m.apply({cx + r * std::cos(a0), cy + r * std::sin(a0)});
        if (hasPoint)
            lineTo(first);
        else
            moveTo(first);
        Subpath& s = current();
        for (int i = 1; i <= n; ++i) {
            double a = a0 + sweep * i / n;
            s.pts.push_back(m.apply({cx + r * std::cos(a), cy + r * std::sin(a)}));
        }
        point = s.pts.back();
    }
    void closePath() {
        if (!path.empty() && !path.back().closed) {
            path.back().closed = true;
            point = start;
        }
    }

    Box pathBox() const {
        Box b;
        for (auto& s : path)
            for (auto& p : s.pts) b.add(p);
        return b;
    }

    // Ties the item to the clip in force now; later clips and restores do not affect it.
    void addItem(Item it) {
        it.clip = st.clip;
        out.items.push_back(std::move(it));
    }

    void fill() {
        Item it;
        it.kind = Item::Fill;
        it.box = pathBox();
        it.clear = st.clearSource;
        it.polys = path;
        // A path without area, such as a lone line, fills nothing and leaves no item.
        if (!it.box.empty()) addItem(std::move(it));
    }
    // Takes the path back from target space through the transform current at the stroke, not the
    // one it was built under, because the pen's shape follows the former.
    void stroke() {
        Item it;
        it.kind = Item::Stroke;
        it.clear = st.clearSource;
        it.pen = st.pen;
        it.toUser = st.m.inverted();
        // A flattened transform has no way back to user space, so nothing is recorded.
        if (!st.m.invertible()) return;
        for (auto& s : path) {
            Subpath u{{}, s.closed};
            for (auto& p : s.pts) u.pts.push_back(it.toUser.apply(p));
            if (!u.pts.empty()) it.polys.push_back(std::move(u));
        }
        if (it.polys.empty()) return;
        it.box = strokeBox(it.polys, st.m, it.pen);
        addItem(std::move(it));
    }
    void area(const std::vector<Point>& corners, bool clear) {
        Item it;
        it.kind = Item::Area;
        it.clear = clear;
        it.polys.push_back({corners, true});
        for (auto& p : corners) it.box.add(p);
        addItem(std::move(it));
    }
    // Adds a node below the current clip and makes it current. Its box is cut by the parent's,
    // which already includes the ancestors. An empty path leaves the box inside out, so nothing
    // shows through until the clip is restored.
    void clip(Polys polys) {
        ClipNode c;
        c.parent = st.clip;
        Box own;
        for (auto& s : polys)
            for (auto& p : s.pts) own.add(p);
        c.box = own.intersected(st.clip < 0 ? Box::far() : out.clips[st.clip].box);
        c.polys = std::move(polys);
        out.clips.push_back(std::move(c));
        st.clip = static_cast<int>(out.clips.size() - 1);
    }
    std::vector<Point> rectCorners(double x, double y, double w, double h) const {
        const Matrix& m = st.m;
        return {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
    }
    // True when no stop has an alpha above zero; one visible stop is enough to make the gradient
    // count as ink. The alpha is the fifth number of a stop.
    static bool clearStops(uint32_t count, const double* stops) {
        for (uint32_t s = 0; s < count; ++s)
            if (stops[s * kNumsPerStop + 4] > 0) return false;
        return true;
    }

    void run() {
        const std::vector<uint32_t>& ops = list.ops();
        const std::vector<double>& nums = list.nums();
        st.m = base;
        // i walks the op words and j the numbers. Both must advance by the counts drawOpAt
        // reports, even for an op that draws nothing, or all later ops would read the wrong
        // values.
        size_t i = 0, j = 0;
        DrawOpAt at;
        while (drawOpAt(ops, i, at)) {
            const uint32_t* a = at.ints;
            const DrawOp o = at.op;
            const double* n = nums.data() + j;
            const Matrix& m = st.m;
            switch (o) {
                case DrawOp::Save:
                    stack.push_back(st);
                    break;
                case DrawOp::Restore:
                    if (!stack.empty()) st = stack.back(), stack.pop_back();
                    break;
                case DrawOp::SetTransform:
                    // The op replaces the transform rather than adding to it, so base has to be
                    // applied anew each time.
                    st.m = base * Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
                    break;
                case DrawOp::BeginPath:
                    path.clear();
                    hasPoint = false;
                    break;
                case DrawOp::MoveTo:
                    moveTo(m.apply({n[0], n[1]}));
                    break;
                case DrawOp::LineTo:
                    lineTo(m.apply({n[0], n[1]}));
                    break;
                case DrawOp::CurveTo:
                    curveTo(m.apply({n[0], n[1]}), m.apply({n[2], n[3]}), m.apply({n[4], n[5]}));
                    break;
                case DrawOp::Arc:
                    arc(n[0], n[1], n[2], n[3], n[4]);
                    break;
                case DrawOp::ClosePath:
                    closePath();
                    break;
                case DrawOp::Rect: {
                    auto c = rectCorners(n[0], n[1], n[2], n[3]);
                    path.push_back({c, true});
                    point = start = c[0];
                    hasPoint = true;
                    break;
                }
                case DrawOp::SetColor:
                    st.clearSource = !(n[3] > 0);
                    break;
                case DrawOp::LinearGradient:
                    // The stops follow the two end points, four numbers; for a radial gradient
                    // they follow two circles, six numbers.
                    st.clearSource = clearStops(a[0], n + 4);
                    break;
                case DrawOp::RadialGradient:
                    st.clearSource = clearStops(a[0], n + 6);
                    break;
                case DrawOp::SetPattern:
                    // A pattern counts as ink whatever its pixels hold, as they are not looked at.
                    st.clearSource = false;
                    break;
                case DrawOp::LineWidth:
                    st.pen.halfWidth = std::abs(n[0]) / 2;
                    break;
                case DrawOp::LineCap:
                    st.pen.cap = static_cast<int>(a[0]);
                    break;
                case DrawOp::LineJoin:
                    st.pen.join = static_cast<int>(a[0]);
                    break;
                case DrawOp::Dash: {
                    st.pen.dashOffset = n[0];
                    st.pen.dashes.assign(n + 1, n + 1 + a[0]);
                    bool bad = false;
                    for (double d : st.pen.dashes) bad |= d < 0;
                    // One negative length drops the whole pattern, and the stroke is taken as
                    // solid. The loop in dashed() relies on lengths that are not negative.
                    if (bad) st.pen.dashes.clear();
                    break;
                }
                case DrawOp::Fill:
                    fill();
                    // A zero flag means the path is used up by the op; otherwise it stays for the
                    // next one, as when a shape is filled and then stroked.
                    if (!a[0]) path.clear(), hasPoint = false;
                    break;
                case DrawOp::Stroke:
                    stroke();
                    if (!a[0]) path.clear(), hasPoint = false;
                    break;
                case DrawOp::Clip:
                    clip(path);
                    path.clear();
                    hasPoint = false;
                    break;
                case DrawOp::Paint: {
                    Item it;
                    it.kind = Item::Paint;
                    // Paint has no edges of its own, so its bounds come from the clip, or from
                    // kFar when nothing clips.
                    it.box = Box::far();
                    it.clear = st.clearSource;
                    addItem(std::move(it));
                    break;
                }
                case DrawOp::Text: {
                    // The line box: from the pen's start to its end, ascent above the baseline
                    // to descent below.
                    double x = n[0], y = n[1], adv = n[3], asc = n[4], desc = n[5];
                    area(rectCorners(x, y - asc, adv, asc + desc), st.clearSource);
                    break;
                }
                case DrawOp::DrawImage:
                case DrawOp::DrawImageTinted: {
                    const Image* img = list.image(a[0]);
                    // This leaves the switch, not the loop, so the positions below still advance
                    // past the op.
                    if (!img) break;
                    // The tinted form carries a colour before its alpha, so the alpha sits further
                    // along.
                    double alpha = o == DrawOp::DrawImage ? n[2] : n[5];
                    area(rectCorners(n[0], n[1], img->width(), img->height()), !(alpha > 0));
                    break;
                }
                case DrawOp::BeginGroup: {
                    stack.push_back(st);
                    Matrix saved = st.m;
                    // The group's rectangle is in target pixels, so it goes through base alone,
                    // without the current transform.
                    st.m = base;
                    clip({{rectCorners(n[0], n[1], n[2], n[3]), true}});
                    st.m = saved;
                    break;
                }
                case DrawOp::EndGroup:
                    if (!stack.empty()) st = stack.back(), stack.pop_back();
                    break;
                case DrawOp::EndGroupMasked:
                    // A masked group closes two layers, content and mask, each of which pushed a
                    // state in BeginGroup.
                    for (int k = 0; k < 2 && !stack.empty(); ++k)
                        st = stack.back(), stack.pop_back();
                    break;
            }
            i += 1 + at.nInts;
            j += at.nNums;
        }
    }
};

}  // namespace

ListShape::ListShape(const DrawList& list, const Matrix& base, double tolerance)
    : d_(std::make_unique<Data>()) {
    // The values follow Walker's members in their order of declaration; a new member there has to
    // be matched here.
    Walker w{list, base, tolerance, *d_, {}, {}, {}, false, {}, {}};
    w.run();
    // A shape is kept for as long as its frame is wanted: no memory to spare in it.
    auto tight = [](Polys& ps) {
        for (auto& s : ps) s.pts.shrink_to_fit();
        ps.shrink_to_fit();
    };
    for (auto& it : d_->items) tight(it.polys);
    for (auto& c : d_->clips) tight(c.polys);
    d_->items.shrink_to_fit();
    d_->clips.shrink_to_fit();
}

// This and the moves are defined here because destroying Data needs its complete type. A shape
// that has been moved from must not be queried until it is assigned again.
ListShape::~ListShape() = default;
ListShape::ListShape(ListShape&&) noexcept = default;
ListShape& ListShape::operator=(ListShape&&) noexcept = default;

// True as soon as one item covers p within its clip; the order of items and their colour play no
// part. The box tests come first because they are cheap, while a dashed stroke is cut into its
// runs again on each call.
bool ListShape::hits(Point p) const {
    for (const Item& it : d_->items) {
        if (!it.box.contains(p) || !d_->clipBox(it.clip).contains(p)) continue;
        bool on = false;
        switch (it.kind) {
            case Item::Fill:
            case Item::Area:
                on = insideNonZero(it.polys, p);
                break;
            case Item::Paint:
                on = true;
                break;
            case Item::Stroke: {
                Point q = it.toUser.apply(p);
                for (auto& s : it.polys) {
                    for (auto& run : dashed(s, it.pen)) {
                        // Dashes open up a closed subpath, so its runs get caps and no join across
                        // the start; strokeBox makes the same choice.
                        bool closedRun = s.closed && it.pen.dashes.empty();
                        if (onRun(run, closedRun, it.pen, q)) {
                            on = true;
                            break;
                        }
                    }
                    if (on) break;
                }
                break;
            }
        }
        if (on && d_->inClip(it.clip, p)) return true;
    }
    return false;
}

size_t ListShape::bytes() const {
    size_t n = sizeof(Data);
    auto polys = [&n](const Polys& ps) {
        // Capacity, not size, is what the vectors really hold in memory.
        for (auto& s : ps) n += sizeof(Subpath) + s.pts.capacity() * sizeof(Point);
    };
    for (auto& it : d_->items) n += sizeof(Item) + it.pen.dashes.capacity() * 8, polys(it.polys);
    for (auto& c : d_->clips) n += sizeof(ClipNode), polys(c.polys);
    return n;
}

// A union of boxes, so it may be larger than the ink: a round clip counts as its rectangle. An
// item spanning x 0 to 10 under a clip from 20 to 30 gives an inside-out box, which add() skips.
// With nothing left the result is a default Rect.
Rect ListShape::bounds(bool inkOnly) const {
    Box all;
    for (const Item& it : d_->items) {
        if (inkOnly && it.clear) continue;
        all.add(it.box.intersected(d_->clipBox(it.clip)));
    }
    if (all.empty()) return {};
    return {all.x0, all.y0, all.x1 - all.x0, all.y1 - all.y0};
}

}  // namespace kh
