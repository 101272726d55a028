#pragma once
// The retained display tree: every object a screen shows.
//
// Objects are owned by shared pointers: the tree holds its children, and game code may keep a
// handle to any object. A handle to an object that has been dropped (its screen was left, or the
// frame that held it has passed) stays valid: the object is detached, carries no handlers and
// ignores nothing, so using it is harmless.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/events.h"
#include "platform/geometry.h"

namespace kh {

class Painter;
class PixelBuffer;
class ArtLibrary;
struct ArtClass;
struct ArtEffect;
class Clip;
class DisplayObject;
using ObjPtr = std::shared_ptr<DisplayObject>;
using ClipPtr = std::shared_ptr<Clip>;

// A counter raised by every change that can alter the picture; the renderer compares it to the
// value it last drew, so a screen at rest costs nothing to show.
uint64_t displayVersion();
void markDisplayChanged();

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    enum class Kind { Container, Clip, Text, Drawing, Bitmap };

    explicit DisplayObject(Kind kind = Kind::Container) : kind_(kind) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    static ObjPtr makeContainer(std::string name = {});

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- Placement and look ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x), setY(y); }
    // Degrees, always within (-180, 180]: 135 + 45 reads 180, 180 + 45 reads -135, -180 reads 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    static double normalizeRotation(double degrees);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m);
    // The object whose alpha masks this one (drawn only as a mask, never on its own).
    const ObjPtr& mask() const { return mask_; }
    void setMask(ObjPtr m);
    bool isMask() const { return maskUsers_ > 0; }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v);

    // --- Presses ---
    // Pointer enabled: the object itself can be the target of a press. Children pointer enabled:
    // its children can be; when off, a press on a child lands on this object instead.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool v) { pointerEnabled_ = v; }
    bool childrenPointerEnabled() const { return childrenPointerEnabled_; }
    void setChildrenPointerEnabled(bool v) { childrenPointerEnabled_ = v; }
    // Both flags off: neither the object nor anything in it takes presses.
    void lock() { pointerEnabled_ = false, childrenPointerEnabled_ = false; }

    // --- Tree ---
    DisplayObject* parent() const { return parent_; }
    ObjPtr parentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }
    const std::vector<ObjPtr>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }
    ObjPtr childAt(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Adds on top (or moves to the top if it is already a child); takes it from any other parent.
    void addChild(const ObjPtr& child);
    void addChildAt(const ObjPtr& child, size_t index);
    bool removeChild(const ObjPtr& child);
    ObjPtr removeChildAt(size_t index);
    void removeAllChildren();
    void removeFromParent();
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const ObjPtr& child, size_t index);
    bool contains(const DisplayObject* o) const;  // o is this or a descendant
    // The first child with this name.
    ObjPtr child(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> childAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(child(name));
    }
    ClipPtr clip(std::string_view name) const;
    // A dotted path of child names: "valikud.klose".
    ObjPtr find(std::string_view path) const;
    // The first object with this name anywhere below, depth first; also reports how many there are.
    ObjPtr findDeep(std::string_view name, int* count = nullptr) const;

    // The display root marks itself; an object is on the screen when its top ancestor is the root.
    bool isRoot() const { return isRoot_; }
    bool onRoot() const;

    // --- Geometry ---
    Matrix localMatrix() const;
    // From the parent's coordinates into this object's (cached, like the local matrix).
    const Matrix& inverseLocalMatrix() const {
        localMatrix();
        return inverseLocal_;
    }
    Matrix worldMatrix() const;  // to root coordinates
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }
    // What the object draws itself (children excluded), in its own coordinates.
    virtual Rect selfBounds() const { return {}; }
    // Does the object's own drawn shape cover this local point?
    virtual bool hitsSelf(Point local) const { return false; }
    // Own shape or any visible descendant's shape covers this root point (pointer flags ignored).
    bool hitsDeep(Point global) const;
    // Bounds of the object and its visible descendants, in the coordinates of `space` (root if
    // null).
    Rect bounds(const DisplayObject* space = nullptr) const;
    // Draws the object's own graphics (children are drawn by the renderer).
    virtual void drawSelf(Painter&) const {}

    // --- Handlers ---
    bool on(EventType type, std::string key, Handler fn);
    bool off(EventType type, std::string_view key);
    bool hasListener(EventType type, std::string_view key) const;
    size_t listenerCount(EventType type) const;
    size_t listenerCount() const;
    const ListenerList<Event>& listeners(EventType type) const {
        return listeners_[static_cast<int>(type)];
    }
    void dispatch(Event& ev);

    // Dropping: the object and its subtree lose every handler and are marked dropped. Used when a
    // screen is left and when a frame no longer holds a child.
    void drop();
    bool dropped() const { return dropped_; }

    // Advances this clip one tick (does nothing for other kinds).
    virtual void advanceTick() {}

  protected:
    void changed() { markDisplayChanged(); }

  private:
    friend class Clip;
    void insertChild(const ObjPtr& child, size_t index);

    Kind kind_;
    std::string name_;
    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool childrenPointerEnabled_ = true;
    bool cacheAsBitmap_ = false;
    bool dropped_ = false;
    ColorTransform colorTransform_;
    BlendMode blendMode_ = BlendMode::Normal;
    ObjPtr mask_;
    int maskUsers_ = 0;
    DisplayObject* parent_ = nullptr;
    std::vector<ObjPtr> children_;
    ListenerList<Event> listeners_[kEventTypeCount];
    mutable Matrix localMatrix_;
    mutable Matrix inverseLocal_;
    mutable bool matrixStale_ = true;
    void placementChanged() {
        matrixStale_ = true;
        markDisplayChanged();
    }

  protected:
    bool isRoot_ = false;
};

