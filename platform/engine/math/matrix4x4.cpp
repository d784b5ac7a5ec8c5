/*
 * Builds, inverts and applies 4x4 transforms, handing construction, products and inversion to glm.
 * Values pass through ToGlm and FromGlm, which copy all sixteen floats, so no glm type appears in
 * the results. The point and vector transforms skip that copy and read the elements directly.
 */
#include "platform/engine/math/matrix4x4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace platform {
namespace {

// Both layouts are column-major, so the conversion is a plain copy.
glm::mat4 ToGlm(const Matrix4x4& m) {
  glm::mat4 result;
  // The copy below is only valid while both types hold the same number of bytes.
  static_assert(sizeof(result) == sizeof(m.values));
  std::memcpy(&result[0][0], m.values, sizeof(m.values));
  return result;
}

Matrix4x4 FromGlm(const glm::mat4& m) {
  Matrix4x4 result;
  std::memcpy(result.values, &m[0][0], sizeof(result.values));
  return result;
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
  return FromGlm(glm::mat4(1.0f));
}

// The rightmost factor acts first. With no rotation, scale 2 and position (5, 0, 0), the point (1,
// 0, 0) becomes 2 and then 7 on x; another order would scale the translation too.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  glm::mat4 t = glm::translate(glm::mat4(1.0f), glm::vec3(position.x, position.y, position.z));
  // This glm constructor takes w first, unlike Quaternion. Normalising keeps a non-unit rotation
  // from adding scale of its own.
  glm::mat4 r = glm::mat4_cast(glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)));
  glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(scale.x, scale.y, scale.z));
  return FromGlm(t * r * s);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // glm expects the angle in radians.
  return FromGlm(glm::perspectiveRH_NO(fov * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Vector4 Matrix4x4::GetColumn(int col) const {
  return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
  (*this)(0, col) = v.x;
  (*this)(1, col) = v.y;
  (*this)(2, col) = v.z;
  (*this)(3, col) = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  (*this)(row, 0) = v.x;
  (*this)(row, 1) = v.y;
  (*this)(row, 2) = v.z;
  (*this)(row, 3) = v.w;
}

// Tests for a determinant of exactly zero, as a scale of 0 on one axis produces; a tiny nonzero
// one is still inverted. Callers can tell failure by the zero matrix.
Matrix4x4 Matrix4x4::inverse() const {
  glm::mat4 m = ToGlm(*this);
  if (glm::determinant(m) == 0.0f) return zero();
  return FromGlm(glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const {
  return FromGlm(glm::transpose(ToGlm(*this)));
}

// With a bottom row of (0, 0, 0, 1), w is 1 and the divide changes nothing; a perspective matrix
// makes w depend on the point's depth.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& m = *this;
  float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
  float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
  float z = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
  float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  return Vector3(x, y, z) / w;
}

// Matches MultiplyPoint only when the bottom row is (0, 0, 0, 1), so don't use it with a
// perspective matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out column 3, which holds the translation. The result is not renormalised, so scale
// changes its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

// The product applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  return FromGlm(ToGlm(a) * ToGlm(b));
}

// Returns w as computed, without the divide that MultiplyPoint makes.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  glm::vec4 r = ToGlm(m) * glm::vec4(v.x, v.y, v.z, v.w);
  return {r.x, r.y, r.z, r.w};
}

}  // namespace platform
