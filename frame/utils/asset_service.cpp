/*
 * Disposing releases the scoped and global assets, then runs IService::Dispose.
 */
#include "frame/utils/asset_service.h"

#include "frame/utils/asset_factory.h"

namespace hollin {

void AssetService::Dispose() {
  AssetFactory::ReleaseGlobal();
  IService::Dispose();
}

}  // namespace hollin
