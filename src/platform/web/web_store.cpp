/*
 * Keeps one store's text under a single page-storage key and turns the page's numeric answers into
 * StoreMedium results. Every read goes through one helper, which copies the malloc'ed text into a
 * string and frees it. Nothing is cached, so each call asks the page again.
 */
#include "platform/web/web_store.h"

#include <cstdio>
#include <cstdlib>

// The page's side (web_platform.js). Texts cross as UTF-8; a returned text is malloc'ed.
extern "C" {
// The item's text, or null when there is none; *state is 0 read, 1 missing, 2 refused.
char* kh_web_storage_get(const char* key, int* state);
// 0: stored; else the browser refused it (a message is on the console).
int kh_web_storage_set(const char* key, const char* text);
}

namespace kh::web {

namespace {

class LocalStorage final : public StoreMedium {
  public:
    explicit LocalStorage(const std::string& name) : key_("keyhole/" + name) {}

    const std::string& where() const override { return key_; }

    Read read(std::string& text) const override { return get(key_, text); }

    bool write(const std::string& text) override {
        if (kh_web_storage_set(key_.c_str(), text.c_str()) == 0) return true;
        std::fprintf(stderr, "keyhole: the browser would not save progress to %s\n", key_.c_str());
        return false;
    }

    Copy keepCopy(const std::string& why, std::string& copy) override {
        std::string text;
        if (get(key_, text) == Read::Missing) return Copy::Nothing;
        std::string target = key_ + ".damaged", existing;
        // A name counts as free only when its read says Missing; an unreadable one is passed over
        // as taken. With ".damaged" and ".damaged.2" present, n reaches 3 and ".damaged.3" is
        // used.
        for (int n = 2; get(target, existing) != Read::Missing && n < 1000; ++n)
            target = key_ + ".damaged." + std::to_string(n);
        // Asked again because the loop may also end at its limit, with the target still taken; an
        // older copy is never overwritten.
        if (get(target, existing) == Read::Missing &&
            kh_web_storage_set(target.c_str(), text.c_str()) == 0) {
            copy = target;
            return Copy::Kept;
        }
        std::fprintf(stderr,
                     "keyhole: the saved store %s is damaged (%s) and could not be kept aside\n",
                     key_.c_str(), why.c_str());
        return Copy::Failed;
    }

  private:
    static Read get(const std::string& key, std::string& text) {
        // Starts as refused, so a call that leaves it unset reads as Unreadable.
        int state = 2;
        char* got = kh_web_storage_get(key.c_str(), &state);
        if (state == 1) return Read::Missing;
        if (state != 0 || !got) {
            std::free(got);
            return Read::Unreadable;
        }
        text = got;
        std::free(got);
        // An oversized text is still handed over in full, so keepCopy can set it aside.
        return text.size() > kMaxBytes ? Read::TooLarge : Read::Read;
    }

    std::string key_;
};

}  // namespace

std::unique_ptr<StoreMedium> localStorageMedium(const std::string& name) {
    return std::make_unique<LocalStorage>(name);
}

}  // namespace kh::web
