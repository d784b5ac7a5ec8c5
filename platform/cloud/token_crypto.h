#pragma once
// The few cryptographic steps the local backend takes, on OpenSSL: random secrets, hashes that let
// the server keep a token without keeping the token itself, signatures on the identity provider's
// tokens, and authenticated encryption for what the device must keep of a sign-in.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cloud::crypto {

// Bytes from the system's cryptographic generator; throws std::runtime_error when it fails.
std::vector<uint8_t> RandomBytes(std::size_t count);
// `count` characters of [A-Za-z0-9], drawn without bias.
std::string RandomAlphanumeric(std::size_t count);

std::string ToHex(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> FromHex(std::string_view hex);

std::string Sha256Hex(std::string_view text);
std::string HmacSha256Hex(std::span<const uint8_t> key, std::string_view message);
// Compares without an early exit, so that the time taken tells nothing about a secret.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// AES-256-GCM under a 32-byte key: hex of nonce, tag and cipher text. Open gives none for a wrong
// key or a text that was changed.
std::string Seal(std::span<const uint8_t> key, std::string_view plainText);
std::optional<std::string> Open(std::span<const uint8_t> key, std::string_view sealed);

// Takes each step above once on throwaway values. OpenSSL reads its configuration, loads its error
// texts and fetches each algorithm from its provider at the first use, about a millisecond in all: a
// worker that does it at start keeps it off the first sign-in on the main thread. Thread-safe.
void WarmUp();

}  // namespace platform::cloud::crypto
