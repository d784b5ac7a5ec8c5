/*
 * Keeps the shared provider in a function-local static, which exists from its first use. Set and
 * Reset give up the slot's ownership, so a reference from Get must not be kept across them unless
 * something else owns the provider.
 */
#include "frame/time/time_provider_static.h"

#include <stdexcept>
#include <utility>

namespace hollin {

namespace {

std::shared_ptr<ITimeProvider>& Slot() {
  static std::shared_ptr<ITimeProvider> provider;
  return provider;
}

}  // namespace

ITimeProvider& TimeProviderStatic::Get() {
  if (!Slot()) throw std::logic_error("No time provider is set.");
  return *Slot();
}

ITimeProvider* TimeProviderStatic::TryGet() {
  return Slot().get();
}

void TimeProviderStatic::Set(std::shared_ptr<ITimeProvider> provider) {
  Slot() = std::move(provider);
}

void TimeProviderStatic::Reset() {
  Slot().reset();
}

}  // namespace hollin
