/*
 * Decodes bytes one at a time with a small state machine. The partial code point, the continuation
 * bytes needed and seen, and the allowed range of the next byte carry over from byte to byte. A
 * complete code point, or U+FFFD, is re-encoded through append_utf8.
 */
#include "browser_utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Appends a code point to UTF-8 text.
void append_utf8(std::string& text, std::uint32_t code_point) {
  const auto unit = [](std::uint32_t bits) { return static_cast<char>(bits); };
  if (code_point < 0x80U) {
    text += unit(code_point);
  } else if (code_point < 0x800U) {
    // For U+00E9 (233), 0xc0 | 3 gives 0xc3 and 0x80 | 0x29 gives 0xa9.
    text += unit(0xc0U | (code_point >> 6U));
    text += unit(0x80U | (code_point & 0x3fU));
  } else if (code_point < 0x10000U) {
    text += unit(0xe0U | (code_point >> 12U));
    text += unit(0x80U | ((code_point >> 6U) & 0x3fU));
    text += unit(0x80U | (code_point & 0x3fU));
  } else {
    text += unit(0xf0U | (code_point >> 18U));
    text += unit(0x80U | ((code_point >> 12U) & 0x3fU));
    text += unit(0x80U | ((code_point >> 6U) & 0x3fU));
    text += unit(0x80U | (code_point & 0x3fU));
  }
}

}  // namespace

std::string as_browsers_decode(std::string_view bytes) {
  constexpr std::uint32_t replacement = 0xfffd;
  std::string text;
  std::uint32_t code_point = 0;
  std::size_t bytes_needed = 0;
  std::size_t bytes_seen = 0;
  unsigned lower_boundary = 0x80;
  unsigned upper_boundary = 0xbf;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const unsigned byte = static_cast<unsigned char>(bytes[at]);
    if (bytes_needed == 0) {
      if (byte <= 0x7f) {
        append_utf8(text, byte);
      } else if (byte >= 0xc2 && byte <= 0xdf) {
        bytes_needed = 1;
        code_point = byte & 0x1fU;
      } else if (byte >= 0xe0 && byte <= 0xef) {
        // After 0xe0 the next byte must be at least 0xa0, which excludes overlong forms. After
        // 0xed it must be at most 0x9f, which excludes surrogates.
        lower_boundary = byte == 0xe0 ? 0xa0 : lower_boundary;
        upper_boundary = byte == 0xed ? 0x9f : upper_boundary;
        bytes_needed = 2;
        code_point = byte & 0xfU;
      } else if (byte >= 0xf0 && byte <= 0xf4) {
        // After 0xf0 the floor of 0x90 excludes overlong forms. After 0xf4 the ceiling of 0x8f
        // keeps code points at or below U+10FFFF.
        lower_boundary = byte == 0xf0 ? 0x90 : lower_boundary;
        upper_boundary = byte == 0xf4 ? 0x8f : upper_boundary;
        bytes_needed = 3;
        code_point = byte & 0x7U;
      } else {
        append_utf8(text, replacement);
      }
      ++at;
    } else if (byte < lower_boundary || byte > upper_boundary) {
      code_point = 0;
      bytes_needed = 0;
      bytes_seen = 0;
      lower_boundary = 0x80;
      upper_boundary = 0xbf;
      append_utf8(text, replacement);
    } else {
      // The narrowed bounds hold only for the first continuation byte.
      lower_boundary = 0x80;
      upper_boundary = 0xbf;
      code_point = (code_point << 6U) | (byte & 0x3fU);
      ++bytes_seen;
      ++at;
      if (bytes_seen == bytes_needed) {
        append_utf8(text, code_point);
        code_point = 0;
        bytes_needed = 0;
        bytes_seen = 0;
      }
    }
  }
  // Input that ends inside a sequence yields a single U+FFFD for it.
  if (bytes_needed != 0) {
    append_utf8(text, replacement);
  }
  return text;
}
