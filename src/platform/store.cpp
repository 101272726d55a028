/*
 * Keeps named values in memory and moves them to and from a storage medium as one block of text.
 * Opening a store reads the block, parses it into a map and tries to set a copy aside if it is
 * damaged; lookups and changes then touch only the map until flush writes all of it back. The file
 * medium takes its lock when it is made and holds it until it is destroyed. If a damaged text
 * could not be copied, the reason is remembered, and flush repeats the attempt before it writes.
 */
#include "platform/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/utf8.h"

namespace kh {

namespace fs = std::filesystem;

namespace {

using Read = StoreMedium::Read;

// Fills `out` only when it returns Read::Read; on every other result the caller's string is left
// as it was.
Read readFile(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Read::Missing;
    // A directory, a pipe or a device in the store's place is not read (a pipe would wait).
    if (!fs::is_regular_file(path, ec)) return Read::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Read::Unreadable;
    // At most one byte past the limit is read, so a file that grows meanwhile is caught too.
    std::string text(StoreMedium::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here,
    // so only bad() counts as a read error. The byte count from gcount() then cuts off the unused
    // zeros.
    if (in.bad()) return Read::Unreadable;
    text.resize(static_cast<size_t>(in.gcount()));
    // A file of exactly 65536 bytes passes; with 65537 or more the buffer fills up and the file is
    // refused.
    if (text.size() > StoreMedium::kMaxBytes) return Read::TooLarge;
    out = std::move(text);
    return Read::Read;
}

// write() may take only part of the data, so the loop goes on from what was accepted: if 4 of 10
// bytes go out, the next call offers the remaining 6.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // offered again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The store as a file: written durably and atomically, guarded by a lock file.
class FileMedium final : public StoreMedium {
  public:
    // A directory that cannot be created is only reported; the medium still exists, and a later
    // write returns false if it cannot make its file.
    FileMedium(const std::string& dir, const std::string& name)
        : dir_(dir), path_((fs::path(dir) / name).string()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "keyhole: cannot create the store directory %s: %s\n", dir.c_str(),
                         ec.message().c_str());
        }
        takeLock(name);
    }
    ~FileMedium() override { releaseLock(); }

    const std::string& where() const override { return path_; }
    Read read(std::string& text) const override { return readFile(path_, text); }
    bool write(const std::string& text) override;
    Copy keepCopy(const std::string& why, std::string& copy) override;

  private:
    void takeLock(const std::string& name);
    void releaseLock() {
        if (lockFd_ >= 0) ::close(lockFd_);  // closing it lets the lock go
        lockFd_ = -1;
    }

    std::string dir_, path_;
    int lockFd_ = -1;
};

// Asks for the lock without waiting. On success the descriptor stays open in lockFd_, since the
// lock lasts only as long as it does. If another game holds the lock, this one warns and carries
// on without it, so write() must not rely on being alone.
void FileMedium::takeLock(const std::string& name) {
    releaseLock();
    std::string lockPath = (fs::path(dir_) / (name + ".lock")).string();
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lockFd_ < 0) return;  // no lock file: the store still works, unguarded
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        // No other game writes here, so temporary files left by one that stopped mid-save go.
        std::error_code ec;
        // Paths are collected first and removed after the scan, so the directory does not change
        // under the iterator.
        std::vector<fs::path> stale;
        for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
            std::string file = it->path().filename().string();
            if (file == name + ".tmp" || file.rfind(name + ".tmp-", 0) == 0)
                stale.push_back(it->path());
        }
        for (auto& p : stale) fs::remove(p, ec);
        return;
    }
    if (errno == EWOULDBLOCK) {
        std::fprintf(stderr,
                     "keyhole: another running game uses the saved store %s; whichever saves "
                     "last keeps its progress\n",
                     path_.c_str());
    }
    releaseLock();
}

