/*
 * Shows the game's own adverts on a display layer: a full-screen interstitial that closes by
 * button, by its link or by time, and a banner at the bottom edge. Each kind needs its start call
 * to succeed first; until then its show call puts nothing on screen. The runtime's ticks drive
 * advance(), which counts the interstitial down, and every way of closing it goes through
 * closeInterstitial().
 */
#include "platform/ads.h"

#include <utility>

#include <cctype>
#include <cstdio>

#include "platform/render/painter.h"
#include "platform/runtime.h"

namespace kh {

namespace {

bool hexOfLength(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (unsigned char c : s)
        if (!std::isxdigit(c)) return false;
    return true;
}

// Every press, release and touch on an advert ends there.
void swallowInput(DisplayObject& o) {
    // Both advert views and the close button get these handlers, so input on them does not travel
    // on to their parents. Their other handlers use different keys, so that they can stand beside
    // these on the same event.
    for (EventType t : {EventType::Press, EventType::Release, EventType::PointerMove,
                        EventType::TouchBegin, EventType::TouchMove, EventType::TouchEnd}) {
        o.on(t, "advert", [](Event& e) { e.stopPropagation(); });
    }
}

class BannerView : public DisplayObject {
  public:
    explicit BannerView(std::string text) : text_(std::move(text)) {}
    Rect selfBounds() const override {
        return {0, 0, AdServices::kBannerWidth, AdServices::kBannerHeight};
    }
    bool hitsSelf(Point p) const override { return selfBounds().contains(p); }
    void drawSelf(Painter& p) const override {
        double w = AdServices::kBannerWidth, h = AdServices::kBannerHeight;
        p.newPath();
        p.rect(0, 0, w, h);
        p.setLinearGradient(0, 0, 0, h, {{0, Color::rgb(0x2c3e50)}, {1, Color::rgb(0x1a252f)}});
        p.fill();
        p.newPath();
        p.rect(0.5, 0.5, w - 1, h - 1);
        p.setColor(Color::rgb(0xf1c40f, 0.8));
        p.setLineWidth(1);
        p.stroke();
        p.fillRect(4, 4, 24, 12, Color::rgb(0xf1c40f));
        p.setFont(9, FontWeight::Bold);
        p.setColor(Color::rgb(0x1a252f));
        p.text(7, 13.5, "AD");
        // The text is made to fit between the badge and the right edge.
        double size = 15;
        // Starts at 15 and drops one size at a time until the text is at most w - 44 wide,
        // stopping at 8 even if it is still wider.
        p.setFont(size, FontWeight::Bold);
        while (size > 8 && p.textWidth(text_) > w - 44) p.setFont(--size, FontWeight::Bold);
        p.setColor(Color::rgb(0xffffff));
        double tw = p.textWidth(text_);
        // Centres the text between x = 34, past the badge, and w - 6. Text that fitted leaves at
        // least 2 units free on each side.
        p.text(34 + (w - 40 - tw) / 2, h / 2 + size / 2 - 1, text_);
    }

  private:
    std::string text_;
};

class InterstitialView : public DisplayObject {
  public:
    std::string text;
    double secondsLeft = AdServices::kInterstitialSeconds;
    bool pressed = false;  // a press landed on the advert and its release has not come yet
    Rect selfBounds() const override { return {0, 0, Runtime::kWidth, Runtime::kHeight}; }
    bool hitsSelf(Point p) const override { return selfBounds().contains(p); }
    void drawSelf(Painter& p) const override {
        double w = Runtime::kWidth, h = Runtime::kHeight;
        p.newPath();
        p.rect(0, 0, w, h);
        // A gradient straight down: it costs little to draw every frame at any window size.
        p.setLinearGradient(
            0, 0, 0, h,
            {{0, Color::rgb(0x0f1720)}, {0.5, Color::rgb(0x34495e)}, {1, Color::rgb(0x0f1720)}});
        p.fill();
        p.setFont(12, FontWeight::Bold);
        p.setColor(Color::rgb(0xf1c40f));
        p.text(24, 34, "ADVERTISEMENT");
        p.setFont(30, FontWeight::Bold);
        p.setColor(Color::rgb(0xffffff));
        size_t start = 0;
        double y = h / 2 - 20;
        // The first line is large and white, later ones smaller and greyer. The test is <= so that
        // an empty last line, after a trailing line break, still takes its turn.
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string line =
                text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            p.text((w - p.textWidth(line)) / 2, y, line);
            y += 40;
            if (nl == std::string::npos) break;
            start = nl + 1;
            p.setFont(18);
            p.setColor(Color::rgb(0xc8d6e5));
        }
        p.setFont(13);
        p.setColor(Color::rgb(0x8395a7));
        // Adding 0.999 before the cast rounds up: 4.2 shows 5 and 4.0 shows 4. advance() uses the
        // same sum to decide when to redraw, so the two must change together.
        std::string note =
            "closes by itself in " + std::to_string(static_cast<int>(secondsLeft + 0.999)) + " s";
        p.text((w - p.textWidth(note)) / 2, h - 30, note);
    }
};

class CloseButton : public DisplayObject {
  public:
    // The origin is the button's centre. The area that takes presses is 48 across, wider than the
    // drawn circle of 36, which makes it easier to hit with a finger.
    Rect selfBounds() const override { return {-24, -24, 48, 48}; }
    bool hitsSelf(Point p) const override { return selfBounds().contains(p); }
    void drawSelf(Painter& p) const override {
        p.fillCircle(0, 0, 18, Color::rgb(0xffffff, 0.92));
        p.newPath();
        p.moveTo(-7, -7);
        p.lineTo(7, 7);
        p.moveTo(7, -7);
        p.lineTo(-7, 7);
        p.setLineWidth(3);
        p.setLineCap(LineCap::Round);
        p.setColor(Color::rgb(0x1a252f));
        p.stroke();
    }
};

}  // namespace

