#pragma once
// Replacing a file so that a crash leaves either the old bytes or the new ones, never a mix: write a
// temporary file, flush it, rename it over the target, then flush the folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Empty on success, else what failed; on failure the target is untouched and the temporary removed.
// The temporary defaults to the target's path + ".tmp".
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                const std::filesystem::path& temporary = {});

// Flushes a folder so that renames inside it survive a power cut; false when it cannot be opened.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace platform
