#pragma once
// Opening store and web links in the system. Only http and https links are opened; anything
// else is refused with a message on standard error. Every link asked for is logged, so the
// driver and the tests can see what the game opened.
#include <functional>
#include <string>
#include <vector>

namespace kh {

class Links {
  public:
    // The backend's way of handing a link to the system (desktop: the system's URL handler).
    void setOpener(std::function<bool(const std::string& url)> opener) {
        opener_ = std::move(opener);
    }
    // Returns true if the link was accepted and the system opened it. A link refused by the system
    // is still logged (the game asked for it), with a message on stderr.
    bool open(const std::string& url);
    static bool acceptable(const std::string& url);
    // Links accepted since the last call, oldest first.
    std::vector<std::string> take();
    const std::vector<std::string>& opened() const { return log_; }

  private:
    std::function<bool(const std::string&)> opener_;
    std::vector<std::string> log_;
};

}  // namespace kh
