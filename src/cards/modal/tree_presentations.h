#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/card_growth.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace TAVRO::SceneContacts {

/// Relays the rank-up clip's moment of the new star to the presentation.
class ContactsRankUpCardAnim : public UIBase {
 public:
  void Init(Action<> action) { changeRankAct = std::move(action); }
  void RankChange();

 private:
  Action<> changeRankAct;
};

/// After a rank-up node: the card with its stars, a new one lighting, the level cap before and
/// after, and the item it gave.
class ContactsRankUpCardModal : public UIBase {
 public:
  void Init(Action<> endAction, Ref<BehaviourBase> host);
  void Set(int cardId, bool isChara, Shared<Network::Response::ItemGain> reward);
  void RankChange();
  void Close();
  /// The star place the new star takes, counted from the highest rank, within the places there are.
  static int StarPlace(int maxRank, int rank, int places);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step WaitThenStar(bool isChara);
  Step CloseProc();

  OptionalRef<Text> titleText;
  OptionalRef<Text> levelInfoText;
  OptionalRef<Text> levelNumText_before;
  OptionalRef<Text> levelNumText_after;
  OptionalRef<Text> itemInfoText;
  OptionalRef<Text> itemNumText_before;
  OptionalRef<Text> itemNumText_after;
  OptionalRef<Text> btnText;
  OptionalRef<Button> btn;
  OptionalRef<RawImage> itemIcon_before;
  OptionalRef<RawImage> itemIcon_after;
  OptionalRef<Image> onImage;
  std::vector<Ref<Transform>> starRootObj;
  Ref<Transform> starObj;
  Ref<Transform> cardRootObj;
  OptionalRef<GameObject> itemObj;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<ContactsRankUpCardAnim> anim_rankup;
  OptionalRef<engine::Animation> anim_star;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  Ref<GameObject> cardPrefab;
  Ref<BehaviourBase> host;
  Action<> closeAction;
  Ref<Common::Card::CardLUI> card;
  int rank = -1;
  int maxRank = -1;
  FIELDS(ContactsRankUpCardModal, titleText, levelInfoText, levelNumText_before, levelNumText_after,
         itemInfoText, itemNumText_before, itemNumText_after, btnText, btn, itemIcon_before,
         itemIcon_after, onImage, starRootObj, starObj, cardRootObj, itemObj, anim, anim_rankup,
         anim_star, blur, cardPrefab)
};

/// Relays the blooming clip's moment of the art change to the presentation.
class ContactsFloweringCardModalAnim : public UIBase {
 public:
  void Init(Action<> action) { cardChangeAction = std::move(action); }
  void CardChange();
  void OutAnim();
  bool isPlaying() const;

 private:
  Ref<engine::Animation> anim;
  Action<> cardChangeAction;
  FIELDS(ContactsFloweringCardModalAnim, anim)
};

/// After a blooming node: the card's art turning from before to after blooming.
class ContactsFloweringCardModal : public UIBase {
 public:
  void Init(int cardId, bool IsChara, Action<> CloseAction, Action<> ReloadAction);
  void ImageChange();
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step CloseProc();
  int MaxImageNo() const;

  Ref<ContactsFloweringCardModalAnim> anim;
  OptionalRef<Button> backGroundButton;
  Ref<Transform> cardRoot;
  Ref<GameObject> cardPrefab;
  Action<> closeAction;
  Action<> reloadAction;
  bool isChara = true;
  int cardID = 0;
  Ref<Common::Card::CardLUI> cardL;
  FIELDS(ContactsFloweringCardModal, anim, backGroundButton, cardRoot, cardPrefab)
};

/// After a reward or item node: a wrapped present that a tap opens on what the node gave.
class ContactsPresentModal : public UIBase {
 public:
  void Init(Action<> endAction);
  /// False when there is nothing to present: an item node without rewards closes at once.
  bool Set(Shared<Network::Response::CardTree::Tree> data, int charaId);
  void OpenPresent();
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOnly(const OptionalRef<GameObject>& shown);
  void SetCollection(int charaId);
  void SetItems();

  OptionalRef<Button> backGroundButton;
  OptionalRef<RawImage> costumeImage;
  OptionalRef<GameObject> costumeImageDefault;
  OptionalRef<RawImage> bgImage;
  OptionalRef<GameObject> bgImageDefault;
  OptionalRef<RawImage> iconImage;
  OptionalRef<RawImage> userIconImage;
  OptionalRef<RawImage> stillImage;
  OptionalRef<GameObject> itemRootObj;
  OptionalRef<GameObject> costumeObj;
  OptionalRef<GameObject> bgObj;
  OptionalRef<GameObject> iconObj;
  OptionalRef<GameObject> userIconObj;
  OptionalRef<GameObject> stillObj;
  OptionalRef<GameObject> userIconDefault;
  OptionalRef<GameObject> stillDefault;
  OptionalRef<engine::Animation> anim;
  OptionalRef<GameObject> itemSPrefab;
  OptionalRef<GameObject> cardPartsSPrefab;
  OptionalRef<GameObject> goUserIconFrameRoot;
  OptionalRef<RawImage> imageFrame;
  OptionalRef<GameObject> goFrameDefault;
  OptionalRef<GameObject> goMarkMovie;
  std::vector<Ref<Texture>> rewardTex;
  Action<> closeAction;
  Shared<Network::Response::CardTree::Tree> node;
  FIELDS(ContactsPresentModal, backGroundButton, costumeImage, costumeImageDefault, bgImage,
         bgImageDefault, iconImage, userIconImage, stillImage, itemRootObj, costumeObj, bgObj,
         iconObj, userIconObj, stillObj, userIconDefault, stillDefault, anim, itemSPrefab,
         cardPartsSPrefab, goUserIconFrameRoot, imageFrame, goFrameDefault, goMarkMovie, rewardTex)
};

}  // namespace TAVRO::SceneContacts
