#pragma once
// The local saved store: named values kept in memory and written to storage on an explicit
// flush. The file is UTF-8 text, one `key=value` line per key, so a player can read it and back
// it up. A flush is durable and atomic: a temporary file is written and synced, then renamed
// over the old one and the directory synced, so a crash at any moment leaves either the old or
// the new values on storage, never a damaged file.
#include <map>
#include <optional>
#include <string>

namespace kh {

class SavedStore {
  public:
    using Values = std::map<std::string, std::string>;

    SavedStore() = default;
    ~SavedStore();
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    // Opens the store `name` in `dir` (created if missing) and reads what storage holds. A file
    // that cannot be read in full, or is over 64 KiB, is kept beside the store under another name
    // (see keepDamagedCopy) and whatever lines could be read are kept; a message goes to stderr.
    // While open, the store holds a lock file beside it ("myData.lock"): a second game opening
    // the same store says so on stderr.
    bool open(const std::string& dir, const std::string& name);
    bool isOpen() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& directory() const { return dir_; }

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
    // What storage holds now, read back from the file (empty if there is no file).
    Values readDisk() const;

    // Copies the file as it stands now to a new name beside it ("myData.damaged",
    // "myData.damaged.2", ...) so a player's progress is never silently destroyed. Returns the
    // name used, or nothing if there was no file or it could not be copied.
    std::optional<std::string> keepDamagedCopy(const std::string& why);
    // True if the file read at open could not be read in full.
    bool wasDamaged() const { return damaged_; }

    // Parses the text of a store file; returns false if any line is not `key=value` with a
    // plain key or the text is not UTF-8, keeping the lines that could be read.
    static bool parse(const std::string& text, Values& out);
    static bool validKey(const std::string& key);

  private:
    std::string dir_, path_;
    Values values_;
    bool dirty_ = false;
    bool damaged_ = false;
    std::optional<std::string> uncopiedDamage_;  // why the file is damaged, while it has no copy
    int lockFd_ = -1;
    void takeLock(const std::string& name);
    void releaseLock();
};

}  // namespace kh
