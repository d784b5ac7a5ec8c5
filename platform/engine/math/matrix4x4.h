#pragma once
// A 4×4 float matrix acting on column vectors (p' = M · p), stored column by column.
// Projections follow the GL convention: camera space looks down −z, clip depth runs −1..1.

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"

namespace platform {

struct Matrix4x4 {
  // values[col * 4 + row]
  float values[16] = {0};

  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 identity();
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float& operator()(int row, int col) { return values[col * 4 + row]; }
  float operator()(int row, int col) const { return values[col * 4 + row]; }
  Vector4 GetColumn(int col) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);

  Matrix4x4 inverse() const;  // zero when singular
  Matrix4x4 transpose() const;

  // Full transform with the perspective divide by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: ignores the projective row, so faster and exact for TRS matrices.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);

}  // namespace platform
