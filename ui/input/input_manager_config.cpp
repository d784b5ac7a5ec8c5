/*
 * Checks the values against their allowed ranges and replaces each bad one in place, logging the
 * change. Float limits live in a table walked by one loop; the two integer limits are checked
 * separately after it. A replacement comes from the fallback if that value passes the same check,
 * otherwise from the defaults.
 */
#include "ui/input/input_manager_config.h"

#include <cmath>
#include <string_view>

#include "frame/log/log.h"

namespace hollin {

namespace {

struct FloatRule {
  std::string_view name;
  // A pointer to member, so one rule can read the same field from this config, the fallback and a
  // default one.
  float InputManagerConfig::*field;
  float min;
  float max;
};

// Leaves the upper end open, so positive infinity passes; it also selects the shorter log text.
constexpr float NO_LIMIT = INFINITY;

constexpr FloatRule FLOAT_RULES[] = {
    {"tapThreshold", &InputManagerConfig::tapThreshold, 0, NO_LIMIT},
    {"swipeThreshold", &InputManagerConfig::swipeThreshold, 0, NO_LIMIT},
    {"noPanningDelayAfterMultitouch", &InputManagerConfig::noPanningDelayAfterMultitouch, 0, NO_LIMIT},
    {"panningToImpulseRecordsMaxAge", &InputManagerConfig::panningToImpulseRecordsMaxAge, 0, NO_LIMIT},
    {"panningToImpulseRecordsDecay", &InputManagerConfig::panningToImpulseRecordsDecay, 0, 1},
    {"panningThreshold", &InputManagerConfig::panningThreshold, 0, NO_LIMIT},
    {"panEndImpulseThreshold", &InputManagerConfig::panEndImpulseThreshold, 0, NO_LIMIT},
    {"recordThreshold", &InputManagerConfig::recordThreshold, 0, NO_LIMIT},
};

void LogRestored(std::string_view field, std::string_view bad, std::string_view rule, std::string_view kept) {
  Log::Error("InputManagerConfig.{0} = {1} is not valid ({2}); {3} is used instead.", field, bad, rule, kept);
}

}  // namespace

void InputManagerConfig::RestoreInvalid(const InputManagerConfig& fallback) {
  for (const FloatRule& rule : FLOAT_RULES) {
    float& value = this->*rule.field;
    // Written so that NaN fails too.
    if (value >= rule.min && value <= rule.max) continue;
    // For example, a decay of 1.5 with a fallback of 0.4 becomes 0.4; with a fallback of -1 it
    // becomes the default 0.5.
    const float kept = fallback.*rule.field >= rule.min && fallback.*rule.field <= rule.max
                           ? fallback.*rule.field
                           : InputManagerConfig().*rule.field;
    // Logged before the assignment, while `value` still holds the rejected number.
    LogRestored(rule.name, platform::Format("{0}", value),
                rule.max == NO_LIMIT ? platform::Format("needs >= {0}", rule.min)
                                     : platform::Format("needs {0} to {1}", rule.min, rule.max),
                platform::Format("{0}", kept));
    value = kept;
  }
  // The rule table only takes float fields, so the integers have their own checks.
  if (referenceDpi < 1) {
    const int kept = fallback.referenceDpi >= 1 ? fallback.referenceDpi : InputManagerConfig().referenceDpi;
    LogRestored("referenceDpi", platform::Format("{0}", referenceDpi), "needs >= 1",
                platform::Format("{0}", kept));
    referenceDpi = kept;
  }
  // The pan's history is a ring of this many entries: none would leave it nowhere to write.
  if (panningRecordHistory < 1) {
    const int kept =
        fallback.panningRecordHistory >= 1 ? fallback.panningRecordHistory : DEFAULT_PANNING_RECORD_HISTORY;
    LogRestored("panningRecordHistory", platform::Format("{0}", panningRecordHistory), "needs >= 1",
                platform::Format("{0}", kept));
    panningRecordHistory = kept;
  }
}

}  // namespace hollin
