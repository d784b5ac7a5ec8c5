/*
 * Maps case, trims, compares, splits, joins and replaces UTF-8 text, and converts it to and from
 * UTF-16. DecodeUtf8 and AppendUtf8 are the base: case mapping, trimming and case-insensitive
 * comparison decode one code point at a time, while ordinal comparison, searching and splitting
 * work on bytes. Case-insensitive functions fold both sides with ToUpperCodePoint, so a change to
 * that table also changes which strings count as equal. The trim functions return views into the
 * caller's text, which must outlive them; the functions that build text return strings of their
 * own.
 */
#include "platform/engine/text/strings.h"

#include <stdexcept>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool InRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

// Letters of the blocks where capital and small letters alternate (even capital, odd small, or the
// other way round).
bool AlternatesEvenUpper(char32_t c) {
  // The gaps matter: 0x0130, 0x0131 and 0x0178 have partners outside these blocks and are mapped
  // one by one in the switches below.
  return InRange(c, 0x0100, 0x012F) || InRange(c, 0x0132, 0x0137) || InRange(c, 0x014A, 0x0177) ||
         InRange(c, 0x0460, 0x0481) || InRange(c, 0x048A, 0x04BF) || InRange(c, 0x04D0, 0x052F) ||
         InRange(c, 0x1E00, 0x1E95) || InRange(c, 0x1EA0, 0x1EFF);
}

bool AlternatesOddUpper(char32_t c) {
  // Here the odd code is the capital: 0x0139 pairs with the small letter 0x013A.
  return InRange(c, 0x0139, 0x0148) || InRange(c, 0x0179, 0x017E) || InRange(c, 0x04C1, 0x04CE);
}

// Maps one code point to one code point, by fixed distances within each block. 0x00D7, the
// multiplication sign, sits among the Latin capitals and 0x03A2 is unassigned, so both are left
// out of their ranges.
char32_t ToLowerCodePoint(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 32;
  if (AlternatesEvenUpper(c)) return (c % 2 == 0) ? c + 1 : c;
  if (AlternatesOddUpper(c)) return (c % 2 == 1) ? c + 1 : c;
  switch (c) {
    case 0x0130:
      return U'i';
    case 0x0178:
      return 0x00FF;
    case 0x0386:
      return 0x03AC;
    case 0x038C:
      return 0x03CC;
    default:
      break;
  }
  if (InRange(c, 0x0388, 0x038A)) return c + 37;
  if (InRange(c, 0x038E, 0x038F)) return c + 63;
  if (InRange(c, 0x0391, 0x03AB) && c != 0x03A2) return c + 32;
  if (InRange(c, 0x0400, 0x040F)) return c + 80;
  if (InRange(c, 0x0410, 0x042F)) return c + 32;
  if (InRange(c, 0x0531, 0x0556)) return c + 48;
  if (InRange(c, 0xFF21, 0xFF3A)) return c + 32;
  return c;
}

