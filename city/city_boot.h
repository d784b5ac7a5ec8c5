#pragma once
// The boot rows of the city world: its services, commands and scenes, each naming the rows it must come
// after. The app's composition calls it once per table; a row still a slot is a place kept for a part
// not built yet, which replaces it here when it lands.

namespace hollin {

class BootTable;

void AddCityBootEntries(BootTable& table);

}  // namespace hollin
