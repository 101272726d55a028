// The desktop's side of the canvas comparison: draws a probe scene with the native renderer
// (cairo), as the window does, and writes its picture or times its frames.
//   canvas_probe_native SCENE WIDTH HEIGHT --png OUT [--frames K]
//       draws K frames (default 1; from the second on, still art comes from kept pictures) and
//       writes the last as a PNG
//   canvas_probe_native SCENE WIDTH HEIGHT --time N
//       prints {"medianMs":..,"meanMs":..,"maxMs":..} of N warm frames, each after a small change
//   canvas_probe_native --rooms N [--alone]
//       walks the game from stage 1 through every stage's exit at 1600x960, N frames a room
//       change (paced at the game's 30 a second while pictures are made ahead, as in the
//       window), and prints {"slowestMs":..,"change":..,"frame":..}; with --alone, nothing is
//       made ahead: the new room's first frame makes its pictures
//   canvas_probe_native --font
//       prints the font measures of a table of texts (lists.h)
//   canvas_probe_native --lists DIR
//       replays every list case (lists.h) into a picture and writes DIR/list-NAME-native.png
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <filesystem>
#include <thread>

#include "lists.h"
#include "platform/render/image.h"
#include "platform/render/raster_cache.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"
#include "rooms.h"
#include "scenes.h"

int main(int argc, char** argv) {
    using namespace kh;
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--rooms") == 0) {
        int n = std::max(1, std::atoi(argv[2]));
        // --alone: no pictures made ahead, the new room's first frame makes them (the frame
        // recorded and replayed, as the page's frames are).
        bool alone = argc == 4 && std::strcmp(argv[3], "--alone") == 0;
        std::string dir = (std::filesystem::temp_directory_path() / "keyhole-canvas-probe-XXXXXX");
        if (!mkdtemp(dir.data())) return 1;
        clearRenderCaches();
        double slowest = 0;
        int slowestChange = 0, slowestFrame = 0;
        {
            probe::RoomWalk walk(dir.c_str());
            FrameRenderer frames;
            Image picture(1600, 960);
            auto frame = [&] {
                auto t0 = std::chrono::steady_clock::now();
                walk.tick();
                if (alone) {
                    frames.record(walk.root(), 1600, 960);
                    renderBackend().replay(frames.frameList(), PixelTarget::of(picture));
                } else {
                    frames.render(walk.root(), 1600, 960);
                }
                double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
                if (RasterCache::instance().preparing())
                    std::this_thread::sleep_until(t0 + std::chrono::microseconds(33333));
                return ms;
            };
            for (int i = 0; i < n; ++i) frame();  // stage 1 settles
            for (int stage = 1; stage <= probe::kLastStage; ++stage) {
                walk.leave(stage);
                for (int i = 1; i <= n; ++i) {
                    double ms = frame();
                    if (ms > slowest) slowest = ms, slowestChange = stage, slowestFrame = i;
                }
            }
        }
        std::filesystem::remove_all(dir);
        std::printf("{\"slowestMs\":%.4f,\"change\":%d,\"frame\":%d}\n", slowest, slowestChange,
                    slowestFrame);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--font") == 0) {
        std::printf("%s\n", probe::fontMeasuresJson().c_str());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--lists") == 0) {
        for (auto& c : probe::listCases()) {
            Image img(probe::kListW, probe::kListH);
            rasterize(c.list, img);
            std::string path = std::string(argv[2]) + "/list-" + c.name + "-native.png";
            if (!writePixelsPng(img.pixels(), img.width(), img.height(), img.stride(), path)) {
                std::fprintf(stderr, "could not write %s\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s SCENE WIDTH HEIGHT --png OUT [--frames K] | --time N\n"
                     "       %s --lists DIR\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::string name = argv[1];
    int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    DisplayObject* root = probe::scene(name);
    if (!root || w <= 0 || h <= 0) {
        std::fprintf(stderr, "unknown scene '%s' or bad size %sx%s\n", name.c_str(), argv[2],
                     argv[3]);
        return 2;
    }
    FrameRenderer frames;
    if (std::strcmp(argv[4], "--png") == 0) {
        int k = argc >= 8 && std::strcmp(argv[6], "--frames") == 0 ? std::atoi(argv[7]) : 1;
        for (int i = 0; i < std::max(1, k); ++i) {
            frames.invalidate();
            frames.render(*root, w, h);
        }
        if (!frames.writePng(argv[5])) {
            std::fprintf(stderr, "could not write %s\n", argv[5]);
            return 1;
        }
        return 0;
    }
    if (std::strcmp(argv[4], "--time") == 0) {
        int n = std::max(1, std::atoi(argv[5]));
        std::vector<double> ms;
        for (int i = 0; i < n + 10; ++i) {
            probe::step(name, i);
            auto t0 = std::chrono::steady_clock::now();
            frames.render(*root, w, h);
            double t =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            if (i >= 10) ms.push_back(t);  // the first frames make the kept pictures
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : ms) sum += t;
        std::printf("{\"medianMs\":%.4f,\"meanMs\":%.4f,\"maxMs\":%.4f}\n",
                    sorted[sorted.size() / 2], sum / ms.size(), sorted.back());
        return 0;
    }
    std::fprintf(stderr, "unknown option %s\n", argv[4]);
    return 2;
}
