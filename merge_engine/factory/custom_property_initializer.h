#pragma once
// Prepares the run-time side of one kind of custom property (for example the doobering helper of a
// consumable-charged generator) on every item the factory creates.

#include <typeindex>

#include "merge_engine/configs/custom_item_property.h"

namespace hollin {

class ICustomPropertyInitializer {
 public:
  virtual ~ICustomPropertyInitializer() = default;
  // The exact property class this initializer prepares.
  virtual std::type_index PropertyType() const = 0;
  // Called with a property of PropertyType.
  virtual void Init(const ICustomItemProperty& property) = 0;
};

// The usual form: PropertyType from T, Init handed the typed property.
template <class T>
class CustomPropertyInitializer : public ICustomPropertyInitializer {
 public:
  std::type_index PropertyType() const final { return typeid(T); }
  void Init(const ICustomItemProperty& property) final { Init(static_cast<const T&>(property)); }
  virtual void Init(const T& property) = 0;
};

}  // namespace hollin
