#pragma once
// A clip player in the old per-object style: named clips with a length, each with its own time and
// weight. Play starts the default clip from its beginning at weight 1 and stops every other clip; Stop
// stops and rewinds all; Blend starts a clip (where it stands, when already playing) and moves its weight
// to 1 over the duration, leaving the other clips as they are. A clip that does not loop stops at its
// length. Clips run on the scaled game clock (Time::deltaTime), in Update, while the component is active
// and enabled. It draws nothing itself: a builder reads the weights and times, or a clip's callback does.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_component.h"

namespace platform::anim {

struct LegacyAnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
};

class LegacyAnimation : public SceneComponent {
 public:
  // The default clip, by name; empty: the first clip added.
  std::string clip;

  void AddClip(LegacyAnimationClip clip);

  void Play();
  // False, with a warning naming the clip, when there is no such clip.
  bool Play(std::string_view name);
  void Stop();
  bool Blend(std::string_view name, float duration);

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // 0 for a clip that is not playing or does not exist.
  float GetWeight(std::string_view name) const;
  float GetTime(std::string_view name) const;

  void CopyStateFrom(const Component& original) override;

 protected:
  void Update() override;

 private:
  struct State {
    LegacyAnimationClip clip;
    bool playing = false;
    float time = 0;
    float weight = 0;
    // Weight change per second while blending; 0 when not blending.
    float blendSpeed = 0;
  };
  State* Find(std::string_view name);
  const State* Find(std::string_view name) const;
  State* FindOrWarn(std::string_view name);
  const std::string& DefaultClip() const;

  std::vector<State> states_;
};

}  // namespace platform::anim
