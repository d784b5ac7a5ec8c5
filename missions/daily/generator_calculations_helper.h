#pragma once
// Energy prices of items. A tap yields one item; an item of tier t is worth 2^t tier-0 items, so with a
// family weight w (the family's average worth per tap) one item of tier t costs 2^t / w energy. All of it
// in single precision, 2^t exact for negative tiers too; tiers round half to even.

namespace hollin {

class GeneratorCalculationsHelper {
 public:
  // max(0, 2^tier / w * amount).
  static float GetEnergyFor(int tier, int amount, float weight);
  // max(1, floor(energy / (2^tier / w))).
  static int GetAmountFor(int tier, float energy, float weight);
  // max(0, the integer nearest log2(energy * w / amount)); 0 for a value that is not positive and finite.
  static int GetTierFor(int amount, float energy, float weight);
};

}  // namespace hollin
