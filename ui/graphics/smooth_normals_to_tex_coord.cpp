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

struct PositionHash {
  std::size_t operator()(const PositionKey& key) const {
    auto bits = [](float value) {
      std::uint32_t out;
      std::memcpy(&out, &value, sizeof out);
      return static_cast<std::size_t>(out);
    };
    std::size_t h = bits(key.x);
    h = h * 0x9E3779B97F4A7C15ull ^ bits(key.y);
    h = h * 0x9E3779B97F4A7C15ull ^ bits(key.z);
    return h;
  }
};

std::vector<platform::Vector3> SmoothedNormals(const std::vector<platform::Vector3>& vertices,
                                               const std::vector<platform::Vector3>& normals) {
  std::unordered_map<PositionKey, int, PositionHash> groupOf;
  groupOf.reserve(vertices.size());
  std::vector<int> group(vertices.size(), -1);
  std::vector<platform::Vector3> sums;
  std::vector<int> sizes;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const platform::Vector3 v = vertices[i];
    // A NaN position equals no other, so it is a group of its own.
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) continue;
    const PositionKey key{v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    auto [found, added] = groupOf.try_emplace(key, static_cast<int>(sums.size()));
    if (added) {
      sums.push_back({});
      sizes.push_back(0);
    }
    group[i] = found->second;
    sums[static_cast<std::size_t>(found->second)] += normals[i];
    ++sizes[static_cast<std::size_t>(found->second)];
  }
  for (auto& sum : sums) sum = sum.normalized();
  std::vector<platform::Vector3> out = normals;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const int g = group[i];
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