// Not an exact inverse of ToLowerCodePoint: several small forms share a capital, so a round trip
// may not restore the text.
char32_t ToUpperCodePoint(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  if (InRange(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 32;
  if (AlternatesEvenUpper(c)) return (c % 2 == 1) ? c - 1 : c;
  if (AlternatesOddUpper(c)) return (c % 2 == 0) ? c - 1 : c;
  // These cases must come before the ranges. 0x03C2, the final sigma, lies inside 0x03B1 to
  // 0x03CB, where subtracting 32 would give the unassigned 0x03A2 instead of 0x03A3.
  switch (c) {
    case 0x00B5:
      return 0x039C;
    case 0x00FF:
      return 0x0178;
    case 0x0131:
      return U'I';
    case 0x017F:
      return U'S';
    case 0x03AC:
      return 0x0386;
    case 0x03CC:
      return 0x038C;
    case 0x03C2:
      return 0x03A3;
    default:
      break;
  }
  if (InRange(c, 0x03AD, 0x03AF)) return c - 37;
  if (InRange(c, 0x03CD, 0x03CE)) return c - 63;
  if (InRange(c, 0x03B1, 0x03CB)) return c - 32;
  if (InRange(c, 0x0450, 0x045F)) return c - 80;
  if (InRange(c, 0x0430, 0x044F)) return c - 32;
  if (InRange(c, 0x0561, 0x0586)) return c - 48;
  if (InRange(c, 0xFF41, 0xFF5A)) return c - 32;
  return c;
}

// The result can differ in byte length from the input: the two-byte U+0131 becomes the one-byte
// "I". The reserved size is therefore only a first estimate.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out.push_back(static_cast<char>(map(static_cast<char32_t>(text[i]))));
      ++i;
      continue;
    }
    std::size_t start = i;
    char32_t c = DecodeUtf8(text, i);
    // DecodeUtf8 answers U+FFFD both for a bad byte and for a real U+FFFD in the text. The real
    // one takes three bytes, EF BF BD, while a bad byte advances by one, which tells them apart.
    if (c == REPLACEMENT && !(i - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD")) {
      out.append(text.substr(start, i - start));  // keep bytes that are not UTF-8 as they are
    } else {
      AppendUtf8(out, map(c));
    }
  }
  return out;
}

// Zero-width characters such as U+200B and U+FEFF are not in the list, so trimming keeps them.
bool IsWhiteSpaceCodePoint(char32_t c) {
  return c == ' ' || InRange(c, 0x09, 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         InRange(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length in bytes of the white space at the start of text, or 0.
std::size_t LeadingSpaceLength(std::string_view text) {
  std::size_t i = 0;
  char32_t c = DecodeUtf8(text, i);
  return IsWhiteSpaceCodePoint(c) ? i : 0;
}

// The text must not be empty, since the loop steps back before it tests; TrimEnd sees to that. It
// goes back over continuation bytes, at most four bytes in all.
std::size_t TrailingSpaceLength(std::string_view text) {
  std::size_t start = text.size();
  // Step back to the first byte of the last code point.
  do {
    --start;
  } while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4);
  std::size_t i = start;
  char32_t c = DecodeUtf8(text, i);
  // The decoded code point has to reach the end exactly. For a space followed by a stray byte
  // 0x80, decoding starts at the space and stops one byte short, so nothing is trimmed.
  return (i == text.size() && IsWhiteSpaceCodePoint(c)) ? text.size() - start : 0;
}

// Compares by code point after folding to capitals, so "_" (0x5F) sorts after the letter "a",
// which counts as 0x41. When one text is the start of the other, the shorter comes first.
// Malformed bytes decode to U+FFFD and so compare equal to one another.
int CompareFolded(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = ToUpperCodePoint(DecodeUtf8(a, i));
    char32_t y = ToUpperCodePoint(DecodeUtf8(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

template <class Part>
std::vector<std::string> Finish(std::vector<Part> pieces, SplitOptions options) {
  // The options are bit flags, and TrimAndRemoveEmpty (3) sets both.
  bool trim = (static_cast<int>(options) & static_cast<int>(SplitOptions::TrimEntries)) != 0;
  bool removeEmpty = (static_cast<int>(options) & static_cast<int>(SplitOptions::RemoveEmptyEntries)) != 0;
  std::vector<std::string> result;
  result.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    // Trimming comes before the empty test, so with both options a piece of nothing but spaces is
    // removed too.
    if (trim) piece = Trim(piece);
    if (removeEmpty && piece.empty()) continue;
    // Copies the piece, so the result does not depend on the life of the split text.
    result.emplace_back(piece);
  }
  return result;
}

template <class Parts>
std::string JoinParts(std::string_view separator, const Parts& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

}  // namespace

std::string ToLowerInvariant(std::string_view text) {
  return MapCase(text, ToLowerCodePoint);
}
std::string ToUpperInvariant(std::string_view text) {
  return MapCase(text, ToUpperCodePoint);
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty()) {
    std::size_t n = LeadingSpaceLength(text);
    if (n == 0) break;
    text.remove_prefix(n);
  }
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty()) {
    std::size_t n = TrailingSpaceLength(text);
    if (n == 0) break;
    text.remove_suffix(n);
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  return TrimEnd(TrimStart(text));
}

// An empty view counts as white space, as nothing is left after trimming.
bool IsNullOrWhiteSpace(std::string_view text) {
  return TrimStart(text).empty();
}

int CompareOrdinal(std::string_view a, std::string_view b) {
  // Byte order of UTF-8 is code point order.
  int c = a.compare(b);
  // compare may return any negative or positive number; this narrows it to -1, 0 or 1.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareFolded(a, b);
}
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareFolded(a, b) == 0;
}
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Walks both texts with separate positions because matching letters may take different numbers of
// bytes: U+017F takes two and matches the one-byte "s". Comparing a slice of prefix.size() bytes
// would miss this.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < prefix.size()) {
    if (i >= text.size()) return false;
    if (ToUpperCodePoint(DecodeUtf8(text, i)) != ToUpperCodePoint(DecodeUtf8(prefix, j))) return false;
  }
  return true;
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
  // The view points at the parameter itself, which lives until the inner call has returned its own
  // strings.
  return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
  std::vector<std::string_view> pieces;
  // An empty separator would be found at the same place without end, so the text is kept whole as
  // one piece.
  if (separator.empty()) {
    pieces.push_back(text);
  } else {
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size()) {
      pieces.push_back(text.substr(start, found - start));
    }
    // The rest after the last separator is added even when empty: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.push_back(text.substr(start));
  }
  return Finish(std::move(pieces), options);
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
  return JoinParts(separator, parts);
}

