#pragma once
// The advert services, as this platform's own stand-ins for a phone's advert libraries: a banner
// at the bottom centre of the screen and full-screen interstitials. Both show house adverts (the
// texts the app gives them). The game only starts them and asks for adverts; it never waits for
// them or reacts to them. Whatever the player presses on an advert stays with the advert.
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/game_time.h"
#include "platform/runtime.h"

namespace kh {

struct HouseAdverts {
    std::string bannerText;                  // one line on the banner
    std::vector<std::string> interstitials;  // one full-screen advert each, shown in turn
    std::vector<std::string> links;          // the link each advert opens when pressed, if any
};

class AdServices {
  public:
    static constexpr double kBannerWidth = 320, kBannerHeight = 50;
    static constexpr int kInterstitialSeconds = 5;  // closes by itself after this

    // `layer` is the topmost layer of the root; the adverts are drawn in it.
    AdServices(Runtime& rt, ObjPtr layer, HouseAdverts content);

    // Interstitial service: started with the application id (24 hexadecimal characters) and
    // signature (40 hexadecimal characters). Returns false (and says why on stderr) for ids of
    // the wrong form; a service that is not started shows nothing.
    bool startInterstitial(const std::string& appId, const std::string& signature);
    bool interstitialStarted() const { return interstitialStarted_; }
    // Asks for an advert now. Counted even when nothing can be shown.
    void showInterstitial();
    bool interstitialShown() const;
    void closeInterstitial();
    // Show requests since the last call.
    int takeInterstitialRequests();

    // Banner service: started with the publisher id (15 characters), then shown horizontally
    // centred at the bottom of the screen.
    bool initBanner(const std::string& publisherId);
    void showBanner();
    bool bannerShown() const;

    const ObjPtr& interstitialObject() const { return interstitial_; }
    const ObjPtr& bannerObject() const { return banner_; }

  private:
    void advance(Tick tick);

    Runtime& rt_;
    ObjPtr layer_;
    HouseAdverts content_;
    ObjPtr banner_, interstitial_;
    bool interstitialStarted_ = false, bannerStarted_ = false;
    int requests_ = 0;
    size_t nextAdvert_ = 0;
    GameTime shown_;          // since the interstitial showed
    TimeSubscription ticks_;  // last member: detached before anything it reaches goes
};

}  // namespace kh
