#include "platform/cloud/server_store_shared.h"

#include <fstream>
#include <sstream>

#include "platform/cloud/token_crypto.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/text/parse.h"

namespace platform::cloud::server_store {
namespace {

// "<provider>.<expiry>.<subject in hex>": what the signature covers.
std::string TokenBody(Provider provider, std::string_view subject, int64_t expiresUnixSeconds) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(subject.data());
  return std::string(EnumName(provider)) + "." + std::to_string(expiresUnixSeconds) + "." +
         crypto::ToHex(std::span<const uint8_t>(bytes, subject.size()));
}

}  // namespace

std::string SignProviderToken(std::span<const uint8_t> key, Provider provider, std::string_view subject,
                              int64_t expiresUnixSeconds) {
  const std::string body = TokenBody(provider, subject, expiresUnixSeconds);
  return body + "." + crypto::HmacSha256Hex(key, body);
}

std::optional<std::string> ReadProviderToken(std::span<const uint8_t> key, Provider provider,
                                             std::string_view token, int64_t nowUnixSeconds) {
  const std::size_t signatureAt = token.rfind('.');
  if (signatureAt == std::string_view::npos) return std::nullopt;
  const std::string_view body = token.substr(0, signatureAt);
  if (!crypto::ConstantTimeEquals(token.substr(signatureAt + 1), crypto::HmacSha256Hex(key, body))) {
    return std::nullopt;
  }
  // The signature holds: the body is ours, "<provider>.<expiry>.<subject hex>".
  const std::size_t first = body.find('.');
  const std::size_t second = body.find('.', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  if (body.substr(0, first) != EnumName(provider)) return std::nullopt;
  const auto expires = TryParseInt64(body.substr(first + 1, second - first - 1));
  if (!expires || *expires < nowUnixSeconds) return std::nullopt;
  const auto subject = crypto::FromHex(body.substr(second + 1));
  if (!subject || subject->empty()) return std::nullopt;
  return std::string(subject->begin(), subject->end());
}

std::optional<std::map<std::string, std::string>> ReadRemoteValuesSeed(const std::filesystem::path& seedFile,
                                                                       std::string& problem) {
  std::map<std::string, std::string> pairs;
  if (seedFile.empty()) return pairs;
  std::ifstream file(seedFile, std::ios::binary);
  if (!file) return pairs;
  std::stringstream text;
  text << file.rdbuf();
  const auto values = json::detail::ParseTextOrDiscarded(text.str());
  if (values.is_discarded() || !values.is_object()) {
    problem = "The remote values seed " + seedFile.string() +
              " is not a JSON object; the cloud database starts without remote values.";
    return std::nullopt;
  }
  // Remote values are plain texts (numbers and flags are kept as their JSON text); one field of
  // another kind makes the whole seed suspect, so none of it is used.
  for (const auto& [key, value] : values.items()) {
    if (!value.is_primitive() || value.is_null()) {
      problem = "The remote values seed " + seedFile.string() + " gives the field \"" + key +
                "\" a value that is not a text, number or flag; the cloud database starts without "
                "remote values.";
      return std::nullopt;
    }
    pairs.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return pairs;
}

std::optional<std::map<std::string, std::string>> ReadRemoteValuesSeed(
    const std::filesystem::path& seedFile) {
  std::string problem;
  auto pairs = ReadRemoteValuesSeed(seedFile, problem);
  if (!problem.empty()) Debug::LogError(problem);
  return pairs;
}

}  // namespace platform::cloud::server_store
