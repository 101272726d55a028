#include "driver/json.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/utf8.h"

namespace kh::driver {

namespace {

const std::string kEmptyString;
const JsonValue::Array kEmptyArray;
const JsonValue::Object kEmptyObject;

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::optional<JsonValue> run(std::string* error) {
        JsonValue v;
        bool ok = value(v, 0);
        if (ok) {
            skipSpace();
            if (pos_ != s_.size()) ok = fail("text after the value");
        }
        if (!ok) {
            if (error) *error = why_ + " at offset " + std::to_string(pos_);
            return std::nullopt;
        }
        return v;
    }

  private:
    static constexpr int kMaxDepth = 256;

    bool fail(const char* why) {
        if (why_.empty()) why_ = why;
        return false;
    }
    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool literal(const char* word) {
        size_t n = std::strlen(word);
        if (s_.substr(pos_, n) != word) return fail("unknown word");
        pos_ += n;
        return true;
    }

    bool value(JsonValue& out, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        skipSpace();
        if (pos_ >= s_.size()) return fail("unexpected end");
        char c = s_[pos_];
        switch (c) {
            case 'n':
                out = JsonValue();
                return literal("null");
            case 't':
                out = JsonValue(true);
                return literal("true");
            case 'f':
                out = JsonValue(false);
                return literal("false");
            case '"': {
                std::string str;
                if (!string(str)) return false;
                out = JsonValue(std::move(str));
                return true;
            }
            case '[': {
                ++pos_;
                out = JsonValue::array();
                skipSpace();
                if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
                for (;;) {
                    JsonValue item;
                    if (!value(item, depth + 1)) return false;
                    out.push(std::move(item));
                    skipSpace();
                    if (pos_ < s_.size() && s_[pos_] == ',') {
                        ++pos_;
                        continue;
                    }
                    if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
                    return fail("expected , or ]");
                }
            }
            case '{': {
                ++pos_;
                out = JsonValue::object();
                skipSpace();
                if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
                for (;;) {
                    skipSpace();
                    std::string key;
                    if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a key");
                    if (!string(key)) return false;
                    skipSpace();
                    if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected :");
                    ++pos_;
                    JsonValue item;
                    if (!value(item, depth + 1)) return false;
                    out.set(std::move(key), std::move(item));
                    skipSpace();
                    if (pos_ < s_.size() && s_[pos_] == ',') {
                        ++pos_;
                        continue;
                    }
                    if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
                    return fail("expected , or }");
                }
            }
            default:
                return number(out);
        }
    }

    bool number(JsonValue& out) {
        size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        auto digits = [&] {
            size_t d = pos_;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
            return pos_ - d;
        };
        size_t intDigits = digits();
        if (intDigits == 0) return fail("expected a value");
        if (intDigits > 1 && s_[pos_ - intDigits] == '0') return fail("leading zero");
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (digits() == 0) return fail("expected digits after the point");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (digits() == 0) return fail("expected exponent digits");
        }
        double v = 0;
        auto res = std::from_chars(s_.data() + start, s_.data() + pos_, v);
        if (res.ec != std::errc() || !std::isfinite(v)) return fail("number out of range");
        out = JsonValue(v);
        return true;
    }

    bool hex4(uint32_t& cp) {
        if (pos_ + 4 > s_.size()) return fail("short \\u escape");
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            char h = s_[pos_++];
            cp <<= 4;
            if (h >= '0' && h <= '9')
                cp |= h - '0';
            else if (h >= 'a' && h <= 'f')
                cp |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                cp |= h - 'A' + 10;
            else
                return fail("bad \\u escape");
        }
        return true;
    }

    bool string(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') return ++pos_, true;
            if (c < 0x20) return fail("control character in a string");
            if (c == '\\') {
                if (++pos_ >= s_.size()) break;
                char e = s_[pos_++];
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        uint32_t cp;
                        if (!hex4(cp)) return false;
                        if (cp >= 0xd800 && cp <= 0xdbff && s_.substr(pos_, 2) == "\\u") {
                            pos_ += 2;
                            uint32_t lo;
                            if (!hex4(lo)) return false;
                            if (lo < 0xdc00 || lo > 0xdfff) return fail("bad surrogate pair");
                            cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
                        } else if (cp >= 0xd800 && cp <= 0xdfff) {
                            cp = 0xfffd;
                        }
                        appendUtf8(out, cp);
                        break;
                    }
                    default:
                        return fail("bad escape");
                }
                continue;
            }
            size_t n = utf8SequenceLength(s_, pos_);
            if (n == 0) return fail("text that is not UTF-8");
            out.append(s_.substr(pos_, n));
            pos_ += n;
        }
        return fail("unterminated string");
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string why_;
};

}  // namespace

const std::string& JsonValue::asString() const& {
    return type_ == Type::String ? string_ : kEmptyString;
}
const JsonValue::Array& JsonValue::asArray() const& {
    return type_ == Type::Array ? array_ : kEmptyArray;
}
const JsonValue::Object& JsonValue::asObject() const& {
    return type_ == Type::Object ? object_ : kEmptyObject;
}

const JsonValue* JsonValue::get(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (auto& m : object_)
        if (m.first == key) return &m.second;
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const& {
    static const JsonValue null;
    const JsonValue* v = get(key);
    return v ? *v : null;
}

JsonValue& JsonValue::set(std::string key, JsonValue v) {
    if (type_ != Type::Object) *this = object();
    for (auto& m : object_) {
        if (m.first == key) {
            m.second = std::move(v);
            return *this;
        }
    }
    object_.emplace_back(std::move(key), std::move(v));
    return *this;
}

JsonValue& JsonValue::push(JsonValue v) {
    if (type_ != Type::Array) *this = array();
    array_.push_back(std::move(v));
    return *this;
}

size_t JsonValue::size() const {
    if (type_ == Type::Array) return array_.size();
    if (type_ == Type::Object) return object_.size();
    return 0;
}

bool JsonValue::operator==(const JsonValue& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return bool_ == o.bool_;
        case Type::Number:
            return number_ == o.number_;
        case Type::String:
            return string_ == o.string_;
        case Type::Array:
            return array_ == o.array_;
        case Type::Object:
            return object_ == o.object_;
    }
    return false;
}

std::string formatNumber(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";  // also -0
    char buf[32];
    if (std::abs(v) < 1e15 && v == std::trunc(v)) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        return std::string(buf, res.ptr);
    }
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void appendJsonString(std::string& out, std::string_view s) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xf];
            }
            ++i;
        } else {
            size_t n = utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xef\xbf\xbd";  // U+FFFD for a byte that is not UTF-8
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
        }
    }
    out += '"';
}

void JsonValue::dumpTo(std::string& out) const {
    switch (type_) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += bool_ ? "true" : "false";
            break;
        case Type::Number:
            out += formatNumber(number_);
            break;
        case Type::String:
            appendJsonString(out, string_);
            break;
        case Type::Array: {
            out += '[';
            for (size_t i = 0; i < array_.size(); ++i) {
                if (i) out += ',';
                array_[i].dumpTo(out);
            }
            out += ']';
            break;
        }
        case Type::Object: {
            out += '{';
            for (size_t i = 0; i < object_.size(); ++i) {
                if (i) out += ',';
                appendJsonString(out, object_[i].first);
                out += ':';
                object_[i].second.dumpTo(out);
            }
            out += '}';
            break;
        }
    }
}

std::string JsonValue::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

std::optional<JsonValue> JsonValue::parse(std::string_view text, std::string* error) {
    return Parser(text).run(error);
}

}  // namespace kh::driver
