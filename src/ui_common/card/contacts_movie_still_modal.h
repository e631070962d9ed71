#pragma once

#include <string>
#include <vector>

#include "content/still/still_util.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::SceneContacts {

/// Plays a card's animated still in each variant the player has, lets them switch between those
/// and share a picture or the still's movie. It is a copy that destroys itself when closed.
class ContactsMovieStillModal : public UIBase {
 public:
  using StillUtil = Util::Still::StillUtil;

  void Init(int cardId, bool isChara, int charaId, std::string _cardCode, Action<> imageChange,
            Shared<Data::CharaCardData> _charaCard = nullptr,
            Shared<Data::MemoryCardData> _memoryCard = nullptr);
  void Close();
  void ImageChange();
  void Share();

  /// The kinds of still the player has of the card, lowest first.
  static std::vector<int> ObtainedStillTypes(int cardId, int charaId);
  /// The picture a kind belongs to: 1 after blooming, else 0.
  static int ImageNoOf(int stillType);
  /// The loop a kind of still plays.
  static std::vector<StillUtil::AnimationKind> AnimationsOf(int stillType);

  const std::vector<int>& StillTypes() const { return stillType; }
  int StillIndex() const { return stillIndex; }
  int ImageNo() const { return imageNo; }

 protected:
  void OnDisable() override;

 private:
  Shared<Data::CardData> Card();
  Step PlayStill();
  Step WaitTap();
  Step ImageChangeProc();
  Step CloseProc();
  Step ShareProc();
  void RestoreButtons(bool imageChangeWasActive);

  OptionalRef<Util::Still::StillObjL> moveStillObj;
  OptionalRef<Util::Still::ImageStillObjL> ImageStillObj;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<Button> ShareBtn;
  Ref<Button> ImageChangeBtn;
  Ref<Button> CloseBtn;
  OptionalRef<GameObject> LogoImage;
  OptionalRef<GameObject> imageChangeDisable;
  OptionalRef<engine::Canvas> canvas;
  OptionalRef<GameObject> shareModal;
  OptionalRef<GameObject> goStillDefault;
  int card_id = 0;
  bool isCharaCard = true;
  bool isShareProc = false;
  bool isClose = false;
  bool isImageChangeProc = false;
  Coroutine loopStep;
  std::vector<int> stillType;
  int stillIndex = 0;
  std::string cardCode;
  int imageNo = 0;
  std::vector<int> imageNos;
  Action<> imageChangeAction;
  bool isLauncher = false;
  Shared<Data::CharaCardData> charaCard;
  Shared<Data::MemoryCardData> memoryCard;
  FIELDS(ContactsMovieStillModal, moveStillObj, ImageStillObj, anim, ShareBtn, ImageChangeBtn,
         CloseBtn, LogoImage, imageChangeDisable, canvas, shareModal, goStillDefault)
};

}  // namespace TAVRO::SceneContacts
