#pragma once
// The story missions' types: the graph node, the step kinds, the objective and the mission factory's
// maker. Called from the missions folder's registration.

namespace hollin {

void RegisterStoryTypes();

}  // namespace hollin
