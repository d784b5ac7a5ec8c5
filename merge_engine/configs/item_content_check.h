#pragma once
// The item content, checked once at start before a board is built from it: every item config the
// registry lists has its required fields, its sequence texts parse, every template id it names is
// listed, and no chain of cross-family merges leads back to where it began. Each problem names the
// file, the asset and the field, in the form of the configs collection's loading errors:
//   MergeItemConfig 'wood_3' in .../wood_3.json: field 'tier': missing
// Any problem is fatal: a board cannot be played on such content.

#include <string>
#include <vector>

namespace platform {
class ConfigsCollection;
}

namespace hollin {

class MergeItemsRegistry;

class ItemContentCheck {
 public:
  // The fields an item config's file must hold: in-code defaults would hide their absence.
  static constexpr const char* REQUIRED_FIELDS[] = {"id", "family", "tier", "itemSprite"};

  // The problems of the registry's items, in registry order; the files are those the collection read.
  static std::vector<std::string> Check(const MergeItemsRegistry& registry,
                                        const platform::ConfigsCollection& collection);
};

}  // namespace hollin
