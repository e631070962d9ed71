#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace TAVRO::RhythmGame::Stage {

/// A stage backdrop whose motion stands still while the play is paused.
class StageBackGround : public Component {
 public:
  void SetEnableAnimations(bool enable);
  void SetEnableParticles(bool enable);

 private:
  Array<OptionalRef<Animation>> animationBgList;
  Array<OptionalRef<ParticleSystem>> particleList;
  FIELDS(StageBackGround, animationBgList, particleList)
};

/// The backdrop of a fever: it fades in when a fever starts and out, then away, when it ends.
class FeverStage : public StageBackGround {
 public:
  static constexpr const char* FadeInAnimation = "Fever_BG_In";
  static constexpr const char* FadeOutAnimation = "Fever_BG_Out";

  void FadeIn();
  void FadeOut();

 protected:
  void Update() override;

 private:
  Ref<Animation> animationMain;
  FIELDS(FeverStage, animationMain)

  std::string playingAnimationName;
};

}  // namespace TAVRO::RhythmGame::Stage
