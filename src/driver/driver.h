#pragma once
// The automation driver: steers the game by object names and screen coordinates, through the
// same input path a finger takes. The commands of the line protocol (docs/driver.md) are also
// methods here, so behaviour tests read like a player's moves:
//
//     Driver d(host);
//     d.tap("uksCH2");
//     d.tick(70);
//     d.expectScreen("lefkalv3");
//
// Every command returns a Reply: ok with the protocol's fields, or an error text. A command that
// fails changes nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/host.h"
#include "driver/json.h"

namespace kh::driver {

struct Reply {
    bool ok = true;
    std::string error;                       // when not ok
    JsonValue fields = JsonValue::object();  // the reply's fields, in the protocol's order

    static Reply failure(std::string why);
    // The reply line of the protocol: {"ok":true,...} or {"ok":false,"error":"..."}.
    std::string json() const;
    // A field of the reply (null JSON value if it has none); a copy on a temporary reply, so
    // `d.sounds()["sounds"].asArray()` stays valid in a range-for.
    const JsonValue& operator[](std::string_view key) const&;
    JsonValue operator[](std::string_view key) && { return static_cast<const Reply&>(*this)[key]; }
    Reply& with(std::string key, JsonValue v) {
        fields.set(std::move(key), std::move(v));
        return *this;
    }
};

// Where a press on an object would land, as a finger would find it.
struct HitPoint {
    bool ok = false;
    Point point;
    ObjPtr target;      // what a press at the point lands on (the object or a descendant)
    std::string error;  // why there is no such point
};

class Driver {
  public:
    // Limits of the arguments the driver takes.
    static constexpr long long kMaxTicks = 1'000'000;       // per tick command
    static constexpr double kMaxCoordinate = 100'000;       // |x|, |y| of the -at commands
    static constexpr double kMaxTilt = 100;                 // |reading| in g
    static constexpr double kMaxScale = 8;                  // screenshot scale
    static constexpr long long kMaxFinger = 2'147'483'647;  // finger ids are 0 to this

    explicit Driver(DriverHost& host);

    DriverHost& host() { return host_; }
    Runtime& runtime() { return host_.runtime(); }

    // --- The line protocol ---
    // Runs one protocol line. Empty lines and comments give no reply.
    std::optional<Reply> execute(std::string_view line);
    // True once `quit` has run.
    bool quitRequested() const { return quit_; }

    // --- Commands (the protocol's, one method each) ---
    Reply tick(long long n = 1);
    Reply screen();
    Reply tap(std::string_view name);
    Reply press(std::string_view name);
    Reply release(std::string_view name);
    Reply move(std::string_view name);
    Reply tapAt(double x, double y);
    Reply pressAt(double x, double y);
    Reply releaseAt(double x, double y);
    Reply moveAt(double x, double y);
    Reply leave();
    Reply enter();
    Reply touchBegin(long long id, std::string_view name);
    Reply touchBeginAt(long long id, double x, double y);
    Reply touchMoveAt(long long id, double x, double y);
    Reply touchEnd(long long id);
    Reply tilt(double x, double y, double z);
    Reply keyBack();
    Reply deactivate();
    Reply activate();
    Reply get(std::string_view name);
    Reply field(std::string_view name);
    Reply sounds();
    Reply store();
    Reply links();
    Reply ads();
    Reply watchers();
    Reply screenshot(const std::string& path, double scale = 1);
    // Runs every invariant (the platform's and the game's): ok with `checks` (how many ran), or
    // the first broken one. Not one of the protocol's original commands; the monkey ends the
    // scripts it writes with it.
    Reply check();
    Reply quit();

    // --- Lookups ---
    // The object a protocol name means, or null with `error` saying why.
    ObjPtr resolve(std::string_view name, std::string* error = nullptr);
    // A name that resolves back to `obj` (its name, or a dotted path), or "" if there is none.
    std::string nameFor(const ObjPtr& obj);
    HitPoint hitPoint(std::string_view name);
    HitPoint hitPointOf(const ObjPtr& obj);
    // Every invariant, the platform's first.
    std::vector<Invariant> invariants();
    // The first broken invariant, as "NAME: what is wrong".
    std::optional<std::string> brokenInvariant();

    // --- Expectations for behaviour tests ---
    // Called with a message whenever a method command fails or an expectation does not hold
    // (tests pass ADD_FAILURE here). Commands run through execute() never call it. Without a
    // handler, a failed expectation throws std::runtime_error; failed commands only reply.
    void setFailureHandler(std::function<void(const std::string&)> fn) {
        onFailure_ = std::move(fn);
    }
    bool expectScreen(std::string_view label);
    bool expectFrame(std::string_view name, int frame);
    bool expectVisible(std::string_view name, bool visible);
    bool expectText(std::string_view name, std::string_view text);
    bool expectField(std::string_view name, const JsonValue& value);

    std::string screenLabel();
    int screenIndex();
    uint64_t frame();  // ticks since boot

  private:
    Reply pointerAtName(std::string_view command, std::string_view name);
    Reply pointerAt(std::string_view command, double x, double y);
    Reply fingerDown(long long id, double x, double y);
    Reply run(std::string_view what, Reply r);  // reports failures of method commands
    bool expectation(bool holds, const std::string& message);
    std::optional<Reply> dispatch(const std::vector<std::string_view>& words);
    static JsonValue targetName(const ObjPtr& target);

    DriverHost& host_;
    std::function<void(const std::string&)> onFailure_;
    int protocolDepth_ = 0;  // > 0 while execute() runs a line
    bool quit_ = false;
};

}  // namespace kh::driver
