#pragma once
// The composition root of the game: which folders' rows make up the boot table, in subsystem order,
// and which folders register config and record types. A new subsystem adds one line to each list in
// game_boot.cpp; nothing below app/ names the folders above it.

namespace hollin {
class BootTable;
}

namespace hollin::app {

// Every folder's boot rows.
void AddGameBootEntries(BootTable& table);

// Every folder's config and record types, by name; idempotent. Must run before the configs collection
// first loads.
void RegisterGameTypes();

// Both for this process: the boot runs the game's table, the configs know the game's types.
void InstallGame();

// Back to the frame alone (tests).
void UninstallGame();

}  // namespace hollin::app
