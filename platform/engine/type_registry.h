#pragma once
// Type names as the game's texts and wire forms print them. A type is registered once with its full
// name (namespace, ".", class name) and its assembly; it can then be found by any of three forms:
//   full name                "Hollin.Matchers.CurrencyMatcher"
//   assembly-qualified name  "Hollin.Matchers.CurrencyMatcher, Assembly-CSharp, Version=0.0.0.0,
//                             Culture=neutral, PublicKeyToken=null" (one line)
//   short name               "CurrencyMatcher" (only while no other registered type shares it)
// Objects of a registered type are created through the PolyRegistry of their base class.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace platform {

struct TypeInfo {
  std::type_index type;
  std::string fullName;
  std::string assembly;
  std::string shortName;
  std::string assemblyQualifiedName;
};

class TypeRegistry {
 public:
  // Registering the same type again with the same names does nothing; other names, or names
  // already taken by another type, throw std::logic_error.
  template <class T>
  static void Register(std::string fullName, std::string assembly) {
    Add(typeid(T), std::move(fullName), std::move(assembly));
  }

  // These throw std::logic_error for a type that was never registered.
  template <class T>
  static const std::string& FullName() {
    return Require(typeid(T)).fullName;
  }
  template <class T>
  static const std::string& AssemblyQualifiedName() {
    return Require(typeid(T)).assemblyQualifiedName;
  }
  template <class T>
  static const std::string& ShortName() {
    return Require(typeid(T)).shortName;
  }

  // Any of the three forms; null when unknown (or a short name two types share).
  static const TypeInfo* Find(std::string_view anyForm);
  static const TypeInfo* Find(std::type_index type);

 private:
  static void Add(std::type_index type, std::string fullName, std::string assembly);
  static const TypeInfo& Require(std::type_index type);
};

}  // namespace platform