std::string Join(std::string_view separator, const std::vector<std::string_view>& parts) {
  return JoinParts(separator, parts);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty match would not move start forward, so the loop below would not end.
  if (from.empty()) throw std::invalid_argument("Replace: the text to replace is empty");
  std::string out;
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;
       start = found + from.size()) {
    out.append(text.substr(start, found - start));
    // The search goes on after the match in the original text, so inserted text is not searched
    // again: replacing "a" by "aa" in "aa" gives "aaaa".
    out.append(to);
  }
  out.append(text.substr(start));
  return out;
}

// The index must be inside the text, as the lead byte is read without a check. The lead byte sets
// the length and each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC. Each
// failure moves on one byte only, so a walking loop still advances and can pick up a valid
// character right after the bad byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(index);
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++index;
    return REPLACEMENT;
  }
  // Checked before the following bytes are read, so a sequence cut off at the end is not read past
  // the text.
  if (index + length > text.size()) {
    ++index;
    return REPLACEMENT;
  }
  for (int k = 1; k < length; ++k) {
    unsigned char next = byte(index + k);
    if ((next & 0xC0) != 0x80) {
      ++index;
      return REPLACEMENT;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // The minimum refuses forms longer than needed: C0 80 would decode to 0, which is below 0x80.
  // Surrogates and values above 0x10FFFF are no valid code points either.
  if (c < minimum || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) {
    ++index;
    return REPLACEMENT;
  }
  index += length;
  return c;
}

// Splits the value into groups of six bits, highest first: U+00E9 becomes C3 A9. Values that
// cannot be encoded are written as U+FFFD, so the appended bytes are valid UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) c = REPLACEMENT;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = DecodeUtf8(text, i);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // Beyond 16 bits the value becomes a surrogate pair of ten bits each: U+1F600 less 0x10000
      // is 0xF600, giving D83D and DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate is joined only when a low one follows directly; the extra step of i then
    // skips that second unit. Otherwise a surrogate standing alone becomes U+FFFD.
    if (InRange(c, 0xD800, 0xDBFF) && i + 1 < text.size() && InRange(text[i + 1], 0xDC00, 0xDFFF)) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (InRange(c, 0xD800, 0xDFFF)) {
      c = REPLACEMENT;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace platform
