#pragma once
// One interactive hint's config. The interactive hint service builds a condition group for each hint and
// finds the hint of a group that matches through the group's handler; what a hint shows comes with that
// service.

#include "platform/engine/scriptable_object.h"

namespace hollin {

class HintConfig : public platform::ScriptableObject {};

}  // namespace hollin
