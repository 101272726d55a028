#pragma once
// The local saved store: named values kept in memory and written to storage on an explicit
// flush. The stored text is UTF-8, one `key=value` line per key, so a player can read it and back
// it up. A flush replaces the whole text at once: storage then holds either the old or the new
// values, never a part of them.
//
// Where the text lives is a StoreMedium. On the desktop and in tests it is a file: a flush writes
// a temporary file and syncs it, renames it over the old one and syncs the directory, so a crash
// at any moment leaves one whole file. In the browser it is an entry of the page's local storage
// (platform/web/web_store.h), where one write of the whole text is atomic.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kh {

// Where a saved store's text is kept. Each call says what went wrong on standard error itself.
class StoreMedium {
  public:
    // A store holds a few short lines; anything larger is not a store the game wrote.
    static constexpr size_t kMaxBytes = 64 * 1024;

    enum class Read { Read, Missing, Unreadable, TooLarge };
    enum class Copy { Kept, Nothing, Failed };

    virtual ~StoreMedium() = default;
    // The store as messages name it (a file's path).
    virtual const std::string& where() const = 0;
    // The whole text (at most kMaxBytes), or why there is none.
    virtual Read read(std::string& text) const = 0;
    // Replaces the whole text with `text`, or leaves the old one: false if it could not, or
    // could not make it last.
    virtual bool write(const std::string& text) = 0;
    // Copies the text as it stands to a new name beside it ("myData.damaged",
    // "myData.damaged.2", ...), naming it in `copy`; Nothing if there is no text to copy.
    virtual Copy keepCopy(const std::string& why, std::string& copy) = 0;
};

// The store `name` as a file in `dir` (created if missing). While it lives it holds a lock file
// beside the store ("myData.lock"): a second game opening the same store says so on stderr.
std::unique_ptr<StoreMedium> fileStoreMedium(const std::string& dir, const std::string& name);

class SavedStore {
  public:
    using Values = std::map<std::string, std::string>;

    SavedStore();
    ~SavedStore();
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    // Opens the store `name` in `dir` (created if missing) and reads what storage holds. A file
    // that cannot be read in full, or is over 64 KiB, is kept beside the store under another name
    // (see keepDamagedCopy) and whatever lines could be read are kept; a message goes to stderr.
    // While open, the store holds a lock file beside it ("myData.lock"): a second game opening
    // the same store says so on stderr.
    bool open(const std::string& dir, const std::string& name);
    // The same with the text kept elsewhere (the browser's local storage).
    bool open(std::unique_ptr<StoreMedium> medium);
    bool isOpen() const { return medium_ != nullptr; }
    // The store as messages name it; empty while not open.
    const std::string& path() const;

    std::optional<std::string> get(const std::string& key) const;
    // A whole number, if the value is one; nothing otherwise.
    std::optional<long long> getInt(const std::string& key) const;
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    // False (and a message) for a key that validKey refuses; nothing is kept then.
    bool set(const std::string& key, std::string value);
    bool setInt(const std::string& key, long long value) { return set(key, std::to_string(value)); }
    void erase(const std::string& key);
    const Values& values() const { return values_; }
    // Values set since the last flush.
    bool unflushed() const { return dirty_; }

    // Writes the values to storage; false (and a message) if it could not, or could not make it
    // durable. A damaged file of which no copy could be kept is not written over: the copy is
    // tried again first.
    bool flush();
    // What storage holds now, read back from it (empty if there is nothing).
    Values readDisk() const;

    // Copies the stored text as it stands now to a new name beside it ("myData.damaged",
    // "myData.damaged.2", ...) so a player's progress is never silently destroyed. Returns the
    // name used, or nothing if there was no text or it could not be copied.
    std::optional<std::string> keepDamagedCopy(const std::string& why);
    // True if the text read at open could not be read in full.
    bool wasDamaged() const { return damaged_; }

    // Parses the text of a store file; returns false if any line is not `key=value` with a
    // plain key or the text is not UTF-8, keeping the lines that could be read.
    static bool parse(const std::string& text, Values& out);
    static bool validKey(const std::string& key);

  private:
    std::unique_ptr<StoreMedium> medium_;
    Values values_;
    bool dirty_ = false;
    bool damaged_ = false;
    std::optional<std::string> uncopiedDamage_;  // why the text is damaged, while it has no copy
};

}  // namespace kh
