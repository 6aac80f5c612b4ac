#pragma once
// The one text form of stored numbers, shared by every store that keeps values as text (the
// settings file and the browser's storage).
//
// Contract:
// - floatText() gives the shortest decimal text that reads back as exactly the same 32-bit float
//   ("0.1", "1e-45", "-0", "16777215"), never locale-dependent, the same text as std::to_chars
//   gives; a float that is not finite has no text (std::nullopt).
// - parseFloatText() reads exactly one such number: the whole text, no sign but '-', no leading
//   space, no hexadecimal; "nan", "inf" and values out of the float's range give std::nullopt.
//   Every text floatText() writes, and every text an older writer made with more digits
//   ("0.100000001"), reads back.
// - integerText() / parseIntegerText(): a signed 64-bit decimal, the whole text, '-' only.
//   paddedIntegerText() is integerText() with zeros after the sign up to `width` characters in
//   all, as printf's %0*lld writes it ("05", "-5", "0042"), for labels, without printf.
// The standard library's std::to_chars/from_chars do the work where it has them for floats;
// elsewhere (the browser build's library) a portable form gives the same texts, and the native
// tests hold the two to each other.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> floatText(float value);
std::optional<float> parseFloatText(std::string_view text);
std::string integerText(std::int64_t value);
std::string paddedIntegerText(std::int64_t value, int width);
std::optional<std::int64_t> parseIntegerText(std::string_view text);

namespace portable {
/// The forms used where the library has no floating-point to_chars/from_chars; exposed so
/// that the native tests can compare them with the library's.
std::optional<std::string> floatText(float value);
std::optional<float> parseFloatText(std::string_view text);
}  // namespace portable

}  // namespace platform
