#include "frame/time/timelines_set.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace hollin {

using platform::DateTime;
using platform::DateTimeKind;

void TimelinesSet::AddTimeline(Timeline timeline) {
  timelines_.push_back(std::move(timeline));
}

Timeline TimelinesSet::GetCombinedTimeline(DateTimeKind kind) const {
  Timeline combined;
  for (const Timeline& timeline : timelines_) {
    for (const TimelineInterval& interval : timeline.Intervals()) {
      combined.Add(DateTime{interval.start.ticks, kind}, DateTime{interval.end.ticks, kind});
    }
  }
  return combined;
}

Timeline TimelinesSet::GetIntersectionTimeline(DateTimeKind kind) const {
  Timeline intersection;
  if (timelines_.empty()) return intersection;

  // Each timeline's intervals are disjoint, so counting the open intervals at a tick counts the
  // timelines that cover it. Starts sort before ends at the same tick: the intervals are closed.
  struct Edge {
    int64_t ticks;
    int delta;
  };
  std::vector<Edge> edges;
  for (const Timeline& timeline : timelines_) {
    for (const TimelineInterval& interval : timeline.Intervals()) {
      edges.push_back({interval.start.ticks, +1});
      edges.push_back({interval.end.ticks, -1});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
    return a.ticks != b.ticks ? a.ticks < b.ticks : a.delta > b.delta;
  });

  const int everyone = static_cast<int>(timelines_.size());
  int covering = 0;
  int64_t openedAt = 0;
  for (const Edge& edge : edges) {
    if (edge.delta > 0) {
      if (++covering == everyone) openedAt = edge.ticks;
    } else {
      if (covering-- == everyone) intersection.Add(DateTime{openedAt, kind}, DateTime{edge.ticks, kind});
    }
  }
  return intersection;
}

}  // namespace hollin
