#include "conditions/conditions_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddConditionsBootEntries(BootTable& table) {
  table.AddSlot("ConditionDemoService").After("GameObjectService");
}

}  // namespace hollin
