/*
 * Converts between world, view and screen coordinates and keeps the enabled cameras in one list,
 * in enabling order. Matrices and conversions are worked out on each call from the transform, the
 * fields and the pixel size, so a new target texture or screen size takes effect at once.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/transform.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace platform::render {
namespace {

std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Matrix4x4 FlipZ() {
  Matrix4x4 m = Matrix4x4::identity();
  m(2, 2) = -1;
  return m;
}

}  // namespace

Camera::Camera() = default;

// Taken out here too, so that no dangling pointer stays behind if the camera is still listed;
// removing an absent one does nothing.
Camera::~Camera() {
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::OnEnable() {
  Enabled().push_back(this);
}

void Camera::OnDisable() {
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// At least 1, as is the height, so that aspect() and the screen conversions never divide by zero.
int Camera::pixelWidth() const {
  return std::max(1, targetTexture ? targetTexture->width : Screen::width());
}
int Camera::pixelHeight() const {
  return std::max(1, targetTexture ? targetTexture->height : Screen::height());
}

void Camera::Render() {
  // The screen is drawn every frame anyway; a render on demand is for a texture.
  if (targetTexture == nullptr) return;
  // Noted even when there is no current device and nothing gets drawn.
  targetTexture->NoteRendered();
  if (RenderDevice* device = RenderDevice::Current()) device->RenderCamera(*this, *targetTexture);
}
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// View space looks down -z, as the projection expects; the transform's forward is +z.
Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale keeps the object's scale out of the view. A point 5 in front of the camera has z +5
  // here and -5 after the flip.
  Matrix4x4 unscaled = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
  return FlipZ() * unscaled;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize;
    float w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1);
  // In perspective, w is 0 for points in the plane through the camera; the tiny divisor avoids
  // dividing by zero.
  float w = clip.w == 0 ? 1e-7f : clip.w;
  float ndcX = clip.x / w;
  float ndcY = clip.y / w;
  // Maps -1..1 to pixels: ndcX 0.5 on a width of 800 gives 1.5 * 0.5 * 800 = 600.
  // ScreenToWorldPoint undoes this.
  return {(ndcX + 1) * 0.5f * static_cast<float>(pixelWidth()),
          (ndcY + 1) * 0.5f * static_cast<float>(pixelHeight()), -view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
  float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
  Vector3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, -screen.z};
  } else {
    // The point on the ray through the pixel whose distance along the forward axis is z.
    float halfHeight = std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    // With a 60 degree view and z 10, the top edge (ndcY 1) lies tan(30) * 10, about 5.77, above
    // the axis.
    view = {ndcX * halfHeight * aspect() * screen.z, ndcY * halfHeight * screen.z, -screen.z};
  }
  return worldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform().TransformDirection(Vector3::forward()));
  // One unit deeper through the same pixel, so the difference gives the direction; orthographic
  // rays all run along forward instead.
  Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
  return Ray(nearPoint, farPoint - nearPoint);
}

Camera* Camera::main() {
  for (Camera* camera : Enabled()) {
    if (camera->gameObject().tag == MAIN_CAMERA_TAG) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  // Sorted as a copy, because main() needs the list in enabling order. Depths 1, 0, 0 come out as
  // second, third, first.
  std::vector<Camera*> cameras = Enabled();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace platform::render
