/*
 * Pairs the two parallel lists by index and compares them with the live balances on each call, so
 * nothing here needs refreshing after a balance changes.
 */
#include "missions/objectives/currency_mission_objective.h"

#include <algorithm>

#include "economy/currency/currency_service.h"

namespace hollin {

namespace {

int Balance(const std::string& currencyId) {
  const CurrencyService* service = CurrencyService::TryGet();
  return service ? service->GetBalance(currencyId) : 0;
}

}  // namespace

std::vector<std::pair<std::string, int>> CurrencyMissionObjective::GetObjectives() const {
  std::vector<std::pair<std::string, int>> pairs;
  // The shorter list decides: three currencies with two amounts give two pairs.
  const std::size_t count = std::min(objectives.size(), amounts.size());
  for (std::size_t i = 0; i < count; ++i) pairs.emplace_back(objectives[i], amounts[i]);
  return pairs;
}

// An empty list is fulfilled at once.
bool CurrencyMissionObjective::IsFulfilled(const IMissionsDataProvider&, void*) const {
  for (const auto& [currencyId, amount] : GetObjectives()) {
    if (Balance(currencyId) < amount) return false;
  }
  return true;
}

MissionProgress CurrencyMissionObjective::GetProgress(const IMissionsDataProvider&, void*) const {
  double done = 0;
  double total = 0;
  for (const auto& [currencyId, amount] : GetObjectives()) {
    total += amount;
    // The inner max keeps the upper bound from falling below 0, which clamp requires. With an
    // amount of 50, a balance of 80 counts 50 and a balance of -5 counts 0.
    done += std::clamp(amount, 0, std::max(Balance(currencyId), 0));
  }
  return {done, total};
}

void CurrencyMissionObjective::CurrencyListChanged() {
  amounts.resize(objectives.size(), 1);
}

bool CurrencyMissionObjective::ValidateAmounts(const std::vector<int>& values) {
  return std::all_of(values.begin(), values.end(), [](int value) { return value > 0; });
}

}  // namespace hollin
