#include "platform/engine/object.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}

Object::~Object() = default;

}  // namespace platform
