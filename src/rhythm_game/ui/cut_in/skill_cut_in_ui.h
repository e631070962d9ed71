// A card skill's cut-in: the card's picture sweeping across the play, and the panel with the
// skill's name beside it.
#pragma once

#include "core/prelude.h"
#include "net/master/master_card.h"

namespace engine {
class Animation;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

class SkillCutInUI : public Component {
 public:
  /// Shows the picture; the card and the subscriber's flag do not change it.
  void Initialize(const Shared<Network::Response::MasterCharaCard::List>& card, bool isVip);
  void SetCutInTexture(const Ref<Texture>& texture);
  void PlayCutInAnimation(Action<> onEnd);
  void PlayFadeOutAnimation(Action<> onEnd);

 protected:
  void Awake() override;

 private:
  Ref<Animation> animationMain;
  Ref<RawImage> imageCutIn;
  FIELDS(SkillCutInUI, animationMain, imageCutIn)
};

class SkillCutInTextUI : public Component {
 public:
  /// The subscriber's character has a name of its own; the others' come by character.
  void Initialize(const Shared<Network::Response::MasterCharaCard::List>& card, bool isVip);
  void FadeIn(Action<> onEnd);
  void FadeOut(Action<> onEnd);
  /// The text key of a character's skill name; empty for a character without one.
  static std::string SkillNameKey(int charaId);

 protected:
  void Awake() override;

 private:
  Ref<Animation> animationMain;
  Ref<GameObject> rootSkillNameText;
  Ref<Text> textSkillName;
  OptionalRef<RawImage> imageSkillIcon;
  FIELDS(SkillCutInTextUI, animationMain, rootSkillNameText, textSkillName, imageSkillIcon)
};

}  // namespace TAVRO::RhythmGame::UI
