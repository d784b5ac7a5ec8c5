#pragma once
// Named stopwatches that add up, for timing start-up steps ("Scenes initialise").

#include <string>
#include <vector>

#include "platform/engine/clock.h"

namespace hollin {

class StopwatchCollection {
 public:
  // Measures on the running engine's clock (the machine's steady clock when no engine runs).
  explicit StopwatchCollection(std::string name);
  StopwatchCollection(std::string name, const platform::Clock& clock);

  // Starts that stopwatch, or resumes it with its time so far; a running one goes on.
  void Start(const std::string& name);
  void Stop(const std::string& name);
  // Milliseconds measured so far, including a running stretch; 0 for an unknown name.
  double ElapsedMilliseconds(const std::string& name) const;

  // Logs every stopwatch, longest first, then the total.
  void Print() const;
  // The text Print logs.
  std::string Report() const;

 private:
  struct Stopwatch {
    std::string name;
    double elapsed = 0;  // seconds, of finished stretches
    double startedAt = 0;
    bool running = false;
  };

  double Now() const;
  double Elapsed(const Stopwatch& stopwatch) const;
  Stopwatch* Find(const std::string& name);
  const Stopwatch* Find(const std::string& name) const;

  std::string name_;
  const platform::Clock* clock_;
  std::vector<Stopwatch> stopwatches_;
};

}  // namespace hollin
