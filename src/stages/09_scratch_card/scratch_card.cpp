// Stage 9 (puzzle 24): a lottery card on the wall. Its prize window is covered in silver foil
// that the finger scratches away wherever it passes; once the scratched part spans most of the
// window, the foil is gone and the key taped beneath can be taken to the door.
//
// The foil (`maskee`) is shown through the alpha of the scratch surface `erasableBitmap`, a
// pixel buffer laid over the window on the display root. Every pointer move while a finger is
// down erases the new stretch of the trail only, so scratching costs the same however long it
// goes on; the trail drawn so far is kept in `eraserClip`.
#include "stages/09_scratch_card/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/render/pixel_buffer.h"
#include "platform/runtime.h"

namespace kh::stages::scratch_card {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr uint32_t kOpaqueWhite = 0xffffffff;
const Color kEraserRed{1, 0, 0, 1};

class Stage9ScratchCard final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("plant", "furniturePlant", 88, L::kFloorY + 8);
        out.add("table", "furnitureTable", 344, L::kFloorY + 26);
        out.add("card", kCard, kSurfaceX, kSurfaceY);
        // Beneath the foil: the prize window and the key taped in it, shown when it is off.
        out.add("vihk", kPrize, kSurfaceX, kSurfaceY, false);
        out.item(1, kKey, kSurfaceX, kSurfaceY, false, "keyBrassIcon");
        out.add("maskee", kFoil, kSurfaceX, kSurfaceY);
        out.door("doorPlank", L::kDoorSpot.x + 40, L::kDoorSpot.y);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto prize = obj("vihk")) {
            prize->setVisible(false);
            prize->setPointerEnabled(false);
        }
        lineSize_ = kLineSize;
        doDraw_ = false;
        resumeDrawing_ = false;
        restartStroke_ = false;
        erasedMinX_ = erasedMinY_ = 0;
        erasedMaxX_ = erasedMaxY_ = -1;
        createSurface();
    }

    void attachHandlers() override {
        const ObjPtr& root = game().runtime().rootPtr();
        attach(root, EventType::PointerMove, "maskMove", [this](Event& e) { maskMove(e); });
        attach(root, EventType::ScreenLeave, "maskOut", [this](Event&) { maskOut(); });
        attach(root, EventType::ScreenEnter, "maskOver", [this](Event& e) { maskOver(e); });
        attach(root, EventType::Press, "startDrawing", [this](Event& e) { startDrawing(e); });
        attach(root, EventType::Release, "stopDrawing", [this](Event&) { stopDrawing(); });
    }

    // The surface lies on the display root, outside the screen: it goes with the visit.
    void cleanUpRoom() override {
        if (view_) view_->removeFromParent();
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "lineSize") return lineSize_;
        if (name == "doDraw") return doDraw_;
        if (name == "resumeDrawing") return resumeDrawing_;
        return std::nullopt;
    }

  private:
    static constexpr double kDetail = kSurfaceDetail;

    static Point toSurface(const Event& e) { return {e.stageX - kSurfaceX, e.stageY - kSurfaceY}; }

    // blah: a whole opaque surface over the prize window, the foil shown through its alpha, and
    // the eraser's pen where the pointer is.
    void createSurface() {
        surface_ = std::make_shared<PixelBuffer>(kSurfaceW * kSurfaceDetail,
                                                 kSurfaceH * kSurfaceDetail, kOpaqueWhite);
        view_ = std::make_shared<BitmapView>(surface_);
        view_->setName("erasableBitmap");
        view_->setPosition(kSurfaceX, kSurfaceY);
        view_->setScale(1.0 / kDetail);  // one unit of the screen, kDetail pixels of the buffer
        view_->setCacheAsBitmap(true);
        game().runtime().root().addChild(view_);
        if (auto foil = obj("maskee")) {
            foil->setCacheAsBitmap(true);
            foil->setMask(view_);
        }
        eraser_ = std::make_shared<Drawing>();
        eraser_->setName("eraserClip");
        eraser_->lineStyle(lineSize_, kEraserRed);
        Point at = game().runtime().pointer();
        eraser_->moveTo(at.x - kSurfaceX, at.y - kSurfaceY);
        stretch_ = std::make_shared<Drawing>();
    }

    // The box around the fully scratched pixels, in square units of the surface.
    double erasedArea() const {
        if (erasedMaxX_ < erasedMinX_ || erasedMaxY_ < erasedMinY_) return 0;
        return (erasedMaxX_ - erasedMinX_ + 1) / kDetail *
               ((erasedMaxY_ - erasedMinY_ + 1) / kDetail);
    }

    // Erases the trail from the pen to `to`, and widens the box of fully scratched pixels by
    // those of the stretch's neighbourhood that lie outside it (scratched pixels stay
    // scratched, so the box only ever grows).
    void eraseTo(Point to) {
        Point from = eraser_->pen();
        eraser_->lineTo(to.x, to.y);
        stretch_->clear();
        stretch_->lineStyle(lineSize_, kEraserRed);
        stretch_->moveTo(from.x, from.y);
        stretch_->lineTo(to.x, to.y);
        surface_->draw(*stretch_, Matrix::scaling(kDetail, kDetail), DrawBlend::Erase);

        double reach = lineSize_ / 2 + 1;
        int x0 = std::max(0, int(std::floor((std::min(from.x, to.x) - reach) * kDetail)));
        int y0 = std::max(0, int(std::floor((std::min(from.y, to.y) - reach) * kDetail)));
        int x1 = std::min(surface_->width() - 1,
                          int(std::ceil((std::max(from.x, to.x) + reach) * kDetail)));
        int y1 = std::min(surface_->height() - 1,
                          int(std::ceil((std::max(from.y, to.y) + reach) * kDetail)));
        bool any = erasedMaxX_ >= erasedMinX_;
        for (int y = y0; y <= y1; ++y) {
            bool rowInside = any && y >= erasedMinY_ && y <= erasedMaxY_;
            for (int x = x0; x <= x1; ++x) {
                if (rowInside && x >= erasedMinX_ && x <= erasedMaxX_) {
                    x = erasedMaxX_;  // already inside the box: nothing there can widen it
                    continue;
                }
                if (surface_->alphaAt(x, y) != 0) continue;
                if (!any) {
                    erasedMinX_ = erasedMaxX_ = x;
                    erasedMinY_ = erasedMaxY_ = y;
                    any = true;
                } else {
                    erasedMinX_ = std::min(erasedMinX_, x);
                    erasedMaxX_ = std::max(erasedMaxX_, x);
                    erasedMinY_ = std::min(erasedMinY_, y);
                    erasedMaxY_ = std::max(erasedMaxY_, y);
                }
                rowInside = y >= erasedMinY_ && y <= erasedMaxY_;
            }
        }
    }

    // maskMove: first the test of the surface as the last move left it, then the erasing, then
    // the picture drawn at once rather than on the next tick.
    void maskMove(Event& e) {
        if (erasedArea() > kDoneArea) {
            scratchedOff();
            return;
        }
        if (doDraw_ && !resumeDrawing_) {
            Point at = toSurface(e);
            if (restartStroke_) {
                // Back on the screen: the stroke goes on from here, with no line from where
                // the finger left.
                eraser_->moveTo(at.x, at.y);
                restartStroke_ = false;
            } else {
                eraseTo(at);
            }
        }
        markDisplayChanged();
    }

    void scratchedOff() {
        if (auto foil = obj("maskee")) foil->setVisible(false);
        for (auto [type, key] : {std::pair{EventType::PointerMove, "maskMove"},
                                 {EventType::ScreenLeave, "maskOut"},
                                 {EventType::ScreenEnter, "maskOver"},
                                 {EventType::Press, "startDrawing"},
                                 {EventType::Release, "stopDrawing"}})
            unwatch(type, key);
        if (auto prize = obj("vihk")) prize->setVisible(true);
        playEffect(sfx::poss);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    void maskOut() {
        if (doDraw_) resumeDrawing_ = true;
    }

    // maskOver: the pointer is back. The position an entry reports may be the one it left at,
    // so the next move, which says where the finger really is, starts the stroke afresh.
    void maskOver(Event& e) {
        if (!resumeDrawing_) return;
        resumeDrawing_ = false;
        Point at = toSurface(e);
        eraser_->moveTo(at.x, at.y);
        restartStroke_ = true;
    }

    void startDrawing(Event& e) {
        Point at = toSurface(e);
        eraser_->moveTo(at.x, at.y);
        restartStroke_ = false;
        doDraw_ = true;
    }

    void stopDrawing() {
        doDraw_ = false;
        resumeDrawing_ = false;
    }

    double lineSize_ = kLineSize;
    bool doDraw_ = false;
    bool resumeDrawing_ = false;
    bool restartStroke_ = false;            // the next drawing move moves the pen instead
    std::shared_ptr<PixelBuffer> surface_;  // erasableBitmapData
    std::shared_ptr<BitmapView> view_;      // erasableBitmap
    std::shared_ptr<Drawing> eraser_;       // eraserClip: the whole trail since entry
    std::shared_ptr<Drawing> stretch_;      // the trail's newest stretch, erased on its own
    // The box of fully scratched pixels of the buffer (empty while max < min).
    int erasedMinX_ = 0, erasedMinY_ = 0, erasedMaxX_ = -1, erasedMaxY_ = -1;
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage9ScratchCard>(game, row);
}

}  // namespace kh::stages::scratch_card