AdServices::AdServices(Runtime& rt, ObjPtr layer, HouseAdverts content)
    : rt_(rt), layer_(std::move(layer)), content_(std::move(content)) {
    ticks_ = rt_.addTimeSource([this](Tick t) { advance(t); });
}

bool AdServices::startInterstitial(const std::string& appId, const std::string& signature) {
    // Only the form is checked, 24 and 40 hexadecimal digits. A refused call leaves the started
    // flag as it was.
    if (!hexOfLength(appId, 24) || !hexOfLength(signature, 40)) {
        std::fprintf(stderr,
                     "keyhole: the interstitial advert service was not started: its id "
                     "must be 24 and its signature 40 hexadecimal characters\n");
        return false;
    }
    interstitialStarted_ = true;
    return true;
}

void AdServices::showInterstitial() {
    // Counted before the test below, so a request is recorded even when the service is not started
    // or an advert is already up.
    ++requests_;
    if (!interstitialStarted_ || interstitialShown()) return;
    auto view = std::make_shared<InterstitialView>();
    view->setName("interstitialAdvert");
    if (!content_.interstitials.empty()) {
        // Steps through the adverts in turn and wraps round: with three, index 2 is followed by 0.
        // The counter moves only when an advert is really built.
        size_t i = nextAdvert_++ % content_.interstitials.size();
        view->text = content_.interstitials[i];
        // Links are matched to adverts by index. The list may be shorter or hold empty entries;
        // such an advert has no link to open.
        if (i < content_.links.size() && !content_.links[i].empty()) {
            std::string link = content_.links[i];
            // A tap on the advert is a press and a release on it: the release of a touch that
            // began on the game before the advert appeared opens nothing.
            InterstitialView* v = view.get();
            view->on(EventType::Press, "advertPress", [v](Event&) { v->pressed = true; });
            view->on(EventType::Release, "advertLink", [this, v, link](Event&) {
                // Reads and clears the mark in one step, so one press opens the link at most once.
                if (!std::exchange(v->pressed, false)) return;
                // The link is opened before closing, since closing lets go of the view whose
                // handler holds the string.
                rt_.links().open(link);
                closeInterstitial();
            });
        }
    }
    swallowInput(*view);
    auto close = std::make_shared<CloseButton>();
    close->setName("closeAdvert");
    close->setPosition(Runtime::kWidth - 34, 34);
    swallowInput(*close);
    close->on(EventType::Press, "closeAdvert", [this](Event& e) {
        // The button is a child of the advert. Without this its press could reach the advert and
        // count as the first half of a tap on the link.
        e.stopPropagation();
        closeInterstitial();
    });
    view->addChild(close);
    interstitial_ = view;
    // The countdown starts from zero for each advert.
    shown_ = {};
    layer_->addChild(view);
}

bool AdServices::interstitialShown() const {
    // Having a view is not enough; it must also still be in the display tree.
    return interstitial_ && interstitial_->parent();
}

void AdServices::closeInterstitial() {
    if (!interstitial_) return;
    // This local pointer keeps the view alive until the end, even when the call comes from one of
    // its own handlers. The member is cleared first, so a nested call returns at once.
    ObjPtr view = interstitial_;
    interstitial_.reset();
    view->removeFromParent();
    view->drop();
}

int AdServices::takeInterstitialRequests() {
    // Reading also resets the count, so each request is reported once.
    int n = requests_;
    requests_ = 0;
    return n;
}

bool AdServices::initBanner(const std::string& publisherId) {
    // The length is the only check; the characters themselves are not looked at.
    if (publisherId.size() != 15) {
        std::fprintf(stderr,
                     "keyhole: the banner advert service was not started: its publisher "
                     "id must be 15 characters\n");
        return false;
    }
    bannerStarted_ = true;
    return true;
}

void AdServices::showBanner() {
    // A banner that was taken off its parent counts as not shown, so a new one is built.
    if (!bannerStarted_ || bannerShown()) return;
    banner_ = std::make_shared<BannerView>(content_.bannerText);
    banner_->setName("bannerAdvert");
    banner_->setPosition((Runtime::kWidth - kBannerWidth) / 2, Runtime::kHeight - kBannerHeight);
    swallowInput(*banner_);
    // Index 0 puts the banner before the layer's other children, while the interstitial is added
    // at the end.
    layer_->addChildAt(banner_, 0);
}

bool AdServices::bannerShown() const {
    return banner_ && banner_->parent();
}

void AdServices::advance(Tick tick) {
    auto* view = dynamic_cast<InterstitialView*>(interstitial_.get());
    // With no interstitial the cast gives null and ticks cost nothing more.
    if (!view) return;
    shown_ += tick;
    if (shown_ >= GameTime::fromMs(kInterstitialSeconds * 1000)) {
        closeInterstitial();
        return;
    }
    double left = kInterstitialSeconds - shown_.seconds();
    // Asks for a redraw only when the number on screen changes: from 4.01 to 3.99 seconds left the
    // note goes from 5 to 4. Other ticks just store the time.
    if (static_cast<int>(left + 0.999) != static_cast<int>(view->secondsLeft + 0.999)) {
        view->secondsLeft = left;
        markDisplayChanged();
    } else {
        view->secondsLeft = left;
    }
}

}  // namespace kh
