#pragma once

namespace hollin {

// Registers the frame's config classes with the configs collection under their class names. Call
// before the collection first loads; calling again does nothing.
class FrameConfigTypes {
 public:
  static void Register();
};

}  // namespace hollin
