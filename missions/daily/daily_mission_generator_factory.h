#pragma once
// The mission service's daily mission generator over the running game: the generator config, the first
// citizen registry and the descriptions of the configs collection, every item config outside the
// blocked families, the usable items of the main boards read at each use, and the main board's engine.

#include <memory>

namespace hollin {

class IMissionGenerator;
class IMissionRandomFactory;

// Null (logged) when the configs hold no daily mission generator config. Without a random factory the
// game's clock-seeded one is used.
std::unique_ptr<IMissionGenerator> CreateDailyMissionGenerator(
    std::shared_ptr<IMissionRandomFactory> random = nullptr);

}  // namespace hollin
