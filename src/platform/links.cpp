/*
 * Checks a link, logs it and hands it to the opener; the log grows until take() empties it.
 */
#include "platform/links.h"

#include <cctype>
#include <cstdio>

namespace kh {

bool Links::acceptable(const std::string& url) {
    auto starts = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // No control characters or spaces: the link goes to the system as one argument.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;
    return true;
}

bool Links::open(const std::string& url) {
    if (!acceptable(url)) {
        std::fprintf(stderr,
                     "keyhole: refused to open '%s': only http and https links are opened\n",
                     url.c_str());
        return false;
    }
    log_.push_back(url);
    // With no opener set, an accepted link is only logged and counts as opened.
    if (opener_ && !opener_(url)) {
        std::fprintf(stderr, "keyhole: the system could not open %s\n", url.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> Links::take() {
    std::vector<std::string> out;
    out.swap(log_);
    return out;
}

}  // namespace kh
