#pragma once
// MD5 digests, for checksums of saved files (not for secrets).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct evp_md_ctx_st;  // OpenSSL's digest state

namespace platform {

class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest Hash(std::span<const uint8_t> bytes);
  static Digest Hash(std::string_view bytes);
  // The digest as 32 hexadecimal digits.
  static std::string UpperHex(std::span<const uint8_t> bytes);
  static std::string UpperHex(std::string_view bytes);
  static std::string LowerHex(std::span<const uint8_t> bytes);
  static std::string LowerHex(std::string_view bytes);
  // The upper-hex digest of the parts one after the other, without joining them into one buffer first.
  static std::string UpperHexOfParts(std::initializer_list<std::string_view> parts);
};

// A digest of bytes that arrive a part at a time (a save hashes its text while the rest is made).
class Md5Stream {
 public:
  Md5Stream();
  ~Md5Stream();
  Md5Stream(const Md5Stream&) = delete;
  Md5Stream& operator=(const Md5Stream&) = delete;

  void Add(std::string_view bytes);
  // The upper-hex digest of everything added; the stream is then spent.
  std::string UpperHex();

 private:
  ::evp_md_ctx_st* context_;
  bool ok_;
};

}  // namespace platform
