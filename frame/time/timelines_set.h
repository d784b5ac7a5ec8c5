#pragma once
// Several timelines read together: where any of them is active, or where all of them are.

#include <vector>

#include "frame/time/timeline.h"

namespace hollin {

class TimelinesSet {
 public:
  void AddTimeline(Timeline timeline);

  // The union of every timeline; the intervals carry `kind`.
  Timeline GetCombinedTimeline(platform::DateTimeKind kind) const;
  // The times covered by every timeline at once; an empty set gives an empty timeline.
  Timeline GetIntersectionTimeline(platform::DateTimeKind kind) const;

 private:
  std::vector<Timeline> timelines_;
};

}  // namespace hollin
