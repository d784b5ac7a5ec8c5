#pragma once
// Where the voices are heard. Headless there is no output and the voice table is all there is; the
// window installs the sound device's output, and every middleware hands it its voices each step with
// their final gain: the bus level from the mixer (dB to linear) × the voice's volume × its fade × the
// linear roll-off over its distance from the listener.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::audio {

// Full level up to the near distance from the listener, silent from the far one, linear between.
inline constexpr float ROLLOFF_NEAR_DISTANCE = 1;
inline constexpr float ROLLOFF_FAR_DISTANCE = 500;
// At or below this a level is silence, as in the mixer.
inline constexpr float SILENT_DB = -100;

// A level in dB as an amplitude factor; 0 at or below SILENT_DB.
float LinearGain(float db);
// The roll-off factor for a voice `distance` away from the listener.
float DistanceRolloff(float distance);

struct OutputVoice {
  // Unique for the run: the same voice keeps its id from step to step.
  std::uint64_t id = 0;
  std::string group;
  std::string variation;
  float gain = 0;
  float elapsedSeconds = 0;
  bool loop = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Replaces the voices `source` plays: new ids start at their elapsed time, known ids take the new
  // gain, the source's ids not listed stop. Voices of other sources go on.
  virtual void Submit(const void* source, const std::vector<OutputVoice>& voices) = 0;

  // The output in use; null headless. The installer keeps it alive until it installs null.
  static AudioOutput* Current() { return current_; }
  static void Install(AudioOutput* output) { current_ = output; }

 private:
  static inline AudioOutput* current_ = nullptr;
};

}  // namespace platform::audio
