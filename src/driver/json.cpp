/*
 * Reads, holds and writes JSON values, with number formatting and parsing that do not depend on
 * std::to_chars for doubles. Parsing is recursive descent over a view of the text: value() picks a
 * branch by the first character, and a failure travels back as false to run(), which adds the
 * offset. Writing goes the other way, dumpTo() appending the whole tree to one string. Reads of
 * the wrong type or of a missing key give empty or null values rather than errors, while set() and
 * push() turn the value into the container they need.
 */
#include "driver/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/utf8.h"

namespace kh::driver {

namespace {

// The as...() accessors return references, so a value of another type needs an empty object with a
// lasting address to refer to.
const std::string kEmptyString;
const JsonValue::Array kEmptyArray;
const JsonValue::Object kEmptyObject;

// Puts the high bits in a lead byte and six bits in each byte after it: U+20AC becomes e2 82 ac.
// The caller passes no surrogates and nothing above U+10FFFF.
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

// Keeps a view of the text, which must outlive the parser. `pos_` is the next unread byte and
// stays where a failure was noticed, so it serves as the offset in the message: "[1 2]" gives
// "expected , or ] at offset 3".
class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::optional<JsonValue> run(std::string* error) {
        JsonValue v;
        bool ok = value(v, 0);
        if (ok) {
            skipSpace();
            // value() stops after one complete value, so without this test "1 2" would be accepted
            // as 1.
            if (pos_ != s_.size()) ok = fail("text after the value");
        }
        if (!ok) {
            if (error) *error = why_ + " at offset " + std::to_string(pos_);
            return std::nullopt;
        }
        return v;
    }

  private:
    // The outermost value has depth 0. The limit bounds the recursion of value(), so that deeply
    // nested input ends in an error and not in a stack overflow.
    static constexpr int kMaxDepth = 256;

    bool fail(const char* why) {
        // The first reason is kept, and the bool result lets callers write `return fail(...)`.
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
                // `out` is set before the word is checked; that does no harm, because run() drops
                // the value when anything fails.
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
                    // After a comma another item is required, so "[1,]" fails here: value() meets
                    // the bracket and number() reports "expected a value".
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
                    // A repeated key overwrites the earlier value but keeps its place:
                    // {"a":1,"b":2,"a":3} reads as a = 3, then b = 2.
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
                // Any other character lands here, so a stray letter is reported by number() as
                // "expected a value".
                return number(out);
        }
    }

