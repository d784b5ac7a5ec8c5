/*
 * Turns bytes into MD5 digests through OpenSSL and writes them as hexadecimal text. Whole buffers
 * go through a single call in Hash, while Md5Stream keeps an OpenSSL context open and takes the
 * bytes piece by piece. Both paths end in Hex, and a failed digest surfaces as std::runtime_error.
 */
#include "platform/engine/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

namespace {

// The high half of a byte comes first: 0xA7 gives "a7" with LOWER. The alphabet must have 16
// characters.
std::string Hex(const Md5::Digest& digest, const char* alphabet) {
  std::string out;
  out.reserve(digest.size() * 2);
  for (uint8_t b : digest) {
    out.push_back(alphabet[b >> 4]);
    out.push_back(alphabet[b & 0x0F]);
  }
  return out;
}

constexpr char UPPER[] = "0123456789ABCDEF";
constexpr char LOWER[] = "0123456789abcdef";

}  // namespace

Md5::Digest Md5::Hash(std::span<const uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("MD5 digest failed");
  }
  return digest;
}

Md5::Digest Md5::Hash(std::string_view bytes) {
  return Hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::UpperHex(std::span<const uint8_t> bytes) {
  return Hex(Hash(bytes), UPPER);
}
std::string Md5::UpperHex(std::string_view bytes) {
  return Hex(Hash(bytes), UPPER);
}
std::string Md5::LowerHex(std::span<const uint8_t> bytes) {
  return Hex(Hash(bytes), LOWER);
}
std::string Md5::LowerHex(std::string_view bytes) {
  return Hex(Hash(bytes), LOWER);
}

// Where the bytes are split does not matter: "ab" and "c" give the digest of "abc".
std::string Md5::UpperHexOfParts(std::initializer_list<std::string_view> parts) {
  Md5Stream stream;
  for (std::string_view part : parts) stream.Add(part);
  return stream.UpperHex();
}

Md5Stream::Md5Stream() : context_(EVP_MD_CTX_new()) {
  // Failure is kept in ok_ and thrown by UpperHex. Throwing here would skip the destructor and
  // leak the context.
  ok_ = context_ != nullptr && EVP_DigestInit_ex(context_, EVP_md5(), nullptr) == 1;
}

Md5Stream::~Md5Stream() {
  // Accepts null, so a failed allocation needs no check.
  EVP_MD_CTX_free(context_);
}

void Md5Stream::Add(std::string_view bytes) {
  // After one failure the short circuit keeps OpenSSL from being called again.
  ok_ = ok_ && EVP_DigestUpdate(context_, bytes.data(), bytes.size()) == 1;
}

std::string Md5Stream::UpperHex() {
  Md5::Digest digest{};
  unsigned int length = 0;
  ok_ = ok_ && EVP_DigestFinal_ex(context_, digest.data(), &length) == 1 && length == digest.size();
  if (!ok_) throw std::runtime_error("MD5 digest failed");
  // The context is finished, so a second UpperHex throws and a later Add does nothing.
  ok_ = false;
  return Hex(digest, UPPER);
}

}  // namespace platform
