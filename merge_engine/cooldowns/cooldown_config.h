#pragma once
// A cooldown definition: integer triples "a:b:c". The last triple is the activation config, every
// other triple a charges config; see ActionCooldown for what they mean.
//
// Text form (ToString, and what item configs hold): the charges triples joined by ";", a ";" when there
// is at least one, then the activation triple in brackets, e.g. "60:1:5;[3:3600:0]". Reading is
// lenient: every colon-separated integer triple anywhere in the text counts, in order. A text without
// any triple means no cooldown: the activation config is then all zero.

#include <string>
#include <vector>

namespace hollin {

struct ActivationCooldownConfig {
  // Uses per activation cycle; below 1 the uses are not limited.
  int activationCounter = 0;
  // Seconds the cooldown lasts once a cycle's uses are spent.
  int activationCooldown = 0;
  // Stored charges a new generator starts with.
  int initialCharges = 0;

  friend bool operator==(const ActivationCooldownConfig&, const ActivationCooldownConfig&) = default;
};

struct ChargesConfig {
  // Seconds per charging period.
  int chargingTimer = 0;
  // Charges added per period.
  int numCharges = 0;
  // Charging through this config stops at this many stored charges.
  int chargesCap = 0;

  friend bool operator==(const ChargesConfig&, const ChargesConfig&) = default;
};

class CooldownConfig {
 public:
  CooldownConfig() = default;
  explicit CooldownConfig(const std::string& definition);

  const ActivationCooldownConfig& ActivationConfig() const { return activation_; }
  // Sorted by charging timer (stable).
  const std::vector<ChargesConfig>& Charges() const { return charges_; }
  void SetActivationCooldownConfig(const ActivationCooldownConfig& activation) { activation_ = activation; }

  std::string ToString() const;

 private:
  ActivationCooldownConfig activation_;
  std::vector<ChargesConfig> charges_;
};

}  // namespace hollin