bool FileMedium::write(const std::string& text) {
    // A name of this run's own, made afresh: another game saving to the same place, or a link
    // planted under the name, cannot make this one write through it.
    static unsigned serial = 0;
    std::string tmp;
    int fd = -1;
    // A name that is already taken leads to the next serial number, up to 100 tries; any other
    // error would only repeat, so it ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        std::fprintf(stderr, "keyhole: cannot write the saved store %s: %s\n", tmp.c_str(),
                     std::strerror(errno));
        return false;
    }
    // The data is synced before the rename. In the other order a crash could leave the store's
    // name on a file whose contents never reached the disk.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed write; behind `ok &&` it would be
    // skipped and the descriptor would leak.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::fprintf(stderr, "keyhole: saving progress to %s failed: %s\n", path_.c_str(),
                     std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Until the directory is synced the new name may not survive a crash.
    if (!syncDirectory(dir_)) {
        std::fprintf(stderr,
                     "keyhole: saving progress to %s may not last: the directory %s "
                     "could not be synced: %s\n",
                     path_.c_str(), dir_.c_str(), std::strerror(errno));
        // The new text is already in place here, but false keeps the values marked as unflushed,
        // so the caller can flush again.
        return false;
    }
    return true;
}

StoreMedium::Copy FileMedium::keepCopy(const std::string& why, std::string& copy) {
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) return Copy::Nothing;
    std::string target = path_ + ".damaged";
    // Looks for a free name: with ".damaged" and ".damaged.2" taken, it settles on ".damaged.3".
    // The search ends at ".damaged.999"; if that is taken too, the copy below fails, because
    // copy_options::none refuses to overwrite an existing file.
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = path_ + ".damaged." + std::to_string(n);
    fs::copy_file(path_, target, fs::copy_options::none, ec);
    if (ec) {
        std::fprintf(stderr,
                     "keyhole: the saved store %s is damaged (%s) and could not be kept "
                     "aside: %s\n",
                     path_.c_str(), why.c_str(), ec.message().c_str());
        return Copy::Failed;
    }
    copy = target;
    return Copy::Kept;
}

}  // namespace

std::unique_ptr<StoreMedium> fileStoreMedium(const std::string& dir, const std::string& name) {
    return std::make_unique<FileMedium>(dir, name);
}

// Leaving out '=' and line breaks is what lets parse() split a stored line at its first '='. The
// unsigned char matters because isalnum() is undefined for negative values.
bool SavedStore::validKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (unsigned char c : key)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// Adds to `out` without clearing it, and a key that appears twice keeps its last value. A bad line
// is skipped and makes the result false, but later lines are still read. Only the first '='
// separates, so "a=1=2" gives key "a" with value "1=2".
bool SavedStore::parse(const std::string& text, Values& out) {
    bool ok = validUtf8(text);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Accepts files saved with Windows line endings, which would otherwise leave a carriage
        // return at the end of each value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? std::string() : line.substr(0, eq);
        if (eq == std::string::npos || !validKey(key)) {
            ok = false;
            continue;
        }
        std::string value = line.substr(eq + 1);
        if (!validUtf8(value)) {
            ok = false;
            continue;
        }
        out[key] = value;
    }
    return ok;
}

SavedStore::SavedStore() = default;
SavedStore::~SavedStore() = default;

const std::string& SavedStore::path() const {
    static const std::string none;
    return medium_ ? medium_->where() : none;
}

bool SavedStore::open(const std::string& dir, const std::string& name) {
    // flock() treats two separate opens of a file as rivals even within one process, so reopening
    // the same store with the old medium alive would report another running game.
    medium_.reset();  // the old lock goes before the new one is taken
    return open(fileStoreMedium(dir, name));
}

