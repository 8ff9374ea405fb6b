#pragma once

#include <string>
#include <string_view>

// Bytes as a browser reads them into text, as UTF-8: the UTF-8 decoder of the WHATWG Encoding
// Standard, step by step as the standard states it, so that it shares nothing with the page's
// reader, which the fuzzer's oracle holds to it. The check OracleDecodesAsBrowsers holds it in
// turn to TextDecoder, which implements the standard in node and in browsers. A byte that cannot go
// on a sequence ends it as one U+FFFD and is read again; a byte that cannot begin one is a U+FFFD
// of its own.
std::string as_browsers_decode(std::string_view bytes);
