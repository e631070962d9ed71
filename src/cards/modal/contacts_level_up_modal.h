#pragma once

#include <array>
#include <cstdint>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "net/records/card_growth.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace TAVRO::SceneContacts {

class ContactsModalUI;

/// Raises one card by as many levels as the player picks, for soft currency: the cost and the
/// seven sin values before and after the rise follow the chosen level.
class ContactsLevelUpModal : public UIBase {
 public:
  /// The cost of the rise from `level` to `target`: the exp still missing to the next level and
  /// the need of every level passed, at `rate` percent, truncated. Worked in 64 bits and capped,
  /// where 32 bits could overflow.
  static int PriceOf(const Network::Response::OwnedCard& card, int target, int rate);
  static int ExpOf(const Network::Response::OwnedCard& card, int target);

  void Init(Action<> endAction, Ref<ContactsModalUI> modal);
  void Set(int id, bool isChara, Action<> reloadAction, Shared<Network::Response::CardLv> cardLv);
  void LevelPlus();
  void LevelMinus();
  void LevelMax();
  void LevelUp();
  void Close();
  /// Cancel's way out without its sound, for the back key.
  void CloseByBack();

  int Level() const { return level; }
  int NeedMoney() const { return needMoney; }
  bool IsProc() const { return isProc; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Shared<Data::CardData> Card() const;
  void OnLevelChanged();
  void LevelChangeParam();
  void LevelChangeManey();
  void BtnCheak();
  Step LevelUpProc(int coinNum, int need);
  Step CloseProc();
  Step CheckManey();

  Ref<Common::Card::CardLUI> cardL;
  OptionalRef<Text> titleText;
  OptionalRef<Text> cardNameText;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> levelBeforeText;
  OptionalRef<Text> levelAfterText;
  OptionalRef<Text> needMoneyText;
  OptionalRef<Text> needMoneyHeadText;
  OptionalRef<Text> closeBtnText;
  OptionalRef<Text> levelupBtnText;
  OptionalRef<Button> closeBtn;
  OptionalRef<Button> levelupBtn;
  OptionalRef<Button> maxBtn;
  OptionalRef<ButtonExtention> plusBtn;
  OptionalRef<ButtonExtention> minusBtn;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<engine::Animation> cardAnim;
  OptionalRef<engine::Animator> maxBtnAnim;
  OptionalRef<Transform> sinRootObj;
  OptionalRef<GameObject> sinParamObj;
  OptionalRef<GameObject> plusBtnDisable;
  OptionalRef<GameObject> minusBtnDisable;
  OptionalRef<GameObject> maxBtnDisable;
  OptionalRef<GameObject> plusBtnDisableBase;
  OptionalRef<GameObject> minusBtnDisableBase;
  OptionalRef<GameObject> maxBtnDisableBase;
  OptionalRef<GameObject> levelupImageObj;
  OptionalRef<GameObject> btnBlock;
  OptionalRef<::Common::Modal::ModalBlur> blur;

  Ref<ContactsModalUI> modalUI;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
  bool isChara = true;
  bool isProc = false;
  Action<> reloadAction;
  Action<> closeAction;
  int level = 0;
  int needMoney = 0;
  Coroutine watcher;
  int expUpSc = 0;
  int debugExp = 0;
  Shared<Network::Response::CardLv> cardLv;
  FIELDS(ContactsLevelUpModal, cardL, titleText, cardNameText, charaNameText, levelBeforeText,
         levelAfterText, needMoneyText, needMoneyHeadText, closeBtnText, levelupBtnText, closeBtn,
         levelupBtn, maxBtn, plusBtn, minusBtn, anim, cardAnim, maxBtnAnim, sinRootObj, sinParamObj,
         plusBtnDisable, minusBtnDisable, maxBtnDisable, plusBtnDisableBase, minusBtnDisableBase,
         maxBtnDisableBase, levelupImageObj, btnBlock, blur)
};

/// A card's skill level going up by one, after a fragment made a card the player had.
class ContactsLevelUpSkillModal : public UIBase {
 public:
  static constexpr int kMaxSkillLevel = 10;

  void Init(Action<> endAction);
  void Set(int cardId, int oldLevel, int newLevel, bool isChara);
  void Close();

 private:
  Step CloseProc();

  OptionalRef<Text> skill_after;
  OptionalRef<Text> skill_before;
  OptionalRef<Button> btn;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<Transform> cardLRoot;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<GameObject> cardPrefab;
  Ref<Common::Card::CardLUI> cardLUI;
  Action<> closeAction;
  FIELDS(ContactsLevelUpSkillModal, skill_after, skill_before, btn, anim, cardLRoot, blur,
         cardPrefab)
};

}  // namespace TAVRO::SceneContacts