// A clip made from an art class: numbered frames from 1, a playhead, timeline marks, and the
// named children its frames hold.
class Clip : public DisplayObject {
  public:
    Clip(std::shared_ptr<const ArtClass> art, const ArtLibrary* library);

    const ArtClass& art() const { return *art_; }
    // The art class shared, for caches that must notice when it is gone.
    const std::shared_ptr<const ArtClass>& artPtr() const { return art_; }
    const std::string& className() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    bool playing() const { return playing_; }
    bool atLastFrame() const { return frame_ == totalFrames_; }

    void showFrame(int n);  // go to frame n and stay there
    void playFrom(int n);   // go to frame n and advance one frame per tick from there
    void play();            // play on from the current frame
    void stop();            // stay on the current frame
    void nextFrame();       // one frame on, then stay
    void prevFrame();       // one frame back, then stay

    // Shows the art's effect of that name from its first tick (again from the first if it is
    // already showing); false if the art has none. The frame, the playhead and the clip's
    // properties are left alone.
    bool startEffect(std::string_view effectName);
    // The effect showing now and its tick (1 to its length), or null and 0.
    const ArtEffect* effect() const { return effect_; }
    int effectTick() const { return effectTick_; }
    // Something moves on the next tick: the playhead or an effect.
    bool animating() const { return playing_ || effect_; }

    void advanceTick() override;

    Rect selfBounds() const override;
    bool hitsSelf(Point local) const override;
    void drawSelf(Painter& p) const override;

  private:
    // Moves the playhead. Timeline marks apply only when the playhead arrives while playing.
    void arrive(int n, bool playingArrival);
    void syncTimelineChildren(int oldFrame, int newFrame);

    std::shared_ptr<const ArtClass> art_;
    const ArtLibrary* library_;
    int frame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = false;
    const ArtEffect* effect_ = nullptr;  // owned by art_
    int effectTick_ = 0;
    std::vector<ObjPtr> timelineChildren_;  // one slot per child placement of the art class
};

enum class TextAlign { Left, Center, Right };

// A text field: one or more lines in the game's font, laid out in a box.
class TextField : public DisplayObject {
  public:
    TextField() : DisplayObject(Kind::Text) {}
    const std::string& text() const { return text_; }
    void setText(std::string t);
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    Color color() const { return color_; }
    void setColor(Color c);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a);
    bool bold() const { return bold_; }
    void setBold(bool b);

    Rect selfBounds() const override { return {0, 0, width_, height_}; }
    bool hitsSelf(Point local) const override { return selfBounds().contains(local); }
    void drawSelf(Painter& p) const override;

  private:
    std::string text_;
    double width_ = 100, height_ = 20, fontSize_ = 14;
    Color color_{0, 0, 0, 1};
    TextAlign align_ = TextAlign::Left;
    bool bold_ = false;
};

// A vector drawing built at run time with a line style, move-to and line-to.
class Drawing : public DisplayObject {
  public:
    Drawing() : DisplayObject(Kind::Drawing) {}
    void lineStyle(double thickness, Color color);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    Point pen() const { return pen_; }
    size_t segmentCount() const;

    Rect selfBounds() const override;
    bool hitsSelf(Point local) const override;
    void drawSelf(Painter& p) const override;

  private:
    struct Stroke {
        double thickness;
        Color color;
        std::vector<Point> points;  // a polyline
    };
    std::vector<Stroke> strokes_;
    double thickness_ = 1;
    Color color_{0, 0, 0, 1};
    Point pen_;
    bool penDown_ = false;  // the last stroke ends at the pen
};

// Shows a pixel buffer at the object's origin, one pixel a unit.
class BitmapView : public DisplayObject {
  public:
    explicit BitmapView(std::shared_ptr<PixelBuffer> buffer);
    const std::shared_ptr<PixelBuffer>& buffer() const { return buffer_; }
    void setBuffer(std::shared_ptr<PixelBuffer> b);
    Rect selfBounds() const override;
    bool hitsSelf(Point local) const override { return selfBounds().contains(local); }
    void drawSelf(Painter& p) const override;

  private:
    std::shared_ptr<PixelBuffer> buffer_;
};

}  // namespace kh
