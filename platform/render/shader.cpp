/*
 * Turns property names into small integer ids and keeps the global values and the enabled keywords
 * in function-local statics built on first use. The header's accessors by name go through
 * PropertyToID and then the shared block, so even reading an unseen name assigns it an id.
 */
#include "platform/render/shader.h"

#include <deque>
#include <map>
#include <set>

namespace platform::render {
namespace {

struct Ids {
  std::map<std::string, int, std::less<>> byName;
  // A deque keeps references to its elements valid while it grows at the end, so a name returned
  // by PropertyName survives later registrations; a vector could move it.
  std::deque<std::string> names{std::string()};  // index = id; 0 is no property
};

Ids& TheIds() {
  static Ids ids;
  return ids;
}

std::set<std::string, std::less<>>& Keywords() {
  static std::set<std::string, std::less<>> keywords;
  return keywords;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  Ids& ids = TheIds();
  if (auto found = ids.byName.find(name); found != ids.byName.end()) return found->second;
  // Taken before the append: with only the empty slot present the size is 1, so the first name
  // gets id 1.
  const int id = static_cast<int>(ids.names.size());
  ids.names.emplace_back(name);
  ids.byName.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  const Ids& ids = TheIds();
  if (id <= 0 || id >= static_cast<int>(ids.names.size())) return ids.names.front();
  return ids.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalValues(const MaterialPropertyBlock& values) {
  MaterialPropertyBlock& globals = MutableGlobals();
  for (const auto& [id, value] : values.values()) globals.Set(id, value);
}

void Shader::EnableKeyword(std::string_view keyword) {
  Keywords().emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
  if (auto found = Keywords().find(keyword); found != Keywords().end()) Keywords().erase(found);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
  return Keywords().find(keyword) != Keywords().end();
}

void Shader::ResetGlobals() {
  MutableGlobals().Clear();
  Keywords().clear();
}

MaterialPropertyBlock& Shader::MutableGlobals() {
  static MaterialPropertyBlock globals;
  return globals;
}

}  // namespace platform::render
