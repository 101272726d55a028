#include "platform/screens.h"

#include "platform/render/raster_cache.h"

namespace kh {

ScreenSequence::ScreenSequence(const ArtLibrary& library, ObjPtr layer)
    : library_(library), layer_(std::move(layer)) {}

int ScreenSequence::add(ScreenDef def) {
    screens_.push_back(std::move(def));
    return count();
}

int ScreenSequence::indexOf(std::string_view label) const {
    if (label.empty()) return 0;
    for (size_t i = 0; i < screens_.size(); ++i)
        if (screens_[i].label == label) return static_cast<int>(i) + 1;
    return 0;
}

const ScreenDef* ScreenSequence::screen(int index) const {
    if (index < 1 || index > count()) return nullptr;
    return &screens_[index - 1];
}

const std::string& ScreenSequence::label() const {
    static const std::string none;
    const ScreenDef* s = screen(current_);
    return s ? s->label : none;
}

bool ScreenSequence::goToLabel(std::string_view label) {
    int i = indexOf(label);
    if (i == 0) return false;
    return goToIndex(i);
}

bool ScreenSequence::goToIndex(int index) {
    if (!screen(index)) return false;
    if (index != current_) enter(index);
    return true;
}

bool ScreenSequence::goToPrevious() {
    return current_ > 1 && goToIndex(current_ - 1);
}

bool ScreenSequence::prepare(std::string_view label, bool whileShown) {
    int index = indexOf(label);
    if (!index) return false;
    if (index == current_) return true;
    for (const Prepared& p : preparing_)
        if (p.index == index) return true;
    auto tree = DisplayObject::makeContainer();
    for (const Placement& p : screens_[index - 1].layout) tree->addChild(library_.instantiate(p));
    if (whileShown) {
        addShown(index, tree, layer_->worldMatrix());
    } else {
        // A screen prepared under a cover is the one the cover leads to: nothing else is.
        preparing_ = {{index, tree}};
        preparingWhileShown_ = false;
        RasterCache::instance().setUpcoming(tree, layer_->worldMatrix());
    }
    return true;
}

void ScreenSequence::prepareShown(std::shared_ptr<const DisplayObject> object, const Matrix& at) {
    if (!object) return;
    for (const Prepared& p : preparing_)
        if (p.tree == object) return;
    addShown(0, std::move(object), at);
}

void ScreenSequence::addShown(int index, std::shared_ptr<const DisplayObject> tree,
                              const Matrix& at) {
    RasterCache& cache = RasterCache::instance();
    if (!preparingWhileShown_ && !preparing_.empty()) {
        preparing_.clear();
        cache.setUpcoming(nullptr, {});
    }
    preparingWhileShown_ = true;
    if (preparing_.empty() && index)
        cache.setUpcoming(tree, at, true);  // the likeliest screen after this one
    else
        cache.addUpcoming(tree, at, true);  // the screen just entered may still want its own
    preparing_.push_back({index, std::move(tree)});
}

std::vector<int> ScreenSequence::preparing() const {
    std::vector<int> out;
    for (const Prepared& p : preparing_)
        if (p.index) out.push_back(p.index);
    return out;
}

void ScreenSequence::enter(int index) {
    if (!preparing_.empty()) {
        // The entered screen's pictures go on being made; the others' are not wanted.
        const DisplayObject* entered = nullptr;
        for (const Prepared& p : preparing_)
            if (p.index == index) entered = p.tree.get();
        RasterCache& cache = RasterCache::instance();
        if (entered)
            cache.dropQueued(entered);
        else
            cache.dropQueued();
        cache.setUpcoming(nullptr, {});
        preparing_.clear();
        preparingWhileShown_ = false;
    }
    int left = current_;
    if (left) {
        // Leaving drops the screen's objects and every handler attached to them.
        auto objects = layer_->children();
        layer_->removeAllChildren();
        for (auto& o : objects) o->drop();
        if (onLeft) onLeft(left);
    }
    current_ = index;
    const ScreenDef& def = screens_[index - 1];
    for (const Placement& p : def.layout) layer_->addChild(library_.instantiate(p));
    if (def.setup) def.setup();
    if (onEntered && current_ == index) onEntered(index);
}

void ScreenSequence::tick() {
    // What is made ahead while the screen waits is taken in as it is done, even at rest. (Under
    // a cover, every tick draws a frame, which takes it in after the covered screen's pictures
    // have stopped counting as shown lately.)
    if (preparingWhileShown_ && !preparing_.empty()) RasterCache::instance().takeInPrepared();
    // A screen that plays on moves to the next one on the first tick after it was entered.
    const ScreenDef* s = screen(current_);
    if (s && s->playsOn && current_ < count()) enter(current_ + 1);
}

}  // namespace kh
