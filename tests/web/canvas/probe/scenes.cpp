/*
 * Builds three scene trees from one art library on first use and keeps them until the process
 * ends. scene() hands out a tree's root by name and step() moves one object in it; both reach the
 * same trees, so a step's change stays for later draws. The library is filled before any tree is
 * built, since clips are created from it by class name.
 */
#include "scenes.h"

#include <algorithm>
#include <memory>

#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"
#include "platform/art.h"
#include "support/test_scene.h"

namespace kh::probe {

namespace {

struct Scenes {
    Scenes() {
        addBusyScreenArt(lib);
        registerSharedArt(lib);
        registerShellArt(lib);
        busy = buildBusyScreen(lib);
        busyRoot->addChild(busy.root);
        buildGallery();
        buildRoom();
    }

    // 24 classes spread over the whole sorted list of shared and shell art.
    void buildGallery() {
        std::vector<std::string> names;
        for (auto& n : lib.classNames())
            if (n.rfind("Busy", 0) != 0) names.push_back(n);
        // Sorted so that the picks don't hang on the order classNames() returns.
        std::sort(names.begin(), names.end());
        const int cols = 6, rows = 4, cells = cols * rows;
        const double cw = 800.0 / cols, ch = 480.0 / rows;
        for (int i = 0; i < cells && !names.empty(); ++i) {
            // Even spread: of 100 names, cell 1 takes index 4 and cell 23 index 95; with fewer
            // than 24 names, some repeat.
            const std::string& name = names[i * names.size() / cells];
            ClipPtr clip = lib.createClip(name);
            if (!clip) continue;
            clip->stop();
            Rect b = clip->art().frameDrawnBounds(1);
            // Keeps the divisions below off zero when the frame's bounds are empty.
            if (b.empty()) b = {0, 0, 10, 10};
            double s = std::min((cw - 8) / b.w, (ch - 8) / b.h);
            s = std::min(s, 2.0);
            double cx = (i % cols) * cw + cw / 2, cy = (i / cols) * ch + ch / 2;
            clip->setScaleX(s);
            clip->setScaleY(s);
            // Puts the centre of the scaled bounds, not the clip's origin, on the cell's centre.
            clip->setX(cx - (b.x + b.w / 2) * s);
            clip->setY(cy - (b.y + b.h / 2) * s);
            galleryRoot->addChild(clip);
        }
    }

    // The first room shell of the shared art at full size, and a door and items on it.
    void buildRoom() {
        // The local libraries here only supply class names; the clips come from lib, which
        // outlives this call.
        ArtLibrary rooms;
        art::registerRoomArt(rooms);
        auto roomNames = rooms.classNames();
        if (!roomNames.empty()) {
            ClipPtr shell = lib.createClip(roomNames.front());
            if (shell) {
                shell->stop();
                roomRoot->addChild(shell);
            }
        }
        ArtLibrary doors, items;
        art::registerDoorArt(doors);
        art::registerItemArt(items);
        double x = 120;
        for (auto* l : {&doors, &items}) {
            auto names = l->classNames();
            for (size_t i = 0; i < names.size() && i < 4; ++i) {
                ClipPtr c = lib.createClip(names[i]);
                if (!c) continue;
                c->stop();
                Rect b = c->art().frameDrawnBounds(1);
                double s = b.h > 300 ? 300 / b.h : 1;
                c->setScaleX(s);
                c->setScaleY(s);
                c->setX(x - b.x * s);
                // Stands the drawn bottom on y 420: bounds from y -10, 600 high, give scale 0.5
                // and y 420 - 295 = 125.
                c->setY(420 - (b.y + b.h) * s);
                x += b.w * s + 30;
                roomRoot->addChild(c);
                // The first door or item made is the one step() moves.
                mover = mover ? mover : c;
            }
        }
    }

    ArtLibrary lib;
    BusyScreen busy;
    ObjPtr busyRoot = DisplayObject::makeContainer("root");
    ObjPtr galleryRoot = DisplayObject::makeContainer("root");
    ObjPtr roomRoot = DisplayObject::makeContainer("root");
    ClipPtr mover;
};

Scenes& scenes() {
    static Scenes* s = new Scenes;  // lives to the end: art and pictures refer to it
    return *s;
}

}  // namespace

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names{"busy", "gallery", "room"};
    return names;
}

DisplayObject* scene(std::string_view name) {
    Scenes& s = scenes();
    if (name == "busy") return s.busyRoot.get();
    if (name == "gallery") return s.galleryRoot.get();
    if (name == "room") return s.roomRoot.get();
    return nullptr;
}

void step(std::string_view name, int i) {
    Scenes& s = scenes();
    if (name == "busy") {
        s.busy.ball->setX(300 + i % 200);
    } else if (name == "gallery" && s.galleryRoot->numChildren() > 0) {
        DisplayObject& first = *s.galleryRoot->childAt(0);
        // Relative, unlike the ball's place, which depends on i alone: odd i goes right, even i
        // left, so consecutive frames don't drift.
        first.setX(first.x() + (i % 2 ? 1 : -1));
    } else if (name == "room" && s.mover) {
        s.mover->setY(s.mover->y() + (i % 2 ? 1 : -1));
    }
}

}  // namespace kh::probe
