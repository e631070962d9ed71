#pragma once

#include "core/animation/animation_in_out.h"
#include "data/cards/card_fragment_data.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/widgets/slider.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Card {
class CardPartsLUI;
}

namespace TAVRO::Modal {

/// The details of one card's parts: the large picture, the item's name and description, and how
/// many are held against what the card needs. It is closed, or it offers to make the card.
class ModalCardParts : public UIBase {
 public:
  /// With a close button.
  void Init(Shared<Data::CardFragmentData> fragmentData, Action<> onClose, bool isMovieStillMark);
  /// With cancel, and with compose once enough parts are held.
  void Init(Shared<Data::CardFragmentData> fragmentData, Action<> onClose, Action<> onComposite,
            bool isMovieStillMark);
  void OnClick_Close();
  void OnClick_Composite(int fragmentItemId);

  Ref<engine::Canvas> Canvas() const { return canvas; }

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Run()); }
  void OnDestroy() override;

 private:
  /// False without the parts' master row.
  bool SetContent(const Shared<Data::CardFragmentData>& fragmentData, bool isMovieStillMark);
  Step Run();

  Ref<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> textNameCardParts;
  OptionalRef<Text> textSentence;
  Ref<Slider> slider;
  OptionalRef<Text> textProgress;
  Ref<Common::Card::CardPartsLUI> cardImage;
  OptionalRef<GameObject> cardImageDefault;
  Ref<Button> closeButton;
  Ref<Button> cancelButton;
  Ref<Button> compositeButton;
  Ref<engine::EventTrigger> eventTriggerBack;
  bool isFinished = false;
  Action<> onClose;
  Action<> onComposite;
  FIELDS(ModalCardParts, canvas, animInOut, textNameCardParts, textSentence, slider, textProgress,
         cardImage, cardImageDefault, closeButton, cancelButton, compositeButton, eventTriggerBack)
};

}  // namespace TAVRO::Modal
