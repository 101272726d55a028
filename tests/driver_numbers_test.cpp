// The driver's numbers as text: written in the shortest form that reads back exactly, and read
// from commands and JSON. Both are compared, value by value, with the standard library's
// std::to_chars and std::from_chars for doubles, which the driver used before and which not every
// standard library it is built with provides.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver/json.h"

namespace kh::driver {
namespace {

// The text the driver wrote for a number before, character for character.
std::string formatWithToChars(double v) {
    if (!std::isfinite(v)) return "null";
    // Negative zero also equals 0, so it is written without its sign.
    if (v == 0) return "0";
    char buf[32];
    // Whole numbers below 1e15 are written as integers, because std::to_chars for a double picks
    // the shorter notation and would turn 100000 into "1e+05". The bound also keeps the cast well
    // inside long long.
    if (std::abs(v) < 1e15 && v == std::trunc(v)) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        return std::string(buf, res.ptr);
    }
    // Without a precision argument this gives the shortest text that reads back to the same
    // double, at most 24 characters, so the buffer has room.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// What the driver accepted as a number before: the whole text read by std::from_chars, in range
// and finite.
bool parseWithFromChars(std::string_view w, double& out) {
    if (w.empty()) return false;
    double v = 0;
    // The general format takes fixed and exponent notation but no hexadecimal, and std::from_chars
    // skips no spaces and takes no leading plus.
    auto res = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::general);
    // The end pointer catches partial reads: "1e" is read as 1 with the "e" left over, so it is
    // refused. The finiteness test is needed because std::from_chars accepts "inf" and "nan".
    // `out` is left untouched on refusal.
    if (res.ec != std::errc() || res.ptr != w.data() + w.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double fromBits(uint64_t bits) {
    double v;
    // Copying the bytes is the defined way to reinterpret them; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Values of every kind the driver reports, each also negated: whole numbers up to and past
// 2^53, halves and tenths and hundredths as positions and alphas are, powers of two (whose gap
// below is half the gap above) and of ten across the whole range, the edges of the range, and
// random bit patterns.
std::vector<double> sampleValues() {
    std::vector<double> v = {0.5, 240.2, 3, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 0.7, 1e15, 1e16, 1e21,
                             1e22, 1e23, 9007199254740992.0, 9007199254740993.0,
                             1152921504606846976.0, 12300000000000001048576.0, 123456789012345678.0,
                             // exactly halfway between two 17-digit texts
                             1125899906842624.25, 2251799813685247.75, 4.35e20, 5e-324, 1e-320,
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::epsilon()};
    for (int k = -2000; k <= 2000; ++k) {
        v.push_back(k + 0.5);
        v.push_back(k / 10.0);
        v.push_back(k / 100.0);
        v.push_back(k / 1000.0);
        // Multiplying rounds differently from dividing: 3 * 0.05 gives 0.15000000000000002, so
        // this adds long texts that the divisions above do not.
        v.push_back(k * 0.05);
    }
    // From the smallest subnormal, 2^-1074, to the largest power of two a double holds. The
    // neighbour just below each power sits where the spacing changes, which is where a search for
    // the shortest text easily goes wrong.
    for (int e = -1074; e <= 1023; ++e) {
        v.push_back(std::ldexp(1.0, e));
        v.push_back(std::nextafter(std::ldexp(1.0, e), 0.0));
        v.push_back(std::ldexp(1.0, e) * 1.5);
    }
    for (int e = -323; e <= 308; ++e) {
        double p = std::pow(10.0, e);
        v.push_back(p);
        v.push_back(std::nextafter(p, 0.0));
        v.push_back(std::nextafter(p, HUGE_VAL));
        v.push_back(1.25 * p);
        // Overflows to infinity at e = 308; the filter below takes such values out.
        v.push_back(9.999 * p);
    }
    // From 2^50 to 2^51 doubles are 0.25 apart, so n + 0.25 is exact. 1125899906842624.25 lies
    // midway between the texts ending in .2 and .3, and both read back to it, so the two writers
    // must break the tie the same way.
    for (int64_t n = int64_t{1} << 50; n < (int64_t{1} << 50) + 2000; ++n) v.push_back(n + 0.25);
    // A fixed seed gives the same bit patterns on each run, so a mismatch can be repeated.
    std::mt19937_64 rng(20261207);
    for (int i = 0; i < 40000; ++i) v.push_back(fromBits(rng()));
    std::uniform_real_distribution<double> screen(-800, 800);
    for (int i = 0; i < 10000; ++i) v.push_back(screen(rng));
    // Random bit patterns include infinities and NaNs, which have no text to read back.
    std::erase_if(v, [](double x) { return !std::isfinite(x); });
    // The size is taken before the loop because the loop appends to the same vector.
    size_t count = v.size();
    for (size_t i = 0; i < count; ++i) v.push_back(-v[i]);
    return v;
}

TEST(DriverNumbers, TextIsTheShortestRoundTripFormAsBefore) {
    EXPECT_EQ(formatNumber(240.2), "240.2");
    EXPECT_EQ(formatNumber(3), "3");
    EXPECT_EQ(formatNumber(-0.5), "-0.5");
    EXPECT_EQ(formatNumber(-0.0), "0");
    // The exponent has at least two digits. At 1e-3 both notations take five characters and the
    // fixed one wins, hence "0.001" below.
    EXPECT_EQ(formatNumber(1e-7), "1e-07");
    EXPECT_EQ(formatNumber(0.001), "0.001");
    // The shortest digits in exponent form, 1.152921504606847e+18, take 21 characters, while the
    // plain integer takes 19, so all its digits are written.
    EXPECT_EQ(formatNumber(1152921504606846976.0), "1152921504606846976");
    EXPECT_EQ(formatNumber(HUGE_VAL), "null");
    EXPECT_EQ(formatNumber(std::nan("")), "null");
    int wrong = 0;
    for (double v : sampleValues()) {
        std::string want = formatWithToChars(v);
        std::string got = formatNumber(v);
        // Each mismatch is counted, but only the first 20 are printed, so a broken formatter does
        // not flood the log.
        if (got != want && ++wrong <= 20) ADD_FAILURE() << "got " << got << ", want " << want;
        double back = 0;
        // -0 is written as 0
        if (!parseNumber(got, back) || back != v ||
            (v != 0 && std::signbit(back) != std::signbit(v)))
            if (++wrong <= 20) ADD_FAILURE() << got << " does not read back";
    }
    EXPECT_EQ(wrong, 0);
}

void expectSameReading(std::string_view text, int& wrong) {
    // Both start from the same value, which no refused text may be mistaken for having produced.
    double want = -7, got = -7;
    bool wantOk = parseWithFromChars(text, want);
    bool gotOk = parseNumber(text, got);
    // The readers must agree on accepting the text and, if they do accept it, on each bit of the
    // result. Comparing bytes tells -0 from 0, which == would not.
    bool same = wantOk == gotOk && (!wantOk || (std::memcmp(&want, &got, sizeof want) == 0));
    if (!same && ++wrong <= 20)
        ADD_FAILURE() << "'" << text << "': " << (gotOk ? "read " + formatNumber(got) : "refused")
                      << ", before " << (wantOk ? "read " + formatNumber(want) : "refused");
}

TEST(DriverNumbers, CommandsReadTheSameNumbersAsBefore) {
    double v = 0;
    ASSERT_TRUE(parseNumber("240.2", v));
    EXPECT_EQ(v, 240.2);
    ASSERT_TRUE(parseNumber("-0.5", v));
    EXPECT_EQ(v, -0.5);
    EXPECT_FALSE(parseNumber("+1", v));
    // A nonzero number too small for a double is refused instead of being read as zero.
    EXPECT_FALSE(parseNumber("1e-400", v));

    int wrong = 0;
    // Several texts come in pairs around a rounding boundary. 2.4703282292062328e-324 is just over
    // half the smallest double and rounds up to it, while the text ending in 27 falls to zero and
    // is out of range. 1.7976931348623158e308 still rounds to the largest double, and the one
    // ending in 59 overflows. 9007199254740993 is a tie that goes to the even neighbour, ...992,
    // until the tiny fraction in the next text tips it to ...994.
    for (std::string_view text : {"",
                                  "0",
                                  "-0",
                                  "3",
                                  "240.2",
                                  "-0.5",
                                  "1.",
                                  "-.5",
                                  ".5",
                                  ".",
                                  "-",
                                  "-.",
                                  "+1",
                                  "+.5",
                                  " 1",
                                  "1 ",
                                  "1e",
                                  "1e+",
                                  "1e-",
                                  "e5",
                                  "1E5",
                                  "1e+05",
                                  "1e-05",
                                  "1e5.5",
                                  "1..2",
                                  "1.2.3",
                                  "--1",
                                  "-+1",
                                  "00012",
                                  "0012.50",
                                  "1_0",
                                  "0x10",
                                  "0x1p3",
                                  "inf",
                                  "-inf",
                                  "infinity",
                                  "INF",
                                  "nan",
                                  "nan(123)",
                                  "1e400",
                                  "-1e400",
                                  "1e-400",
                                  "-1e-400",
                                  "0e-400",
                                  "0e400",
                                  "0.000e999999",
                                  "1e-320",
                                  "2.4703282292062328e-324",
                                  "2.4703282292062327e-324",
                                  "4.9406564584124654e-324",
                                  "1.7976931348623157e308",
                                  "1.7976931348623158e308",
                                  "1.7976931348623159e308",
                                  "179769313486231580793728971405301e276",
                                  "1e99999999999999999999",
                                  "1e-99999999999999999999",
                                  "0.1000000000000000055511151231257827021181583404541015625",
                                  "9007199254740993",
                                  "9007199254740993.0000000000000001",
                                  "1125899906842624.25",
                                  "123456789012345678901234567890",
                                  "0.000000000000000000000000000000001"})
        expectSameReading(text, wrong);

    // Every text the driver writes, and short texts built at random from the characters a
    // number is made of.
    for (double s : sampleValues()) expectSameReading(formatWithToChars(s), wrong);
    std::mt19937 rng(4811);
    const std::string alphabet = "0123456789.-+eE";
    for (int i = 0; i < 200000; ++i) {
        // Lengths run from 1 to 9. Such texts try sign, point and exponent in orders that a
        // handwritten list would miss.
        std::string text(1 + rng() % 9, ' ');
        for (char& c : text) c = alphabet[rng() % alphabet.size()];
        expectSameReading(text, wrong);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(DriverNumbers, JsonNumbersAreReadAsBefore) {
    // Text that does not parse and text that parses to something other than a number both come
    // back as nullopt.
    auto number = [](std::string_view text) {
        auto parsed = JsonValue::parse(text);
        return parsed && parsed->isNumber() ? std::optional<double>(parsed->asNumber())
                                            : std::nullopt;
    };
    EXPECT_EQ(number("240.2"), 240.2);
    EXPECT_EQ(number("-0.5e1"), -5);
    EXPECT_EQ(number("1E+2"), 100);
    EXPECT_EQ(number("5e-324"), 5e-324);
    EXPECT_EQ(number("1e400"), std::nullopt);
    // Underflow is refused as it is for commands, but a zero with the same exponent is exactly
    // zero and is accepted.
    EXPECT_EQ(number("1e-400"), std::nullopt);
    EXPECT_EQ(number("0e-400"), 0);
    // JSON's grammar requires a digit before the point, so this is refused although a command may
    // write it.
    EXPECT_EQ(number(".5"), std::nullopt);
    std::string error;
    // One number out of range fails the whole document, even inside an array, and the error text
    // gives the reason.
    EXPECT_FALSE(JsonValue::parse("[1, 1e999]", &error));
    EXPECT_NE(error.find("number out of range"), std::string::npos) << error;
}

}  // namespace
}  // namespace kh::driver
