/*
 * Finds vertices that share a position, combines their normals and writes the result into the mesh
 * itself, so everything drawing that shared mesh sees it. OnEnable hands each mesh to
 * LoadSmoothNormals, which validates it, records it in a process-wide registry and then calls
 * SmoothedNormals, which relies on GroupByPosition to number the positions. Because the registry
 * knows a mesh only by its id, the first successful call decides the channel, and a later call
 * asking for the other one does nothing.
 */
#include "ui/graphics/smooth_normals_to_tex_coord.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace hollin {
namespace {

// Meshes processed this run, with their life tokens so that destroyed ones drop out.
std::unordered_map<int, std::weak_ptr<platform::ObjectLife>>& Registered() {
  static std::unordered_map<int, std::weak_ptr<platform::ObjectLife>> registered;
  return registered;
}

// Ids are never reused, so a destroyed mesh's entry is only memory: swept when the set has doubled.
void DropDestroyed() {
  // Raising the threshold keeps sweeps rare: if the first sweep at 64 entries leaves 24, the next
  // waits for 24 * 2 + 64 = 112.
  static std::size_t sweepAt = 64;
  auto& registered = Registered();
  if (registered.size() < sweepAt) return;
  std::erase_if(registered, [](const auto& entry) {
    auto life = entry.second.lock();
    return !life || !life->alive;
  });
  sweepAt = registered.size() * 2 + 64;
}

// Exact position equality; -0 and +0 are the same position.
struct PositionKey {
  float x, y, z;
  bool operator==(const PositionKey&) const = default;
};

std::uint64_t Mix(const PositionKey& key) {
  auto bits = [](float value) {
    std::uint32_t out;
    std::memcpy(&out, &value, sizeof out);
    return static_cast<std::uint64_t>(out);
  };
  std::uint64_t h = bits(key.x) * 0x9E3779B97F4A7C15ull;
  h = (h ^ bits(key.y)) * 0xC2B2AE3D27D4EB4Full;
  h = (h ^ bits(key.z)) * 0x165667B19E3779F9ull;
  // The caller's mask keeps only the low bits. Round coordinates such as 1.0 (bits 0x3F800000)
  // have zeros there, and multiplying leaves them zero, so the high bits are folded down;
  // otherwise many such positions would start at the same slot.
  return h ^ (h >> 29);
}

// Vertex index -> group of vertices at the same position, in one flat open-addressed table: meshes
// have tens of thousands of vertices, and a node per position would dominate the work.
std::vector<int> GroupByPosition(const std::vector<platform::Vector3>& vertices, int& groupCount) {
  // Stays a power of two, so that masking with capacity - 1 wraps the index; 1000 vertices ask for
  // 1250 slots and get 2048. Some slot always stays empty, which is what ends the probe loop for a
  // new position.
  std::size_t capacity = 16;
  while (capacity < vertices.size() + vertices.size() / 4) capacity *= 2;  // load at most 0.8
  struct Slot {
    PositionKey key;
    int group = -1;
  };
  std::vector<Slot> table(capacity);
  std::vector<int> group(vertices.size(), -1);
  groupCount = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const platform::Vector3 v = vertices[i];
    // A NaN position equals no other, so it is a group of its own.
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) continue;
    // Adding +0 turns -0 into +0. The two compare equal but differ in their bits, so without this
    // they would hash differently and could form two groups.
    const PositionKey key{v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    std::size_t at = Mix(key) & (capacity - 1);
    while (table[at].group >= 0 && !(table[at].key == key)) at = (at + 1) & (capacity - 1);
    if (table[at].group < 0) table[at] = {key, groupCount++};
    group[i] = table[at].group;
  }
  return group;
}

std::vector<platform::Vector3> SmoothedNormals(const std::vector<platform::Vector3>& vertices,
                                               const std::vector<platform::Vector3>& normals) {
  int groupCount = 0;
  const std::vector<int> group = GroupByPosition(vertices, groupCount);
  std::vector<platform::Vector3> sums(static_cast<std::size_t>(groupCount));
  std::vector<int> sizes(static_cast<std::size_t>(groupCount), 0);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (group[i] < 0) continue;
    sums[static_cast<std::size_t>(group[i])] += normals[i];
    ++sizes[static_cast<std::size_t>(group[i])];
  }
  for (auto& sum : sums) sum = sum.normalized();
  std::vector<platform::Vector3> out = normals;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const int g = group[i];
    // A group of one keeps its original normal, not even normalised. Two normals (1,0,0) and
    // (0,1,0) at one position sum to (1,1,0), and both vertices get about (0.71,0.71,0).
    if (g >= 0 && sizes[static_cast<std::size_t>(g)] >= 2) out[i] = sums[static_cast<std::size_t>(g)];
  }
  return out;
}

void LogRefused(const platform::render::Mesh& mesh, const std::string& why) {
  platform::Debug::LogError("SmoothNormalsToTexCoord: mesh '" + mesh.name() + "' " + why + "; left as it is");
}

}  // namespace

bool SmoothNormalsToTexCoord::IsRegistered(const platform::render::Mesh& mesh) {
  return Registered().count(mesh.GetInstanceID()) != 0;
}

void SmoothNormalsToTexCoord::LoadSmoothNormals(platform::render::Mesh& mesh, OutputTypes outputType) {
  if (IsRegistered(mesh)) return;
  if (!mesh.isReadable) return LogRefused(mesh, "Mesh is not readable");
  if (mesh.normals().size() != mesh.vertices().size())
    return LogRefused(mesh, "has no normal for every vertex");
  if (outputType != OutputTypes::Tangent && outputType != OutputTypes::UV3) {
    return LogRefused(mesh, "has the unknown output type " + std::to_string(static_cast<int>(outputType)));
  }
  DropDestroyed();
  // Registered only after the checks, so a refused mesh can be tried again once it qualifies.
  Registered().emplace(mesh.GetInstanceID(), mesh.life());
  std::vector<platform::Vector3> smoothed = SmoothedNormals(mesh.vertices(), mesh.normals());
  if (outputType == OutputTypes::Tangent) {
    std::vector<platform::Vector4> tangents(smoothed.begin(), smoothed.end());  // w = 0
    mesh.SetTangents(std::move(tangents));
  } else {
    mesh.SetUVs(3, smoothed);
  }
}

void SmoothNormalsToTexCoord::OnEnable() {
  for (auto* filter : GetComponentsInChildren<platform::render::MeshFilter>()) {
    if (filter->sharedMesh) LoadSmoothNormals(*filter->sharedMesh, outputType);
  }
  for (auto* skinned : GetComponentsInChildren<platform::render::SkinnedMeshRenderer>()) {
    if (skinned->sharedMesh) LoadSmoothNormals(*skinned->sharedMesh, outputType);
  }
}

void SmoothNormalsToTexCoord::CopyStateFrom(const platform::Component& original) {
  if (const auto* source = dynamic_cast<const SmoothNormalsToTexCoord*>(&original))
    outputType = source->outputType;
}

}  // namespace hollin
