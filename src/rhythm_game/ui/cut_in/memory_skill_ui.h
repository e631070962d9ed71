// The banner of a memory card's skill: the card at the side of the play, pushed down by the
// next one.
#pragma once

#include "core/prelude.h"
#include "net/master/master_card.h"

namespace engine {
class Animation;
class RawImage;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

class MemorySkillUI : public Component {
 public:
  /// The banner shows only the card's picture; the row changes nothing.
  void Initialize(const Shared<Network::Response::MasterMemoryCard::List>& card);
  void SetCardIconTexture(const Ref<Texture>& texture);
  void FadeIn(Action<> onEnd);
  /// Moves an older banner down to make room for a newer one.
  void Down();
  void FadeOut(Action<> onEnd);

 private:
  Ref<Animation> animationMain;
  Ref<RawImage> imageMemoryCardIcon;
  OptionalRef<RawImage> imageItemIcon;
  OptionalRef<RawImage> imageSkillIcon;
  FIELDS(MemorySkillUI, animationMain, imageMemoryCardIcon, imageItemIcon, imageSkillIcon)
};

}  // namespace TAVRO::RhythmGame::UI
