#include "platform/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kh {

namespace fs = std::filesystem;

namespace {

bool validUtf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = s[i];
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool readFile(const std::string& path, std::string& out, bool& exists) {
    std::error_code ec;
    exists = fs::exists(path, ec);
    if (!exists) return true;
    // A directory, a pipe or a device in the store's place is not read (a pipe would wait).
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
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

}  // namespace

bool SavedStore::validKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (unsigned char c : key)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

bool SavedStore::parse(const std::string& text, Values& out) {
    bool ok = validUtf8(text);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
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

bool SavedStore::open(const std::string& dir, const std::string& name) {
    dir_ = dir;
    path_ = (fs::path(dir) / name).string();
    values_.clear();
    dirty_ = false;
    damaged_ = false;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "keyhole: cannot create the store directory %s: %s\n", dir.c_str(),
                     ec.message().c_str());
    }
    std::string text;
    bool exists = false;
    if (!readFile(path_, text, exists)) {
        damaged_ = true;
        std::fprintf(stderr, "keyhole: cannot read the saved store %s; starting from defaults\n",
                     path_.c_str());
        keepDamagedCopy("it could not be read");
        return false;
    }
    if (exists && !parse(text, values_)) {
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
    errno = 0;
    long long n = std::strtoll(v->c_str(), &end, 10);
    if (errno != 0 || end != v->c_str() + v->size() ||
        std::isspace(static_cast<unsigned char>((*v)[0])))
        return std::nullopt;
    return n;
}

void SavedStore::set(const std::string& key, std::string value) {
    if (!validKey(key)) return;
    // One line per value: line breaks cannot be kept in this format.
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void SavedStore::erase(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

bool SavedStore::flush() {
    if (path_.empty()) return false;
    std::string text;
    for (auto& [k, v] : values_) text += k + "=" + v + "\n";
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "keyhole: cannot write the saved store %s: %s\n", tmp.c_str(),
                     std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::fprintf(stderr, "keyhole: saving progress to %s failed: %s\n", path_.c_str(),
                     std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectory(dir_);
    dirty_ = false;
    return true;
}

SavedStore::Values SavedStore::readDisk() const {
    Values v;
    std::string text;
    bool exists = false;
    if (!path_.empty() && readFile(path_, text, exists) && exists) parse(text, v);
    return v;
}

std::optional<std::string> SavedStore::keepDamagedCopy(const std::string& why) {
    std::error_code ec;
    if (path_.empty() || !fs::is_regular_file(path_, ec)) return std::nullopt;
    std::string target = path_ + ".damaged";
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = path_ + ".damaged." + std::to_string(n);
    fs::copy_file(path_, target, fs::copy_options::none, ec);
    if (ec) {
        std::fprintf(stderr, "keyhole: the saved store %s is damaged (%s) and could not be kept "
                     "aside: %s\n", path_.c_str(), why.c_str(), ec.message().c_str());
        return std::nullopt;
    }
    std::fprintf(stderr, "keyhole: the saved store %s is damaged (%s); it is kept as %s\n",
                 path_.c_str(), why.c_str(), target.c_str());
    return target;
}

}  // namespace kh
