#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::SceneContacts {

/// A card's picture at full size. A tap closes it; it can show the card's other pictures and share
/// the picture or the card's movie. Its owner shows, hides or destroys it from the close action.
class ContactsBigScaleCardModal : public UIBase {
 public:
  struct BigScaleData {
    int cardId = 0;
    bool IsChara = true;
    int imageId = 0;
    int sortingOrder = 0;
    Action<> imageChange;
  };

  void Init(Action<> endAction, bool isRewardInfo);
  void Set(const BigScaleData& data);
  void Close();
  void ImageChange();
  void Share();

  int ImageID() const { return imageID; }
  bool IsShareProc() const { return isShareProc; }
  Ref<engine::Canvas> Canvas() const { return canvas; }

 private:
  Shared<Data::CardData> Card() const;
  Step WaitTap();
  bool IsOnImageChangeButton() const;
  Step ShareProc();
  Step CloseProc();
  void RestoreShareButtons(bool imageChangeWasActive);

  OptionalRef<GameObject> shareCameraPrefab;
  Ref<Common::Card::CardLUI> cardL;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<Button> ShareBtn;
  Ref<Button> ImageChangeBtn;
  OptionalRef<Transform> btnRect;
  OptionalRef<Text> ShareText;
  OptionalRef<Text> imageChangeText;
  OptionalRef<RawImage> LogoImage;
  OptionalRef<GameObject> imageChangeDisable;
  OptionalRef<engine::Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<GameObject> shareModal;
  Action<> closeAction;
  Action<> imageChangeAction;
  bool isShareProc = false;
  bool isChara = true;
  int cardID = 0;
  int imageID = 0;
  bool isChangeImage = false;
  bool isRewardInfo = false;
  Coroutine watetap;
  FIELDS(ContactsBigScaleCardModal, shareCameraPrefab, cardL, anim, ShareBtn, ImageChangeBtn,
         btnRect, ShareText, imageChangeText, LogoImage, imageChangeDisable, canvas, blur,
         shareModal)
};

}  // namespace TAVRO::SceneContacts
