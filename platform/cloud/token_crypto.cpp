/*
 * Wraps single OpenSSL operations in functions over strings and byte spans, with hashes and sealed
 * texts returned as lowercase hex. Seal draws a new nonce through RandomBytes, encrypts, and joins
 * nonce, tag and cipher text into one string, which Open decodes and splits at the same offsets.
 * Malformed or altered text gives an empty optional, while a key of the wrong length throws.
 * Nothing is kept between calls.
 */
#include "platform/cloud/token_crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/engine/system_random.h"

namespace platform::cloud::crypto {
namespace {

constexpr std::size_t KEY_BYTES = 32;
// Seal and Open must agree on these sizes: in the hex text the nonce takes the first 24
// characters, the tag the next 32, and the cipher text the rest.
constexpr std::size_t NONCE_BYTES = 12;
constexpr std::size_t TAG_BYTES = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// OpenSSL gets the key as a bare pointer and reads 32 bytes whatever the span's length, so a
// shorter key has to be refused before the call.
void RequireKey(std::span<const uint8_t> key) {
  if (key.size() != KEY_BYTES) throw std::invalid_argument("the sealing key must be 32 bytes");
}

}  // namespace

std::vector<uint8_t> RandomBytes(std::size_t count) {
  std::vector<uint8_t> bytes(count);
  if (!FillFromSystemRandom(bytes)) {
    throw std::runtime_error("the system's random generator failed");
  }
  return bytes;
}

std::string RandomAlphanumeric(std::size_t count) {
  static constexpr std::string_view ALPHABET =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // 62 * 4 = 248: bytes from 248 up are redrawn, so every character is equally likely.
  constexpr unsigned LIMIT = 248;
  std::string text;
  text.reserve(count);
  while (text.size() < count) {
    // The 8 spare bytes cover redraws, so one pass is usually enough for a short text; if too many
    // bytes fall out, the outer loop draws again for what is still missing.
    for (uint8_t byte : RandomBytes(count - text.size() + 8)) {
      // The last byte accepted is 247, and 247 % 62 = 61 picks '9'. The size test passes over
      // spare bytes once the text is full.
      if (byte >= LIMIT || text.size() == count) continue;
      text.push_back(ALPHABET[byte % ALPHABET.size()]);
    }
  }
  return text;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    hex.push_back(DIGITS[byte >> 4]);
    hex.push_back(DIGITS[byte & 0xf]);
  }
  return hex;
}

// Takes digits of either case. An odd length or a single foreign character rejects the whole text,
// while an empty text gives an empty vector, not none.
std::optional<std::vector<uint8_t>> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167.
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::string Sha256Hex(std::string_view text) {
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return ToHex(std::span<const uint8_t>(digest, length));
}

std::string HmacSha256Hex(std::span<const uint8_t> key, std::string_view message) {
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const uint8_t*>(message.data()), message.size(), digest, &length) == nullptr) {
    throw std::runtime_error("HMAC-SHA-256 failed");
  }
  return ToHex(std::span<const uint8_t>(digest, length));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // An empty view may hold a null pointer, so it is answered before the comparison.
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Seal(std::span<const uint8_t> key, std::string_view plainText) {
  RequireKey(key);
  // The nonce must be new for each call: GCM loses both secrecy and authenticity when one repeats
  // under the same key.
  const auto nonce = RandomBytes(NONCE_BYTES);
  std::vector<uint8_t> cipherText(plainText.size() + 16);
  uint8_t tag[TAG_BYTES];
  int written = 0;
  int finalWritten = 0;
  CipherContext context(EVP_CIPHER_CTX_new());
  // The order matters: the tag exists only after EVP_EncryptFinal_ex has run.
  if (!context ||
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), cipherText.data(), &written,
                        reinterpret_cast<const uint8_t*>(plainText.data()),
                        static_cast<int>(plainText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), cipherText.data() + written, &finalWritten) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag) != 1) {
    throw std::runtime_error("AES-GCM sealing failed");
  }
  cipherText.resize(static_cast<std::size_t>(written + finalWritten));
  return ToHex(nonce) + ToHex(std::span<const uint8_t>(tag, TAG_BYTES)) + ToHex(cipherText);
}

std::optional<std::string> Open(std::span<const uint8_t> key, std::string_view sealed) {
  RequireKey(key);
  const auto bytes = FromHex(sealed);
  // The shortest text accepted is 28 bytes, 56 hex characters, which is a sealed empty string.
  if (!bytes || bytes->size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
  const uint8_t* nonce = bytes->data();
  uint8_t tag[TAG_BYTES];
  std::copy(bytes->begin() + NONCE_BYTES, bytes->begin() + NONCE_BYTES + TAG_BYTES, tag);
  const uint8_t* cipherText = bytes->data() + NONCE_BYTES + TAG_BYTES;
  const int cipherLength = static_cast<int>(bytes->size() - NONCE_BYTES - TAG_BYTES);
  std::string plainText(static_cast<std::size_t>(cipherLength) + 16, '\0');
  int written = 0;
  int finalWritten = 0;
  CipherContext context(EVP_CIPHER_CTX_new());
  // The tag has to be set before EVP_DecryptFinal_ex, which checks it. EVP_DecryptUpdate has by
  // then written unverified text, so plainText must not leave this function unless the final step
  // succeeds.
  if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(context.get(), reinterpret_cast<uint8_t*>(plainText.data()), &written, cipherText,
                        cipherLength) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag) != 1 ||
      EVP_DecryptFinal_ex(context.get(), reinterpret_cast<uint8_t*>(plainText.data()) + written,
                          &finalWritten) != 1) {
    return std::nullopt;
  }
  plainText.resize(static_cast<std::size_t>(written + finalWritten));
  return plainText;
}

void WarmUp() {
  const std::vector<uint8_t> key(KEY_BYTES, 0);
  Sha256Hex({});
  HmacSha256Hex(key, {});
  // Open is given a real sealed text so that it runs through decryption instead of returning early
  // on a short input.
  Open(key, Seal(key, {}));
}

}  // namespace platform::cloud::crypto
