#pragma once
// The board's custom item property kinds and config asset classes, registered by name like the merge
// engine's (whose kinds this registers first). The type registry knows the properties as
// "Hollin.MergeBoard.<class>" in the assembly "Hollin.MergeBoard", which dynamic item records use.

namespace hollin {

// Idempotent. The config service calls it before the config collection loads.
void RegisterMergeBoardTypes();

}  // namespace hollin
