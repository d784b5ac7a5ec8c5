/*
 * Converts between the text form of a cooldown and its typed configs. The constructor scans the
 * text once, collects the triples, and splits them into the activation config and the sorted
 * charges configs. ToString writes them back in that sorted order, so the text can differ from the
 * one that was read.
 */
#include "merge_engine/cooldowns/cooldown_config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace hollin {

namespace {

// An optionally signed int at `pos`; advances past it.
std::optional<int> ReadInt(const std::string& text, std::size_t& pos) {
  int value = 0;
  const char* begin = text.data() + pos;
  auto [next, error] = std::from_chars(begin, text.data() + text.size(), value);
  // A number that does not fit an int also fails here, and `pos` stays where it was.
  if (error != std::errc() || next == begin) return std::nullopt;
  pos += static_cast<std::size_t>(next - begin);
  return value;
}

std::optional<std::array<int, 3>> ReadTriple(const std::string& text, std::size_t& pos) {
  // Works on a copy of the position, so a failed attempt leaves `pos` for the caller to advance.
  std::size_t at = pos;
  std::array<int, 3> triple{};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != ':') return std::nullopt;
      ++at;
    }
    std::optional<int> value = ReadInt(text, at);
    if (!value) return std::nullopt;
    triple[static_cast<std::size_t>(i)] = *value;
  }
  pos = at;
  return triple;
}

std::string TripleText(int a, int b, int c) {
  return std::to_string(a) + ":" + std::to_string(b) + ":" + std::to_string(c);
}

}  // namespace

CooldownConfig::CooldownConfig(const std::string& definition) {
  std::vector<std::array<int, 3>> triples;
  std::size_t pos = 0;
  while (pos < definition.size()) {
    if (auto triple = ReadTriple(definition, pos)) {
      triples.push_back(*triple);
    } else {
      // Steps over one character and tries again. In "60:1:5;[3:3600:0]" this skips ";", "[" and
      // "]" around the two triples.
      ++pos;
    }
  }
  if (triples.empty()) return;
  const auto& last = triples.back();
  activation_ = ActivationCooldownConfig{last[0], last[1], last[2]};
  for (std::size_t i = 0; i + 1 < triples.size(); ++i) {
    charges_.push_back(ChargesConfig{triples[i][0], triples[i][1], triples[i][2]});
  }
  // ActionCooldown takes the first config that fits, so this order decides priority; equal timers
  // keep their written order.
  std::stable_sort(charges_.begin(), charges_.end(), [](const ChargesConfig& a, const ChargesConfig& b) {
    return a.chargingTimer < b.chargingTimer;
  });
}

std::string CooldownConfig::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < charges_.size(); ++i) {
    if (i > 0) text += ";";
    text += TripleText(charges_[i].chargingTimer, charges_[i].numCharges, charges_[i].chargesCap);
  }
  if (!charges_.empty()) text += ";";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + a temporary string.
  text += "[";
  text +=
      TripleText(activation_.activationCounter, activation_.activationCooldown, activation_.initialCharges);
  text += "]";
  return text;
}

}  // namespace hollin
