// The opening of a play: the team's three characters speak in turn, each box held until its line
// is over.
#pragma once

#include "core/prelude.h"
#include "engine/audio/cue_source.h"
#include "rhythm_game/effects/running_character_type.h"

namespace engine {
class Animation;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// One character's box of the opening: its picture and its line.
class InteractionCharacterUI : public Component {
 public:
  void Initialize(int charaId, const std::string& text);
  void SetTexture(const Ref<Texture>& texture);
  int CharaID() const { return charaId; }

 private:
  Ref<RawImage> imageCharacter;
  Ref<Text> textInteractionQuote;
  FIELDS(InteractionCharacterUI, imageCharacter, textInteractionQuote)

  int charaId = 0;
};

class InteractionCutInUI : public Component {
 public:
  /// Frames at 60 a second on the opening's clip.
  static constexpr int AnimationFrameOnFadeInSecondCharacter = 56;
  static constexpr int AnimationFrameOnFadeInThridCharacter = 130;
  static constexpr int AnimationFrameOnExit = 219;
  /// The longest a box waits for its character's line.
  static constexpr float WaitTimeForCutInVoice = 0.5f;
  static constexpr const char* ClipName = "CharaSerif_Cutin";

  /// Characters 0 leave their boxes hidden; each box's line comes by its character.
  void Initialize(int charaIdLeft, int charaIdCenter, int charaIdRight,
                  RunningCharacterType vipCharaTarget);
  /// The picture of the left, centre or right box; any other slot has none.
  void SetCutInTexture(RunningCharacterType type, const Ref<Texture>& tex);
  void PlayCutInAnimation(Action<> onEnd);
  /// Holds the clip while the game is paused, and lets it go on after.
  void SetPauseAnimation(bool pause);
  /// Jumps to where the boxes leave; the clip's later events are ignored.
  void SkipAnimation();
  /// Called by the clip: box 1, 2 or 3 speaks.
  void CutInEvent(int charaIndex);
  /// Called by the clip: it holds until the line is over.
  void PauseAnimationEvent();
  bool IsSkipped() const { return skipedAnimation; }
  bool IsHeld() const { return enablePauseEvent; }
  /// The opening's clip still runs; once it ends, its boxes have left.
  bool IsPlaying() const;

  /// The line key of a character; empty for a character without one.
  static std::string QuoteKey(int charaId);

 protected:
  void Update() override;

 private:
  Ref<InteractionCharacterUI> CharacterBox(int index) const;
  void SetClipSpeed(float speed);

  Ref<Animation> animationMain;
  Ref<InteractionCharacterUI> characterLeft;
  Ref<InteractionCharacterUI> characterCenter;
  Ref<InteractionCharacterUI> characterRight;
  FIELDS(InteractionCutInUI, animationMain, characterLeft, characterCenter, characterRight)

  Action<> onEndAnimation;
  bool skipedAnimation = false;
  CuePlayback playBackVoice;
  bool enablePauseEvent = false;
  float waitTimer = 0;
};

}  // namespace TAVRO::RhythmGame::UI
