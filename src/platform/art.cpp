/*
 * Keeps art classes and object factories by name and turns a name or a Placement into a new
 * display object. create tries the classes first, then the factories, then falls back to an empty
 * container, so an unknown name still gives an object. The clips it makes keep a plain pointer to
 * the library for building their own children, so the library must outlive them.
 */
#include "platform/art.h"

#include <algorithm>

#include <cstdio>

namespace kh {

ArtLibrary::ArtLibrary() {
    addFactory("Container", [] { return DisplayObject::makeContainer(); });
    addFactory("TextField", [] { return std::make_shared<TextField>(); });
    addFactory("Drawing", [] { return std::make_shared<Drawing>(); });
}

void ArtLibrary::add(ArtClass cls) {
    std::string name = cls.name;
    // Shared and const: clips already made keep the old class when a name is replaced.
    classes_[name] = std::make_shared<const ArtClass>(std::move(cls));
}

void ArtLibrary::addFactory(const std::string& name, Factory f) {
    factories_[name] = std::move(f);
}

std::shared_ptr<const ArtClass> ArtLibrary::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

bool ArtLibrary::has(std::string_view name) const {
    return classes_.count(name) || factories_.count(name);
}

std::vector<std::string> ArtLibrary::classNames() const {
    std::vector<std::string> names;
    for (auto& [n, c] : classes_) names.push_back(n);
    return names;
}

ObjPtr ArtLibrary::create(std::string_view cls) const {
    if (auto art = find(cls)) return std::make_shared<Clip>(art, this);
    if (auto it = factories_.find(cls); it != factories_.end()) return it->second();
    if (std::find(misses_.begin(), misses_.end(), cls) == misses_.end()) {
        misses_.emplace_back(cls);
        std::fprintf(stderr, "keyhole: no art class named '%.*s'; an empty object stands in\n",
                     static_cast<int>(cls.size()), cls.data());
    }
    return DisplayObject::makeContainer();
}

ClipPtr ArtLibrary::createClip(std::string_view cls) const {
    return std::dynamic_pointer_cast<Clip>(create(cls));
}

ObjPtr ArtLibrary::instantiate(const Placement& p) const {
    ObjPtr o = create(p.cls);
    o->setName(p.name);
    o->setPosition(p.x, p.y);
    o->setRotation(p.rotation);
    o->setScaleX(p.scaleX);
    o->setScaleY(p.scaleY);
    o->setAlpha(p.alpha);
    o->setVisible(p.visible);
    // Runs last, so it can override the values set above.
    if (p.init) p.init(*o);
    return o;
}

}  // namespace kh
