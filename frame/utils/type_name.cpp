/*
 * Demangles a type's run-time name through the C++ ABI, then copies it character by character,
 * cutting a qualifier back out of the output when the :: after it is reached.
 */
#include "frame/utils/type_name.h"

#include <cstdlib>
#include <string_view>

#include <cxxabi.h>

namespace hollin {
namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Drops every namespace qualifier, including those inside template arguments.
std::string StripQualifiers(std::string_view name) {
  constexpr std::string_view ANONYMOUS = "(anonymous namespace)";
  std::string out;
  out.reserve(name.size());
  // "a::B<c::D>" becomes "B<D>": the cut for c stops at the <, which is no identifier character.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      // Parentheses and the space are not identifier characters either, so this qualifier is
      // removed as a whole.
      if (std::string_view(out).ends_with(ANONYMOUS)) {
        out.resize(out.size() - ANONYMOUS.size());
      } else {
        while (!out.empty() && IsIdentifierChar(out.back())) out.pop_back();
      }
      ++i;
      continue;
    }
    out.push_back(name[i]);
  }
  return out;
}

}  // namespace

std::string PlainTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled != nullptr ? demangled : type.name();
  // The demangled buffer comes from malloc and belongs to the caller; full already holds a copy,
  // and freeing null does nothing.
  std::free(demangled);
  return StripQualifiers(full);
}

}  // namespace hollin