// Drops all values and flags of the earlier store first. A missing text counts as success with no
// values, and a partly readable one also returns true, with damaged_ set. After an unreadable or
// oversized text the result is false, but the medium stays, so the store is open and can be
// flushed.
bool SavedStore::open(std::unique_ptr<StoreMedium> medium) {
    medium_ = std::move(medium);
    values_.clear();
    dirty_ = false;
    damaged_ = false;
    uncopiedDamage_.reset();
    if (!medium_) return false;
    const char* where = medium_->where().c_str();
    std::string text;
    switch (medium_->read(text)) {
        case Read::Missing:
            return true;
        case Read::Unreadable:
            damaged_ = true;
            std::fprintf(
                stderr, "keyhole: cannot read the saved store %s; starting from defaults\n", where);
            keepDamagedCopy("it could not be read");
            return false;
        case Read::TooLarge:
            damaged_ = true;
            std::fprintf(stderr,
                         "keyhole: the saved store %s is larger than %zu bytes; starting "
                         "from defaults\n",
                         where, StoreMedium::kMaxBytes);
            keepDamagedCopy("it is too large to be a saved store");
            return false;
        case Read::Read:
            break;
    }
    if (!parse(text, values_)) {
        damaged_ = true;
        keepDamagedCopy("some of its lines could not be read");
    }
    return true;
}

std::optional<std::string> SavedStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<long long> SavedStore::getInt(const std::string& key) const {
    auto v = get(key);
    if (!v || v->empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll() sets errno on overflow but never clears it, so an old error would make a good
    // number look bad.
    errno = 0;
    long long n = std::strtoll(v->c_str(), &end, 10);
    // The whole value must be the number: "12" gives 12, while "12x" stops early and is refused.
    // Leading space, which strtoll() would skip, is refused as well.
    if (errno != 0 || end != v->c_str() + v->size() ||
        std::isspace(static_cast<unsigned char>((*v)[0])))
        return std::nullopt;
    return n;
}

bool SavedStore::set(const std::string& key, std::string value) {
    if (!validKey(key)) {
        std::fprintf(stderr,
                     "keyhole: the saved store cannot keep a value under '%s': a key is "
                     "1 to 64 letters, digits or underscores\n",
                     key.c_str());
        return false;
    }
    // One line per value: line breaks cannot be kept in this format.
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    // Compared after line breaks were replaced, so setting "a\nb" over a stored "a b" changes
    // nothing and leaves the store's unflushed state alone.
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return true;
    values_[key] = std::move(value);
    dirty_ = true;
    return true;
}

void SavedStore::erase(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

// Writes even when nothing has changed since the last flush. After any failure dirty_ keeps its
// value, so unflushed changes remain marked.
bool SavedStore::flush() {
    if (!medium_) return false;
    // Damaged text is replaced only once a copy of it is kept.
    if (uncopiedDamage_ && !keepDamagedCopy(*uncopiedDamage_)) {
        std::fprintf(stderr,
                     "keyhole: progress is not saved, so as not to write over the damaged "
                     "saved store %s of which no copy could be kept\n",
                     path().c_str());
        return false;
    }
    std::string text;
    // The map is sorted by key, so equal values always give the same text, such as "a=1" and then
    // "b=2", each ending in a line break.
    for (auto& [k, v] : values_) text += k + "=" + v + "\n";
    if (!medium_->write(text)) return false;
    dirty_ = false;
    return true;
}

// Lines that cannot be parsed are left out without notice; the values in memory and the damage
// state are not touched.
SavedStore::Values SavedStore::readDisk() const {
    Values v;
    std::string text;
    if (medium_ && medium_->read(text) == Read::Read) parse(text, v);
    return v;
}

std::optional<std::string> SavedStore::keepDamagedCopy(const std::string& why) {
    if (!medium_) return std::nullopt;
    std::string copy;
    switch (medium_->keepCopy(why, copy)) {
        case StoreMedium::Copy::Nothing:
            return std::nullopt;
        case StoreMedium::Copy::Failed:
            // During a retry from flush, `why` is this very string, and assigning it to itself
            // leaves it unchanged.
            uncopiedDamage_ = why;  // the next flush tries again before it writes
            return std::nullopt;
        case StoreMedium::Copy::Kept:
            break;
    }
    std::fprintf(stderr, "keyhole: the saved store %s is damaged (%s); it is kept as %s\n",
                 path().c_str(), why.c_str(), copy.c_str());
    uncopiedDamage_.reset();  // last: `why` may be the reason kept there
    return copy;
}

}  // namespace kh
