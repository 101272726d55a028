#pragma once
// A small JSON value: what the driver's replies carry and what the game's fields and saved store
// are reported as. Objects keep their keys in the order they were set, so replies read the same
// way every time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kh::driver {

class JsonValue {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : type_(Type::Bool), bool_(b) {}
    template <class T,
              std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    JsonValue(T v) : type_(Type::Number), number_(static_cast<double>(v)) {}
    JsonValue(const char* s) : type_(Type::String), string_(s ? s : "") {}
    JsonValue(std::string s) : type_(Type::String), string_(std::move(s)) {}
    JsonValue(std::string_view s) : type_(Type::String), string_(s) {}
    JsonValue(Array a) : type_(Type::Array), array_(std::move(a)) {}
    JsonValue(Object o) : type_(Type::Object), object_(std::move(o)) {}

    static JsonValue object() { return JsonValue(Object{}); }
    static JsonValue array() { return JsonValue(Array{}); }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // The value, or a neutral one (false, 0, "", empty) for a value of another type. On a
    // temporary they give a copy, so `for (auto& s : d.sounds()["sounds"].asArray())` is safe.
    bool asBool() const { return type_ == Type::Bool && bool_; }
    double asNumber() const { return type_ == Type::Number ? number_ : 0; }
    const std::string& asString() const&;
    const Array& asArray() const&;
    const Object& asObject() const&;
    std::string asString() && { return static_cast<const JsonValue&>(*this).asString(); }
    Array asArray() && { return static_cast<const JsonValue&>(*this).asArray(); }
    Object asObject() && { return static_cast<const JsonValue&>(*this).asObject(); }

    // Objects: the member with this key, or null if there is none (or this is not an object).
    const JsonValue* get(std::string_view key) const;
    // Objects: the member with this key, or a null value if there is none (a copy on a
    // temporary).
    const JsonValue& operator[](std::string_view key) const&;
    JsonValue operator[](std::string_view key) && {
        return static_cast<const JsonValue&>(*this)[key];
    }
    // Objects: sets the member (replacing one of the same key, else appending). A value that is
    // not an object becomes an empty object first.
    JsonValue& set(std::string key, JsonValue v);
    // Arrays: appends. A value that is not an array becomes an empty array first.
    JsonValue& push(JsonValue v);
    size_t size() const;

    // One line of JSON. Numbers that are not finite are written as null; text that is not valid
    // UTF-8 has each bad byte replaced by U+FFFD, so the output is always valid JSON.
    std::string dump() const;
    void dumpTo(std::string& out) const;

    // Parses a whole JSON text (surrounding white space allowed). On failure returns nothing and,
    // if `error` is given, says where and why.
    static std::optional<JsonValue> parse(std::string_view text, std::string* error = nullptr);

    bool operator==(const JsonValue& o) const;
    bool operator!=(const JsonValue& o) const { return !(*this == o); }

  private:
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    Array array_;
    Object object_;
};

// Appends `s` as a JSON string literal (quotes included).
void appendJsonString(std::string& out, std::string_view s);
// The shortest decimal text that reads back as exactly `v` ("240.2", "3", "-0.5").
std::string formatNumber(double v);
// Reads the whole of `text` as a finite decimal number ("240.2", "-3", ".5", "1e-3"): an optional
// minus, digits with an optional point, an optional exponent. No plus sign, spaces, hexadecimal,
// "inf" or "nan"; a number too large for a double, or too small to be anything but zero, fails.
bool parseNumber(std::string_view text, double& out);

}  // namespace kh::driver
