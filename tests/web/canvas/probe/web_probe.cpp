// The page's side of the canvas comparison: the probe scenes drawn through the game's renderer
// onto the page's canvas with the browser's drawing (platform/web/canvas_backend.h). The test
// (canvas.test.mjs) calls these from the page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "lists.h"
#include "platform/render/image.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"
#include "platform/web/canvas_backend.h"
#include "rooms.h"
#include "scenes.h"

namespace {

kh::web::CanvasFrames& frames() {
    static auto* f = new kh::web::CanvasFrames("#probe");
    return *f;
}

}  // namespace

extern "C" {

// Draws `count` frames of the scene (from the second on, still art comes from kept pictures),
// the canvas being w x h pixels. 0 for an unknown scene.
EMSCRIPTEN_KEEPALIVE int probe_draw(const char* scene, int w, int h, int count) {
    kh::DisplayObject* root = kh::probe::scene(scene);
    if (!root) return 0;
    for (int i = 0; i < count; ++i) frames().draw(*root, w, h, true);
    return 1;
}

// One warm frame: a small change, then the frame recorded and replayed. Returns the time spent
// recording (ms); the replay's is probe_replay_ms().
EMSCRIPTEN_KEEPALIVE double probe_frame(const char* scene, int w, int h, int i) {
    kh::DisplayObject* root = kh::probe::scene(scene);
    if (!root) return -1;
    kh::probe::step(scene, i);
    if (!frames().draw(*root, w, h, false)) return -1;
    return frames().timing().recordMs;
}

EMSCRIPTEN_KEEPALIVE double probe_replay_ms() {
    return frames().timing().replayMs;
}

EMSCRIPTEN_KEEPALIVE double probe_record_ms() {
    return frames().timing().recordMs;
}

EMSCRIPTEN_KEEPALIVE int probe_list_count() {
    return static_cast<int>(kh::probe::listCases().size());
}

EMSCRIPTEN_KEEPALIVE const char* probe_list_name(int i) {
    return kh::probe::listCases().at(i).name.c_str();
}

// List case i straight onto the page's canvas (kListW x kListH pixels).
EMSCRIPTEN_KEEPALIVE void probe_list_frame(int i) {
    frames();  // the canvas is attached
    kh::web::drawOnPageCanvas(kh::probe::listCases().at(i).list, true);
}

// List case i into a picture in memory, as kept pictures are made; its premultiplied pixels.
EMSCRIPTEN_KEEPALIVE const uint32_t* probe_list_pixels(int i) {
    static std::unique_ptr<kh::Image> img;
    img = std::make_unique<kh::Image>(kh::probe::kListW, kh::probe::kListH);
    kh::rasterize(kh::probe::listCases().at(i).list, *img);
    return img->pixels();
}

// List case i as a kept picture is made: by the backend on the page (`aside` 0) or on the
// page's worker (1); 0 if the worker is not ready.
std::shared_ptr<kh::Image> kept;

EMSCRIPTEN_KEEPALIVE int probe_kept_start(int i, int aside) {
    const kh::DrawList& list = kh::probe::listCases().at(i).list;
    kh::RenderBackend& b = kh::renderBackend();
    kept = aside ? b.pictureAside(list, kh::probe::kListW, kh::probe::kListH)
                 : b.picture(list, kh::probe::kListW, kh::probe::kListH);
    return kept ? 1 : 0;
}

// 1 once the kept picture is done, 0 while it is being made, -1 if it holds nothing.
EMSCRIPTEN_KEEPALIVE int probe_kept_state() {
    if (!kept) return -1;
    switch (kept->state()) {
        case kh::PictureHolder::State::Done:
            return 1;
        case kh::PictureHolder::State::Making:
            return 0;
        default:
            return -1;
    }
}

// Its premultiplied pixels, fetched into memory.
EMSCRIPTEN_KEEPALIVE const uint32_t* probe_kept_pixels() {
    return kept ? kept->pixels() : nullptr;
}

// The game walked from room to room (rooms.h): boots it (1 when done).
std::unique_ptr<kh::probe::RoomWalk> walk;

EMSCRIPTEN_KEEPALIVE int probe_rooms_start() {
    mkdir("/keyhole-probe", 0777);
    kh::clearRenderCaches();
    walk = std::make_unique<kh::probe::RoomWalk>("/keyhole-probe");
    return 1;
}

EMSCRIPTEN_KEEPALIVE void probe_rooms_leave(int stage) {
    if (walk) walk->leave(stage);
}

// One tick and its frame on the page's canvas (1600x960). 0 before probe_rooms_start.
EMSCRIPTEN_KEEPALIVE int probe_rooms_frame() {
    if (!walk) return 0;
    walk->tick();
    frames().draw(walk->root(), 1600, 960, false);
    return 1;
}

// A picture drawn into memory, then (`change`) a 10x10 block of it painted blue by hand, then
// shown on the page's canvas (40x30): what is shown must be the memory as it is now.
EMSCRIPTEN_KEEPALIVE void probe_changed_picture(int change) {
    frames();  // the canvas is attached
    auto img = std::make_shared<kh::Image>(40, 30);
    kh::DrawList red;
    red.op(kh::DrawOp::SetColor);
    red.nums({1, 0, 0, 1});
    red.op(kh::DrawOp::Paint);
    kh::rasterize(red, *img);
    if (change) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) img->row(y)[x] = 0xff0000ffu;
        img->touch();
    }
    kh::DrawList show;
    show.op(kh::DrawOp::DrawImage);
    show.arg(show.addImage(img));
    show.nums({0, 0, 1});
    kh::web::drawOnPageCanvas(show, true);
}

EMSCRIPTEN_KEEPALIVE const char* probe_font_measures() {
    static std::string json;
    json = kh::probe::fontMeasuresJson();
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int probe_font_state() {
    return static_cast<int>(kh::web::canvasFontState());
}
}

int main() {
    std::puts("probe: ready");
    return 0;
}
