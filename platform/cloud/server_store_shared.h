#pragma once
// What every server store does the same way, whichever database holds the rows: the sizes of ids and
// secrets, the provider tokens' format and signature, and reading the remote values seed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/cloud/provider.h"

namespace platform::cloud::server_store {

constexpr std::size_t UID_LENGTH = 28;
constexpr std::size_t SESSION_TOKEN_LENGTH = 48;
constexpr std::size_t SIGNING_KEY_BYTES = 32;
constexpr std::string_view SIGNING_KEY_NAME = "provider_tokens";

// "<provider>.<expiry>.<subject in hex>.<signature>".
std::string SignProviderToken(std::span<const uint8_t> key, Provider provider, std::string_view subject,
                              int64_t expiresUnixSeconds);
// The subject of a token that is genuine, for this provider and not expired.
std::optional<std::string> ReadProviderToken(std::span<const uint8_t> key, Provider provider,
                                             std::string_view token, int64_t nowUnixSeconds);

// The seed's remote values as texts; none (after a logged error naming the file and field) when it
// is not a JSON object of texts, numbers and flags, or an empty map when there is no such file.
std::optional<std::map<std::string, std::string>> ReadRemoteValuesSeed(const std::filesystem::path& seedFile);
// The same without logging: the error is left in `problem`, for a worker thread that reports it later.
std::optional<std::map<std::string, std::string>> ReadRemoteValuesSeed(const std::filesystem::path& seedFile,
                                                                       std::string& problem);

}  // namespace platform::cloud::server_store
