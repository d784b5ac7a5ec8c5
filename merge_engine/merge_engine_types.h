#pragma once
// The closed registries of the merge engine: every item component kind and custom property kind by
// name (for saves, content and dynamic items), and the engine's config asset classes. Only these
// kinds can be created from data; other subsystems add their own kinds the same way.
//
// Names: components and properties are written by class name ("GeneratorComponent"); the type
// registry also knows them as "Hollin.MergeEngine.<class>" in the assembly "Hollin.MergeEngine",
// which dynamic item records use.

namespace hollin {

// Idempotent. The serialisation code calls it itself; the boot calls it before the config collection
// loads.
void RegisterMergeEngineTypes();

}  // namespace hollin
