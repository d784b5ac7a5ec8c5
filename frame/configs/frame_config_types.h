#pragma once
// The frame's own config classes (the value assets, InterfaceConfig, GameInitialValuesSetup,
// ApplicationQuitConfig), made known to the configs collection so that its entries can name them. The
// config service registers them when it is made.

namespace hollin {

// Registers the frame's config classes with the configs collection under their class names. Call
// before the collection first loads; calling again does nothing.
class FrameConfigTypes {
 public:
  static void Register();
};

}  // namespace hollin
