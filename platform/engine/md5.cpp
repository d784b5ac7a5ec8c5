#include "platform/engine/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

namespace {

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

std::string Md5::UpperHexOfParts(std::initializer_list<std::string_view> parts) {
  Digest digest{};
  unsigned int length = 0;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  bool ok = context != nullptr && EVP_DigestInit_ex(context, EVP_md5(), nullptr) == 1;
  for (std::string_view part : parts) ok = ok && EVP_DigestUpdate(context, part.data(), part.size()) == 1;
  ok = ok && EVP_DigestFinal_ex(context, digest.data(), &length) == 1 && length == digest.size();
  EVP_MD_CTX_free(context);
  if (!ok) throw std::runtime_error("MD5 digest failed");
  return Hex(digest, UPPER);
}

}  // namespace platform