    // Checks JSON's own grammar before converting, because parseNumber() is looser: it would take
    // "01", ".5" and "5.", which are refused here.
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
        // `pos_ - intDigits` is the first digit, past any minus sign, so "0" and "-0" pass while
        // "01" and "-01" fail.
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
        if (!parseNumber(s_.substr(start, pos_ - start), v)) return fail("number out of range");
        out = JsonValue(v);
        return true;
    }

    // Reads exactly four hex digits, most significant first, and leaves `pos_` after them. The
    // length is tested up front, so the loop needs no bounds check.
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

    // Expects `pos_` on the opening quote, which both callers have checked, and leaves it after
    // the closing one.
    bool string(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') return ++pos_, true;
            if (c < 0x20) return fail("control character in a string");
            if (c == '\\') {
                // A backslash as the last character leaves the loop and is reported as an
                // unterminated string.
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
                            // A lone half has no UTF-8 form, so it is replaced by U+FFFD instead
                            // of failing the parse.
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
            // Whole sequences are copied at once after validation, so strings that parse hold
            // valid UTF-8.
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

// Searches the members in order. The pointer leads into this object, so adding a member with set()
// can invalidate it.
const JsonValue* JsonValue::get(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (auto& m : object_)
        if (m.first == key) return &m.second;
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const& {
    // One shared null stands for every missing key, so the reference stays valid and lookups can
    // be chained through absent members.
    static const JsonValue null;
    const JsonValue* v = get(key);
    return v ? *v : null;
}

JsonValue& JsonValue::set(std::string key, JsonValue v) {
    // A value of any other type is discarded here and becomes an empty object. `v` was taken by
    // value, so it survives even if it was copied from this one.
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
    // As in set(), a value that is not an array loses its old content first.
    if (type_ != Type::Array) *this = array();
    array_.push_back(std::move(v));
    return *this;
}

size_t JsonValue::size() const {
    if (type_ == Type::Array) return array_.size();
    if (type_ == Type::Object) return object_.size();
    // Strings count as 0 too, not as their length.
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
            // Arrays compare item by item, and objects member by member in stored order: the same
            // members in another order are not equal.
            return array_ == o.array_;
        case Type::Object:
            return object_ == o.object_;
    }
    return false;
}

namespace {

// Adds one unit in the last place to the digits of a "%.*e" text ("-1.2e+05", "9.99e-03"),
// carrying as far as needed; a carry out of the first digit (9.99 -> 10.00) gives 1.000 with
// the exponent one higher.
std::string nextUp(const std::string& e) {
    std::string s = e;
    size_t ePos = s.find('e');
    size_t i = ePos;
    while (i-- > 0) {
        char& c = s[i];
        if (c == '.') continue;
        if (c < '0' || c > '9') break;  // the sign: the first digit carried out
        if (c != '9') {
            ++c;
            return s;
        }
        c = '0';
    }
    // Every digit was 9: the mantissa is now 0.00..., so it becomes 1.00... and the exponent
    // grows by one.
    size_t first = s[0] == '-' ? 1 : 0;
    s[first] = '1';
    // The exponent is written afresh because it can change sign or width: 9.9e+99 becomes
    // 1.0e+100, and 9.9e-01 becomes 1.0e+00.
    int exp = std::atoi(s.c_str() + ePos + 1) + 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    return s.substr(0, ePos) + tail;
}

}  // namespace

// The rule is that of C++'s shortest round-trip form: the fewest significant digits that read
// back as exactly `v` (the one nearest to `v` when two qualify), written as fixed or as
// scientific text, whichever is shorter, fixed on a tie; a fixed whole number shows every
// digit of its exact value. It is found with printf and strtod, which every C library has,
// rather than std::to_chars for doubles, which some standard libraries lack (the game never
// changes the C locale, so both use '.' for the point).
std::string formatNumber(double v) {
    // JSON has no form for infinity or NaN, so they are written as null and read back as null, not
    // as numbers.
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";  // also -0
    char buf[64];
    // Whole numbers below 1e15 skip the length comparison and are written in plain digits: 100000
    // stays "100000" although "1e+05" is shorter. The bound also keeps the cast within long long.
    if (std::abs(v) < 1e15 && v == std::trunc(v)) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        return std::string(buf, res.ptr);
    }
    // The shortest digits: the nearest text of each length in turn, or the next one up, which
    // can be the only one that reads back when `v` is a power of two (the gap below it is
    // half the gap above).
    std::string sci;
    // A precision of p gives p + 1 significant digits, so the first hit is the shortest. Seventeen
    // digits identify any double, so `sci` is set by the last round.
    for (int precision = 0; precision <= 16 && sci.empty(); ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, v);
        if (std::strtod(buf, nullptr) == v) {
            sci = buf;
        } else if (std::string up = nextUp(buf); std::strtod(up.c_str(), nullptr) == v) {
            sci = up;
        }
    }
    bool negative = sci[0] == '-';
    size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // From here the number is `digits` with the point after the first one, times ten to `exp`:
    // 12.5 is "125" with exp 1.
    int exp = std::atoi(sci.c_str() + ePos + 1);
    int n = static_cast<int>(digits.size());

    int expDigits = std::abs(exp) >= 100 ? 3 : 2;
    // The lengths leave out the sign, which both forms share. For 0.001, n is 1 and exp is -3, so
    // both come to 5 and the tie gives "0.001"; for 0.0001 fixed needs 6 against 5, which gives
    // "1e-04".
    int sciLength = n + (n > 1 ? 1 : 0) + 2 + expDigits;
    int fixedLength = exp >= n - 1 ? exp + 1 : exp >= 0 ? n + 1 : n + 1 - exp;
    std::string out = negative ? "-" : "";
    if (fixedLength <= sciLength) {
        if (exp >= n - 1) {
            // Printed from `v`, because padding the shortest digits with zeros would give another
            // number: 1234567890123456789 is held as 1234567890123456768 and is shown so. Fixed
            // text is chosen only up to 23 characters here, so it fits `buf`.
            std::snprintf(buf, sizeof buf, "%.0f", std::abs(v));
            out += buf;
        } else if (exp >= 0) {
            out += digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
        } else {
            // The zeros fill the places between the point and the first digit: 0.05 has exp -2, so
            // one zero is added.
            out += "0." + std::string(-exp - 1, '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (n > 1) out += "." + digits.substr(1);
        std::snprintf(buf, sizeof buf, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += buf;
    }
    return out;
}

// Checks the form by hand before calling strtod, which alone would also take leading spaces, a
// plus sign, hex, "inf" and "nan". `out` is left untouched on failure.
bool parseNumber(std::string_view text, double& out) {
    // The form: [-] digits [. digits] [(e|E) [+|-] digits], with digits on at least one side
    // of the point.
    size_t i = 0, n = text.size();
    auto digits = [&] {
        size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < n && text[i] == '-') ++i;
    size_t mantissaStart = i;
    size_t mantissaDigits = digits();
    if (i < n && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return false;
    // Taken before the exponent is read, so that the zero test below sees the digits and the point
    // alone.
    std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Anything left over refuses the whole text, so "12px" does not pass as 12.
    if (i != n) return false;
    // A view need not end in a null character, which strtod relies on, so it gets a copy.
    std::string copy(text);
    double v = std::strtod(copy.c_str(), nullptr);
    // Too large a number, or one too small to be anything but zero, is out of range, as it is
    // for std::from_chars.
    bool zeroMantissa = mantissa.find_first_not_of("0.") == std::string_view::npos;
    // "1e999" overflows to infinity and "1e-999" vanishes to zero, so both fail; "0e5" is a true
    // zero and passes.
    if (!std::isfinite(v) || (v == 0 && !zeroMantissa)) return false;
    out = v;
    return true;
}

// Produces valid JSON text for any bytes: quotes, backslashes and control characters are escaped,
// and other valid UTF-8 is copied as it is.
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
                // Skipping a single byte lets the next round pick up a valid sequence that starts
                // right after the bad one.
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
        }
    }
    out += '"';
}

// Writes no spaces or line breaks and keeps members in stored order, so the result fits on one
// line. Nested values append to the same string, which avoids building a text per level.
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
    // `error` may be null, and it is written only when parsing fails.
    return Parser(text).run(error);
}

}  // namespace kh::driver
