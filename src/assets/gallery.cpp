/*
 * Turns an art library into PNG contact sheets and an HTML index. writeGallery sorts the class
 * names and has writeSheet draw each one: galleryFrames picks the frames, inkBounds measures what
 * they paint, and the sheet is built as an ordinary display tree that a PixelBuffer renders and
 * saves. The index is written last, once its images exist, and galleryFileName gives both sides
 * the same file names. The first failure ends the run with false and a reason in `error`.
 * renderArtFrame stands apart: it draws one frame into a buffer in memory.
 */
#include "assets/gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/pixel_buffer.h"

namespace kh {

namespace {

// kPad is both the sheet's outer margin and the gap around the picture inside each cell.
// kMaxSheetW only limits the number of columns.
constexpr double kPad = 10;
constexpr double kLabelH = 20;
constexpr double kHeaderH = 50;
constexpr double kMaxSheetW = 1500;

struct Cell {
    int frame;
    double x, y;  // top left of the cell's picture area on the sheet
};

// An art class made on the spot from a draw function, for the sheet's own graphics.
ObjPtr drawnObject(std::string name, std::function<void(Painter&, int)> fn) {
    // `fn` runs later, when the sheet is rendered, and by then the caller's loop variables are
    // gone, so the closures passed here capture by value.
    auto cls = std::make_shared<ArtClass>();
    cls->name = std::move(name);
    cls->draw = std::move(fn);
    return std::make_shared<Clip>(cls, nullptr);
}

// Natural order: "animatisoonCH2" before "animatisoonCH10".
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            std::string na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
            // A longer digit run counts as the larger number, and runs of equal length compare
            // correctly as text, so nothing is converted and long runs cannot overflow. For CH2
            // and CH10 the runs have 1 and 2 digits, so CH2 comes first.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = i2, j = j2;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i, ++j;
    }
    // At least one name is used up here, so a prefix sorts before the longer name. Equal names
    // give 0 < 0, which is false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// What a drawing really covers: its shape bounds leave out glows, shadows and light, which take
// no presses. Renders it with a margin around its shape and finds the pixels it painted.
Rect inkBounds(const DisplayObject& obj, const Rect& shape) {
    // An empty shape gives no area to render, and a piece near full screen size is taken as it is.
    if (shape.empty() || (shape.w >= 700 && shape.h >= 400)) return shape;
    // At least 40 units on each side, more for big pieces: a 100 by 60 shape gets m = 50 and a 200
    // by 160 buffer.
    double m = std::max(40.0, 0.5 * std::max(shape.w, shape.h));
    Rect area{shape.x - m, shape.y - m, shape.w + 2 * m, shape.h + 2 * m};
    int w = static_cast<int>(std::ceil(area.w)), h = static_cast<int>(std::ceil(area.h));
    PixelBuffer buf(w, h, 0);
    buf.draw(obj, Matrix::translation(-area.x, -area.y));
    // The edges start inside out, so the first painted pixel sets all four, and r stays -1 if
    // there is none.
    int l = w, t = h, r = -1, b = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (buf.alphaAt(x, y) > 6) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    if (r < 0) return shape;
    // l to r and t to b are inclusive, hence the + 1. Adding area.x and area.y undoes the
    // translation used for drawing.
    return shape.united({area.x + l, area.y + t, double(r - l + 1), double(b - t + 1)});
}

std::string marksText(const ArtClass& art) {
    std::string s;
    for (auto& m : art.marks) {
        if (!s.empty()) s += ", ";
        switch (m.kind) {
            case TimelineMark::Kind::Stop:
                s += "stop " + std::to_string(m.frame);
                break;
            case TimelineMark::Kind::GoToAndStop:
                s += std::to_string(m.frame) + " -> stop " + std::to_string(m.target);
                break;
            case TimelineMark::Kind::GoToAndPlay:
                s += std::to_string(m.frame) + " -> play " + std::to_string(m.target);
                break;
        }
    }
    return s.empty() ? "no marks (loops)" : s;
}

// Works in one pass over the input, so the ampersands of the entities it adds are not escaped
// again. Double quotes matter because the index puts names inside quoted attributes.
std::string htmlEscape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool writeSheet(const ArtLibrary& lib, const std::string& name, const std::string& path,
                std::string& error) {
    auto art = lib.find(name);
    if (!art) {
        error = "no art class " + name;
        return false;
    }
    std::vector<int> marked;
    for (auto& m : art->marks) marked.push_back(m.frame);
    std::vector<int> frames = galleryFrames(art->frames, marked);

    // One instance per shown frame, and the union of what they show.
    std::vector<ClipPtr> clips;
    Rect box;
    for (int f : frames) {
        auto c = lib.createClip(name);
        if (!c) {
            error = "art class " + name + " did not make a clip";
            return false;
        }
        // The frame is set before measuring, since inkBounds renders the clip as it stands.
        c->showFrame(f);
        Rect shape = c->bounds(c.get()).united(art->frameBounds(f));
        // All frames share one box, so the cells are equal in size and movement shows as a shift
        // within the cell.
        box = box.united(inkBounds(*c, shape));
        clips.push_back(c);
    }
    if (box.empty()) box = {-20, -20, 40, 40};
    // Always show the registration point.
    box = box.united({-4, -4, 8, 8});

    // Full screens are shown at full size when they have one frame, small pieces enlarged.
    bool screen = box.w >= 700 && box.h >= 400;
    // Small pieces are fitted into 190 by 190 but enlarged at most 3 times: a 64 by 26 box gets
    // 190 / 64 = 2.97. The union above leaves both sides at least 8, so neither division is by
    // zero.
    double scale;
    if (screen)
        scale = frames.size() == 1 ? 1.0 : 0.3;
    else
        scale = std::min({3.0, 190 / box.w, 190 / box.h});
    double cw = std::ceil(box.w * scale), ch = std::ceil(box.h * scale);
    double cellW = cw + 2 * kPad, cellH = ch + 2 * kPad + kLabelH;
    // As many columns as fit, but at least one. A box of 800 by 480 at 0.3 makes cells 260 wide,
    // so 24 frames get 1500 / 260 = 5 columns and (24 + 4) / 5 = 5 rows.
    int cols = std::max(1, std::min<int>(frames.size(), static_cast<int>(kMaxSheetW / cellW)));
    int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
    double sheetW = std::max(cols * cellW + kPad, 420.0);
    double sheetH = kHeaderH + rows * cellH + kPad;

    std::vector<Cell> cells;
    for (size_t i = 0; i < frames.size(); ++i) {
        int cx = static_cast<int>(i) % cols, cy = static_cast<int>(i) / cols;
        cells.push_back({frames[i], kPad + cx * cellW + kPad, kHeaderH + cy * cellH + kPad});
    }

    auto root = DisplayObject::makeContainer("sheet");
    std::string title = name;
    std::string info = std::to_string(art->frames) + (art->frames == 1 ? " frame" : " frames") +
                       "  |  " + marksText(*art) + "  |  scale " +
                       std::to_string(static_cast<int>(std::lround(scale * 100))) + "%";
    root->addChild(drawnObject("background", [=](Painter& p, int) {
        p.fillRect(0, 0, sheetW, sheetH, Color::rgb(0x2b2622));
        p.setFont(18, FontWeight::Bold);
        p.setColor(Color::rgb(0xfbf1d9));
        p.text(kPad + 4, 24, title);
        p.setFont(12);
        p.setColor(Color::rgb(0xbfae96));
        p.text(kPad + 4, 42, info);
        for (auto& c : cells) {
            // A checkerboard shows what is transparent.
            p.save();
            p.newPath();
            p.rect(c.x, c.y, cw, ch);
            p.clip();
            p.fillRect(c.x, c.y, cw, ch, Color::rgb(0xe9e4dc));
            // Squares in the last row and column can reach past the picture area; the clip set
            // above trims them.
            const double sq = 10;
            for (double y = 0; y < ch; y += sq)
                for (double x = 0; x < cw; x += sq)
                    if ((static_cast<int>(x / sq) + static_cast<int>(y / sq)) % 2)
                        p.fillRect(c.x + x, c.y + y, sq, sq, Color::rgb(0xd6cfc4));
            p.restore();
            p.setFont(12, FontWeight::Bold);
            p.setColor(Color::rgb(0xfbf1d9));
            std::string label = "frame " + std::to_string(c.frame);
            p.text(c.x + cw / 2 - p.textWidth(label) / 2, c.y + ch + 15, label);
        }
    }));
    for (size_t i = 0; i < cells.size(); ++i) {
        auto& c = cells[i];
        // Where the registration point lands when the box's top left meets the cell's: with box.x
        // = -20 at scale 3, it lies 60 to the right of c.x.
        double ox = c.x - box.x * scale, oy = c.y - box.y * scale;
        auto holder = DisplayObject::makeContainer();
        holder->setPosition(ox, oy);
        holder->setScale(scale);
        holder->addChild(clips[i]);
        root->addChild(holder);
        int f = c.frame;
        if (art->hit && !art->draw) {
            // The hit area, which takes the presses, shown as a translucent magenta overlay.
            auto hitFn = art->hit;
            auto overlay = drawnObject("hit", [hitFn, f](Painter& p, int) { hitFn(p, f); });
            ColorTransform ct;
            ct.setColor(0xff3fa0);
            ct.alphaMultiplier = 0.35;
            overlay->setColorTransform(ct);
            // Inside the holder the overlay shares the clip's position and scale, so it lines up
            // with the picture.
            holder->addChild(overlay);
        }
        // The registration point: a small cross.
        root->addChild(drawnObject("origin", [ox, oy](Painter& p, int) {
            p.newPath();
            p.moveTo(ox - 5, oy);
            p.lineTo(ox + 5, oy);
            p.moveTo(ox, oy - 5);
            p.lineTo(ox, oy + 5);
            p.setLineWidth(1.5);
            p.setColor(Color::rgb(0xe0307a, 0.9));
            p.stroke();
        }));
    }

    PixelBuffer buf(static_cast<int>(std::ceil(sheetW)), static_cast<int>(std::ceil(sheetH)),
                    0xff2b2622);
    buf.draw(*root);
    if (!buf.writePng(path)) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

}  // namespace

std::vector<int> galleryFrames(int frames, const std::vector<int>& markedFrames, int maxCells) {
    // The set keeps the frames in order and merges duplicates.
    std::set<int> out;
    if (frames <= maxCells) {
        for (int f = 1; f <= frames; ++f) out.insert(f);
        return {out.begin(), out.end()};
    }
    for (int m : markedFrames)
        if (m >= 1 && m <= frames) out.insert(m);
    out.insert(1);
    out.insert(frames);
    // Marked frames are never dropped: if they alone exceed maxCells, `room` is negative and no
    // samples are added.
    int room = maxCells - static_cast<int>(out.size());
    for (int i = 1; i <= room; ++i)
        out.insert(1 + static_cast<int>(std::lround(double(i) * (frames - 1) / (room + 1))));
    return {out.begin(), out.end()};
}

std::unique_ptr<PixelBuffer> renderArtFrame(const ArtLibrary& lib, std::string_view cls, int frame,
                                            int width, int height, Point origin, double scale,
                                            uint32_t background) {
    auto buf = std::make_unique<PixelBuffer>(width, height, background);
    auto obj = lib.create(cls);
    // An object that is not a Clip is drawn as created, and `frame` has no effect on it.
    if (auto c = std::dynamic_pointer_cast<Clip>(obj)) c->showFrame(frame);
    // Scaling applies before the move, so `origin` is in buffer pixels: at scale 2 with origin
    // (50, 50), the point (10, 0) lands at (70, 50).
    buf->draw(*obj, Matrix::translation(origin.x, origin.y) * Matrix::scaling(scale, scale));
    return buf;
}

std::string galleryFileName(std::string_view cls) {
    std::string s;
    for (char c : cls) {
        // Tested byte by byte, one output character for each: "a.b/c" becomes "a_b_c".
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        s += ok ? c : '_';
    }
    return s.empty() ? "_" : s;
}

bool writeGallery(const ArtLibrary& lib, const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A directory that already exists is no error, so a gallery can be written over an earlier
    // one.
    if (ec || !fs::is_directory(dir)) {
        error = "cannot make the directory " + dir;
        return false;
    }
    std::vector<std::string> names = lib.classNames();
    std::sort(names.begin(), names.end(), naturalLess);
    for (auto& n : names) {
        fs::path file = fs::path(dir) / (galleryFileName(n) + ".png");
        // Sheets written before a failure stay on disk, but the index is not written.
        if (!writeSheet(lib, n, file.string(), error)) return false;
    }
    fs::path index = fs::path(dir) / "index.html";
    std::ofstream html(index);
    if (!html) {
        error = "could not write " + index.string();
        return false;
    }
    html << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Keyhole art "
            "gallery</title>\n"
            "<style>body{background:#1f1b18;color:#fbf1d9;font-family:'DejaVu Sans',sans-serif;"
            "margin:24px}a{color:#ffd24a}figure{display:inline-block;vertical-align:top;"
            "margin:8px;background:#2b2622;padding:8px;border-radius:6px}"
            "img{max-width:100%;display:block}nav a{margin-right:10px;line-height:1.8}"
            "</style></head><body>\n<h1>Keyhole art gallery</h1>\n<p>"
         << names.size() << " art classes, each with its frames.</p>\n<nav>";
    for (auto& n : names)
        html << "<a href=\"#" << htmlEscape(galleryFileName(n)) << "\">" << htmlEscape(n)
             << "</a> ";
    html << "</nav>\n";
    for (auto& n : names) {
        // The same name serves as the figure's id and the image's file name, which is what makes
        // the links in the nav land here.
        std::string f = galleryFileName(n);
        html << "<figure id=\"" << htmlEscape(f) << "\"><img src=\"" << htmlEscape(f)
             << ".png\" alt=\"" << htmlEscape(n) << "\"><figcaption>" << htmlEscape(n)
             << "</figcaption></figure>\n";
    }
    html << "</body></html>\n";
    html.close();
    // Checked after close, because buffered text may only reach the disk then and a failed write
    // would otherwise go unnoticed.
    if (!html) {
        error = "could not write " + index.string();
        return false;
    }
    return true;
}

}  // namespace kh
