#pragma once

#include "battle_prep/adverts/ad_modal_button_control_ui.h"
#include "engine/ui/graphics/canvas.h"

namespace OrbisUtil::Animation {
class AnimationInOut;
}
namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::SceneQuest::UI {

/// Offers one rewarded advert: what it brings, how many are left today, and the button that plays
/// it. After the advert the server grants the reward and the dialog goes.
class AdShowModalUI : public UIBase {
 public:
  /// `haveShowAdCount` of `maxShowAdCount` adverts are left today; `showedAd` runs once one has
  /// been watched and paid for.
  Step Initialize(AdRequireType type, Util::Ad::Placement::Kind kind, int haveShowAdCount,
                  int maxShowAdCount, Action<> showedAd, int maxChallengeNum, int partID);
  void SetAllText(int maxChallengeNum);
  void OnPlayAdButton();
  void OnCloseButton();
  void DestroyModal();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Step PlayAd();
  /// Spends one of today's adverts of the dialog's kind on the client.
  void CountDownAdvert();
  void GiveBackAdvert();
  Step SendReward(std::string startText);
  void closeAction();
  Step CloseModal();

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  OptionalRef<::Common::Modal::ModalBlur> modalBlur;
  OptionalRef<::OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<ButtonExtention> backGroundButton;
  Ref<ButtonExtention> closeButton;
  Ref<ButtonExtention> playButton;
  Ref<Text> closeButtonText;
  Ref<Text> playButtonText;
  Ref<Text> sentenceText;
  Ref<Text> changeTitleText;
  Ref<Text> changeBeforeText;
  Ref<Text> changeAfterText;
  Ref<Text> haveShowNumText;
  Ref<GameObject> iconItemImage;
  FIELDS(AdShowModalUI, canvas, canvasGroup, modalBlur, anim, backGroundButton, closeButton,
         playButton, closeButtonText, playButtonText, sentenceText, changeTitleText,
         changeBeforeText, changeAfterText, haveShowNumText, iconItemImage)

  Util::Ad::Placement::Kind kind = Util::Ad::Placement::Kind::ApRecovery;
  AdRequireType adRequireType = AdRequireType::AP;
  int partID = 0;
  int haveShowAdCount = 0;
  int maxShowAdCount = 0;
  Action<> showedAd;
  bool isNowShowAd = false;
  int prevRenderTypeByOpenModal = -1;
};

}  // namespace TAVRO::SceneQuest::UI
