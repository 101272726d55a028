/*
 * Implements the display tree: containers, timeline clips, text, line drawings and bitmaps, with
 * their placement, hit tests, bounds and event handlers. Parents own children through shared
 * pointers and children point back with a plain parent_, so code that edits children_ must keep
 * both sides in step. A Clip moves its playhead through arrive, which follows timeline marks and
 * lets syncTimelineChildren create or drop the children its art holds on a frame. Hit tests and
 * bounds use world matrices built from each object's lazily cached local matrix.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/art.h"
#include "platform/render/painter.h"
#include "platform/render/pixel_buffer.h"

namespace kh {

namespace {
// A plain, unsynchronised counter, so the functions below belong on one thread. It starts at 1,
// which lets a caller use 0 for "nothing seen yet".
uint64_t gDisplayVersion = 1;
}

uint64_t displayVersion() {
    return gDisplayVersion;
}
void markDisplayChanged() {
    ++gDisplayVersion;
}

const char* eventTypeName(EventType t) {
    switch (t) {
        case EventType::Press:
            return "press";
        case EventType::Release:
            return "release";
        case EventType::PointerMove:
            return "move";
        case EventType::PointerOut:
            return "pointer-out";
        case EventType::PointerOver:
            return "pointer-over";
        case EventType::ScreenLeave:
            return "screen-leave";
        case EventType::ScreenEnter:
            return "screen-enter";
        case EventType::TouchBegin:
            return "touch-begin";
        case EventType::TouchMove:
            return "touch-move";
        case EventType::TouchEnd:
            return "touch-end";
        case EventType::Tick:
            return "tick";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about an enumerator left out.
    return "?";
}

// ---------------------------------------------------------------------------- DisplayObject

DisplayObject::~DisplayObject() {
    // Children and the mask may outlive this object if others hold them, so their link back and
    // their user count are undone here; otherwise a child's parent_ would dangle.
    for (auto& c : children_) c->parent_ = nullptr;
    if (mask_) --mask_->maskUsers_;
}

ObjPtr DisplayObject::makeContainer(std::string name) {
    auto o = std::make_shared<DisplayObject>(Kind::Container);
    o->setName(std::move(name));
    return o;
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, 540 becomes
// 180 and -180 becomes 180. NaN and infinity become 0.
double DisplayObject::normalizeRotation(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}

// The assignment and the notice are one statement under the if, so setting the same value again
// reports nothing. The simple setters below follow the same pattern.
void DisplayObject::setX(double v) {
    if (x_ != v) x_ = v, placementChanged();
}
void DisplayObject::setY(double v) {
    if (y_ != v) y_ = v, placementChanged();
}
void DisplayObject::setRotation(double degrees) {
    // Compared after normalizing, so turning from 0 to 360 counts as no change.
    double r = normalizeRotation(degrees);
    if (rotation_ != r) rotation_ = r, placementChanged();
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ != v) scaleX_ = v, placementChanged();
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ != v) scaleY_ = v, placementChanged();
}
void DisplayObject::setAlpha(double v) {
    if (alpha_ != v) alpha_ = v, changed();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ != v) visible_ = v, changed();
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (!(colorTransform_ == ct)) colorTransform_ = ct, changed();
}
void DisplayObject::setBlendMode(BlendMode m) {
    if (blendMode_ != m) blendMode_ = m, changed();
}
// maskUsers_ counts the objects that use this one as their mask. The old mask is released before
// the new one is counted, so setting the same mask again leaves its count as it was. Null removes
// the mask, and an object cannot mask itself.
void DisplayObject::setMask(ObjPtr m) {
    if (m.get() == this) return;
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUsers_;
    changed();
}
void DisplayObject::setCacheAsBitmap(bool v) {
    if (cacheAsBitmap_ != v) cacheAsBitmap_ = v, changed();
}

void DisplayObject::insertChild(const ObjPtr& child, size_t index) {
    // Refuses null, the object itself and any of its ancestors, since the last two would make a
    // loop in the tree.
    if (!child || child.get() == this || child->contains(this)) return;
    if (child->parent_) {
        DisplayObject* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        size_t oldIndex = static_cast<size_t>(it - old->children_.begin());
        if (it != old->children_.end()) old->children_.erase(it);
        // The index counts positions before the child was taken out. With children A, B, C,
        // inserting A at 2 removes it from 0, lowers the index to 1 and gives B, A, C, so A still
        // lands just before C.
        if (old == this && oldIndex < index) --index;
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    changed();
}

void DisplayObject::addChild(const ObjPtr& child) {
    // Any index past the end is cut to the end, so the child goes on top, also when it is already
    // one of the children.
    insertChild(child, children_.size() + 1);
}
void DisplayObject::addChildAt(const ObjPtr& child, size_t index) {
    insertChild(child, index);
}

bool DisplayObject::removeChild(const ObjPtr& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return false;
    (*it)->parent_ = nullptr;
    children_.erase(it);
    changed();
    return true;
}

ObjPtr DisplayObject::removeChildAt(size_t index) {
    if (index >= children_.size()) return nullptr;
    // This copy keeps the child alive after the vector lets go of it, so it can be returned.
    ObjPtr c = children_[index];
    removeChild(c);
    return c;
}

void DisplayObject::removeAllChildren() {
    auto old = std::move(children_);
    // A moved-from vector has no promised content, so it is emptied explicitly. The children stay
    // alive in `old` until their parent links are cleared.
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
    changed();
}

void DisplayObject::removeFromParent() {
    // The temporary shared pointer keeps this object alive until removeChild has returned, even if
    // the parent held the last reference. The object must itself be owned by a shared pointer.
    if (parent_) parent_->removeChild(shared_from_this());
}

int DisplayObject::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// Unlike insertChild, the index is the final position, counted after the child is taken out: with
// A, B, C, moving A to 2 gives B, C, A. An object that is not a child is ignored.
void DisplayObject::setChildIndex(const ObjPtr& child, size_t index) {
    int cur = childIndex(child.get());
    if (cur < 0) return;
    // The argument may refer to the very element erased next, so a copy is held.
    ObjPtr keep = child;
    children_.erase(children_.begin() + cur);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    changed();
}

// Climbs from `o` through its parents, so the cost is the depth and not the size of the subtree.
// An object contains itself; null gives false.
bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

// With several children of the same name, the lowest in drawing order is returned.
ObjPtr DisplayObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

ClipPtr DisplayObject::clip(std::string_view name) const {
    return std::dynamic_pointer_cast<Clip>(child(name));
}

// Follows a dotted path one child at a time: "a.b" takes the child a, then its child b. The first
// missing part ends the search with null, and a name that itself holds a dot cannot be reached
// this way.
ObjPtr DisplayObject::find(std::string_view path) const {
    const DisplayObject* cur = this;
    ObjPtr found;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        found = cur->child(part);
        if (!found) return nullptr;
        cur = found.get();
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return found;
}

// Searches all descendants, not the object itself, parents before children and lower siblings
// first. The result is the first match in that order, while `count` receives the number of
// matches, so a caller can notice a name used twice.
ObjPtr DisplayObject::findDeep(std::string_view name, int* count) const {
    ObjPtr first;
    int n = 0;
    std::vector<const DisplayObject*> stack{this};
    while (!stack.empty()) {
        const DisplayObject* o = stack.back();
        stack.pop_back();
        // Pushed in reverse because the stack gives back the last one first; the first child and
        // its whole subtree are then visited before the second child.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
        if (o != this && o->name_ == name) {
            if (!first) first = const_cast<DisplayObject*>(o)->shared_from_this();
            ++n;
        }
    }
    if (count) *count = n;
    return first;
}

// A flag on the topmost ancestor decides, so a detached subtree gives false however deep it is.
bool DisplayObject::onRoot() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isRoot_;
}

Matrix DisplayObject::localMatrix() const {
    if (matrixStale_) {
        // Applied to a point from right to left: scale, then rotate, then move, so the object
        // turns and scales about its own origin. The inverse is stored under the same stale flag
        // and must be renewed together with the matrix.
        Matrix m = Matrix::translation(x_, y_);
        if (rotation_ != 0) m = m * Matrix::rotation(rotation_);
        if (scaleX_ != 1 || scaleY_ != 1) m = m * Matrix::scaling(scaleX_, scaleY_);
        localMatrix_ = m;
        inverseLocal_ = m.inverted();
        matrixStale_ = false;
    }
    return localMatrix_;
}

Matrix DisplayObject::worldMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through the innermost object first
    // and the topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

// Tests this object and its descendants against a point in global coordinates. Visibility is
// checked from this object downwards only, and a mask set on an object does not narrow its result.
bool DisplayObject::hitsDeep(Point global) const {
    if (!visible_) return false;
    Matrix w = worldMatrix();
    // A scale of 0 leaves no inverse. The children inherit the flattened matrix, so the whole
    // subtree can be skipped.
    if (!w.invertible()) return false;
    Point local = w.inverted().apply(global);
    if (hitsSelf(local)) return true;
    for (auto& c : children_) {
        // A child serving as a mask only shapes another object and takes no hits of its own;
        // bounds leaves it out for the same reason.
        if (c->isMask()) continue;
        if (c->hitsDeep(global)) return true;
    }
    return false;
}

// The box around this object and its visible descendants, in the coordinates of `space`, or in
// global ones when that is null. An invisible object gives an empty box.
Rect DisplayObject::bounds(const DisplayObject* space) const {
    if (!visible_) return {};
    Matrix toSpace = worldMatrix();
    if (space) toSpace = space->worldMatrix().inverted() * toSpace;
    Rect r = toSpace.applyToRect(selfBounds());
    for (auto& c : children_) {
        if (c->isMask()) continue;
        r = r.united(c->bounds(space));
    }
    return r;
}

bool DisplayObject::on(EventType type, std::string key, Handler fn) {
    if (dropped_) return false;  // a dropped object takes no new handlers
    return listeners_[static_cast<int>(type)].attach(std::move(key), std::move(fn));
}
bool DisplayObject::off(EventType type, std::string_view key) {
    return listeners_[static_cast<int>(type)].detach(key);
}
bool DisplayObject::hasListener(EventType type, std::string_view key) const {
    return listeners_[static_cast<int>(type)].has(key);
}
size_t DisplayObject::listenerCount(EventType type) const {
    return listeners_[static_cast<int>(type)].size();
}
size_t DisplayObject::listenerCount() const {
    size_t n = 0;
    for (auto& l : listeners_) n += l.size();
    return n;
}

void DisplayObject::dispatch(Event& ev) {
    auto self = shared_from_this();  // a handler may remove this object from the tree
    ev.currentTarget = self;
    listeners_[static_cast<int>(ev.type)].dispatch(ev);
}

// Removes the handlers of the whole subtree and makes on refuse new ones. Tree links stay as they
// are, so a caller who also wants the object gone must remove it separately.
void DisplayObject::drop() {
    dropped_ = true;
    for (auto& l : listeners_) l.clear();
    for (auto& c : children_) c->drop();
}

// ---------------------------------------------------------------------------- Clip

Clip::Clip(std::shared_ptr<const ArtClass> art, const ArtLibrary* library)
    : DisplayObject(Kind::Clip), art_(std::move(art)), library_(library) {
    // At least one frame, because the clamps to 1..totalFrames_ need a valid range.
    totalFrames_ = std::max(1, art_->frames);
    timelineChildren_.resize(art_->children.size());
    // Frame 0 lies before every child's range, so arriving on frame 1 counts as a change and
    // creates the children held there.
    frame_ = 0;
    // A clip that enters the screen starts on frame 1, playing unless its timeline stops there.
    playing_ = totalFrames_ > 1;
    arrive(1, playing_);
}

const std::string& Clip::className() const {
    return art_->name;
}

// Moves the playhead to a frame and, if the clip arrives playing, obeys the mark there. For a mark
// on frame 10 that says go to 1 and play, the first pass lands on 10 and the second on 1, both
// within one call. An arrival that is not playing ignores marks.
void Clip::arrive(int n, bool playingArrival) {
    n = std::clamp(n, 1, totalFrames_);
    // Follow go-to marks, at most a few hops, so a mark pointing at itself cannot loop forever.
    for (int hop = 0; hop < 4; ++hop) {
        int old = frame_;
        frame_ = n;
        if (old != n) {
            syncTimelineChildren(old, n);
            changed();
        }
        if (!playingArrival) return;
        const TimelineMark* m = art_->markAt(n);
        if (!m) return;
        switch (m->kind) {
            case TimelineMark::Kind::Stop:
                playing_ = false;
                return;
            case TimelineMark::Kind::GoToAndStop:
                playing_ = false;
                // The target is entered as a stopped arrival, so a mark on the target frame does
                // not act.
                playingArrival = false;
                n = std::clamp(m->target, 1, totalFrames_);
                break;
            case TimelineMark::Kind::GoToAndPlay:
                playing_ = true;
                if (m->target == n) return;
                n = std::clamp(m->target, 1, totalFrames_);
                break;
        }
    }
}

// Keeps timelineChildren_ matched to the frame, one slot for each placement. An instance survives
// only while both the old and the new frame lie in its range and it is still a child of this clip.
// With a range of 5 to the end in a 20-frame clip, looping from 20 to 1 drops it, and frame 5
// later gets a fresh one in its initial state.
void Clip::syncTimelineChildren(int oldFrame, int newFrame) {
    const auto& specs = art_->children;
    for (size_t i = 0; i < specs.size(); ++i) {
        const Placement& s = specs[i];
        int from = s.fromFrame > 0 ? s.fromFrame : 1;
        int to = s.toFrame > 0 ? s.toFrame : totalFrames_;
        bool inNew = newFrame >= from && newFrame <= to;
        bool inOld = oldFrame >= from && oldFrame <= to;
        ObjPtr& inst = timelineChildren_[i];
        if (inst && (!inNew || !inOld || inst->parent() != this)) {
            // The frames holding the child no longer follow each other: it goes.
            if (inst->parent() == this) removeChild(inst);
            // Dropped even if it was moved to another parent, so its handlers stop in either case.
            inst->drop();
            inst.reset();
        }
        if (inNew && !inst) {
            if (!library_) continue;
            inst = library_->instantiate(s);
            // Depth: just above the earlier timeline children, so the art's order holds.
            size_t at = 0;
            // With no earlier timeline child present the position stays 0, beneath whatever else
            // was added to the clip.
            for (size_t j = 0; j < i; ++j) {
                if (timelineChildren_[j] && timelineChildren_[j]->parent() == this)
                    at = std::max(at,
                                  static_cast<size_t>(childIndex(timelineChildren_[j].get())) + 1);
            }
            insertChild(inst, at);
        }
    }
}

// Stops the clip and ignores any mark on the frame, so a go-to mark there does not carry it
// elsewhere.
void Clip::showFrame(int n) {
    playing_ = false;
    arrive(n, false);
}

// The mark on frame n acts at once: on a clip with a stop mark on frame 1, playFrom(1) stops again
// immediately. Use play to leave such a frame.
void Clip::playFrom(int n) {
    playing_ = true;
    arrive(n, true);
}

// Does not arrive anywhere, so the current frame's mark is not obeyed again; the next advanceTick
// moves on. A clip of one frame stays stopped.
void Clip::play() {
    playing_ = totalFrames_ > 1;
}
void Clip::stop() {
    playing_ = false;
}

void Clip::nextFrame() {
    playing_ = false;
    arrive(std::min(frame_ + 1, totalFrames_), false);
}

void Clip::prevFrame() {
    playing_ = false;
    arrive(std::max(frame_ - 1, 1), false);
}

// Returns false for an unknown effect or one without a draw function. Starting during another
// effect replaces it, and the same effect begins again at tick 1. The stored pointer reaches into
// art_, which the clip keeps alive.
bool Clip::startEffect(std::string_view effectName) {
    const ArtEffect* e = art_->effect(effectName);
    if (!e || !e->draw) return false;
    effect_ = e;
    effectTick_ = 1;
    changed();
    return true;
}

void Clip::advanceTick() {
    if (effect_) {
        // The starting tick counts as 1, so an effect of 3 ticks shows 1, 2 and 3 and ends on the
        // third advance. This runs before the playing test because a stopped clip can show an
        // effect too.
        if (++effectTick_ > effect_->ticks) effect_ = nullptr, effectTick_ = 0;
        changed();
    }
    if (!playing_) return;
    int next = frame_ + 1;
    if (next > totalFrames_) next = 1;  // no mark at the end: the animation loops
    arrive(next, true);
}

// Taken from the frame alone, so a running effect changes neither the bounds nor the hit shape.
Rect Clip::selfBounds() const {
    return art_->frameBounds(frame_);
}
bool Clip::hitsSelf(Point local) const {
    return art_->frameHits(frame_, local);
}
void Clip::drawSelf(Painter& p) const {
    if (effect_) {
        // Saved and restored so that the painter settings an effect changes do not reach what is
        // drawn next.
        p.save();
        effect_->draw(p, frame_, effectTick_);
        p.restore();
    } else if (auto list = art_->frameList(frame_)) {
        p.drawList(*list);  // recorded once for the frame
    }
}

// ---------------------------------------------------------------------------- TextField

void TextField::setText(std::string t) {
    if (text_ != t) text_ = std::move(t), changed();
}
void TextField::setSize(double w, double h) {
    if (width_ != w || height_ != h) width_ = w, height_ = h, changed();
}
void TextField::setFontSize(double s) {
    if (fontSize_ != s) fontSize_ = s, changed();
}
void TextField::setColor(Color c) {
    if (!(color_ == c)) color_ = c, changed();
}
void TextField::setAlign(TextAlign a) {
    if (align_ != a) align_ = a, changed();
}
void TextField::setBold(bool b) {
    if (bold_ != b) bold_ = b, changed();
}

void TextField::drawSelf(Painter& p) const {
    // For hit tests the whole box is filled, so a press between the letters or on an empty field
    // still counts.
    if (p.hitMode()) {
        p.newPath();
        p.rect(0, 0, width_, height_);
        p.setColor(color_);
        p.fill();
        return;
    }
    p.save();
    p.newPath();
    p.rect(0, 0, width_, height_);
    p.clip();
    // The font must be set before the ascent and the line widths are measured, as both depend on
    // it.
    p.setFont(fontSize_, bold_ ? FontWeight::Bold : FontWeight::Normal);
    p.setColor(color_);
    double ascent = p.fontAscent();
    // Lines stand 1.2 font sizes apart: at size 20, each baseline is 24 below the last.
    double lineH = fontSize_ * 1.2;
    double y = 2 + ascent;
    size_t start = 0;
    // The limit includes the end of the text, so a closing newline gives one last empty line.
    // Lines break only at newlines; whatever is too wide is cut by the clip.
    while (start <= text_.size()) {
        size_t nl = text_.find('\n', start);
        std::string_view line(text_.data() + start,
                              (nl == std::string::npos ? text_.size() : nl) - start);
        double w = p.textWidth(line);
        double x = align_ == TextAlign::Left     ? 2
                   : align_ == TextAlign::Center ? (width_ - w) / 2
                                                 : width_ - 2 - w;
        p.text(x, y, line);
        y += lineH;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    p.restore();
}

// ---------------------------------------------------------------------------- Drawing

void Drawing::lineStyle(double thickness, Color color) {
    thickness_ = thickness;
    color_ = color;
    penDown_ = false;  // the next line starts a stroke in the new style
}

// Only places the pen. No stroke exists until lineTo, so nothing visible has changed and no change
// is reported.
void Drawing::moveTo(double x, double y) {
    pen_ = {x, y};
    penDown_ = false;
}

void Drawing::lineTo(double x, double y) {
    if (!penDown_) {
        // A new stroke begins with the pen's position and gets its second point just below, so a
        // stroke never has fewer than two points. segmentCount and drawSelf rely on this.
        strokes_.push_back({thickness_, color_, {pen_}});
        penDown_ = true;
    }
    strokes_.back().points.push_back({x, y});
    pen_ = {x, y};
    changed();
}

// Returns the pen to the origin but keeps the current thickness and colour.
void Drawing::clear() {
    strokes_.clear();
    penDown_ = false;
    pen_ = {};
    changed();
}

size_t Drawing::segmentCount() const {
    size_t n = 0;
    for (auto& s : strokes_) n += s.points.size() - 1;
    return n;
}

Rect Drawing::selfBounds() const {
    Rect r;
    for (auto& s : strokes_) {
        double h = s.thickness / 2;
        // A square of the line's thickness around each point also covers the round ends and joins:
        // thickness 4 at (10, 10) gives a box from 8 to 12 both ways.
        for (auto& p : s.points) r = r.united({p.x - h, p.y - h, 2 * h, 2 * h});
    }
    return r;
}

// Hit when the point is within half the thickness of a segment, which matches the round ends
// drawn. For a line from (0, 0) to (10, 0) of thickness 4, the point (11, 1) has t cut to 1 and
// squared distance 2, within 4, so it hits; (12, 1) gives 5 and misses.
bool Drawing::hitsSelf(Point q) const {
    for (auto& s : strokes_) {
        double h = s.thickness / 2;
        for (size_t i = 1; i < s.points.size(); ++i) {
            Point a = s.points[i - 1], b = s.points[i];
            double dx = b.x - a.x, dy = b.y - a.y;
            double len2 = dx * dx + dy * dy;
            // The nearest place along the segment, from 0 at a to 1 at b. A segment of no length
            // uses 0, which avoids dividing by zero and tests the distance to its single point.
            double t =
                len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
            double px = a.x + t * dx - q.x, py = a.y + t * dy - q.y;
            if (px * px + py * py <= h * h) return true;
        }
    }
    return false;
}

void Drawing::drawSelf(Painter& p) const {
    p.save();
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    for (auto& s : strokes_) {
        p.newPath();
        p.moveTo(s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) p.lineTo(s.points[i].x, s.points[i].y);
        p.setLineWidth(s.thickness);
        p.setColor(s.color);
        p.stroke();
    }
    p.restore();
}

// ---------------------------------------------------------------------------- BitmapView

BitmapView::BitmapView(std::shared_ptr<PixelBuffer> buffer)
    : DisplayObject(Kind::Bitmap), buffer_(std::move(buffer)) {}

// Reports a change even when given the buffer it already has. Null is allowed and leaves the view
// empty.
void BitmapView::setBuffer(std::shared_ptr<PixelBuffer> b) {
    buffer_ = std::move(b);
    changed();
}

// One pixel covers one unit before the object's own scale.
Rect BitmapView::selfBounds() const {
    if (!buffer_) return {};
    return {0, 0, double(buffer_->width()), double(buffer_->height())};
}

void BitmapView::drawSelf(Painter& p) const {
    if (buffer_) p.drawBuffer(*buffer_, 0, 0);
}

}  // namespace kh
