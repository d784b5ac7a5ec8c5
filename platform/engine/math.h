#pragma once
// Every maths type of the engine in one include.

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/rect_int.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector2_int.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector3_int.h"
#include "platform/engine/math/vector4.h"
