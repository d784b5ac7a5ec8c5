#pragma once
// Holds the run's asset cache: every asset AssetFactory loaded goes with it, together, when the service
// is disposed (at reload).

#include "frame/services/abstract_service.h"

namespace hollin {

class AssetService final : public AbstractService<AssetService> {
 public:
  void Dispose() override;
};

}  // namespace hollin
