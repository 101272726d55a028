#pragma once
// SCAFFOLD (the browser build with KEYHOLE_WEB_SCAFFOLD=ON only; goes once the driver compiles
// under em++ on its own): the floating-point to_chars/from_chars that em++ 3.1.6's library
// lacks, forced into every file of that build so the driver links for the page's tests.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    std::string text(first, last);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = v;
    return {first + (end - text.c_str()), errc()};
}

// The shortest text that reads back as the same double.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    size_t n = std::strlen(buf);
    if (n > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
    std::memcpy(first, buf, n);
    return {first + n, errc()};
}

}  // namespace std
