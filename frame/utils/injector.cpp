#include "frame/utils/injector.h"

namespace hollin {

// InjectFrom runs first so that Initialize can use the injected instances; objects without
// IInitializable skip it.
void Injector::Inject(IInjectable& target, bool initialise) const {
  target.InjectFrom(*this);
  if (!initialise) return;
  if (auto* initializable = dynamic_cast<IInitializable*>(&target)) initializable->Initialize();
}

}  // namespace hollin
