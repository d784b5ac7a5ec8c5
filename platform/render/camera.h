#pragma once
// A camera: how the world maps onto the screen. It looks along its transform's forward (+z); screen
// points are pixels with the origin bottom-left, and z in screen points is the distance in front of the
// camera along its forward axis.

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"

namespace platform::render {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public SceneComponent {
 public:
  Camera();
  ~Camera() override;

  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int cullingMask = -1;
  // Cameras draw in increasing depth.
  float depth = 0;

  // Not owned. Render() draws into it; the screen when null.
  RenderTexture* targetTexture = nullptr;
  // Draws the camera's view now, into targetTexture (or the screen).
  void Render();

  // The target texture's size, else the screen (Screen::width × Screen::height).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point at screen (x, y) and distance z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the screen point (z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;

  // The first enabled camera tagged "MainCamera", in enabling order; null without one.
  static Camera* main();
  // Enabled cameras in drawing order (depth, then enabling order).
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

inline constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

}  // namespace platform::render
