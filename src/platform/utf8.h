#pragma once
// The one check of UTF-8 text that the saved store and the driver share: well-formed sequences
// only, so overlong forms, surrogates and values past U+10FFFF are refused everywhere alike.
#include <cstddef>
#include <string_view>

namespace kh {

// Length of the valid UTF-8 sequence starting at s[i], or 0 if the bytes there are not one.
size_t utf8SequenceLength(std::string_view s, size_t i);
// True if the whole text is valid UTF-8.
bool validUtf8(std::string_view s);

}  // namespace kh
