/*
 * Declares a dialog with two modes, release of a tree node and raise of a level cap, and the cost
 * row that both modes fill. The host calls Init once, then the Set overload of the wanted mode,
 * and then activates the object. The row reports taps back through an action carrying item id and
 * needed count. Most widgets are optional references, so a layout may leave them out. Steps are
 * coroutines, and isProc tells the host whether one that talks to the server is under way.
 */
#pragma once

#include <array>
#include <map>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "net/records/card_growth.h"
#include "net/records/target_access.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneContacts {

class ContactsModalUI;

/// One cost item of the node dialog: its icon with held and needed counts.
class ContactsNodeInfoItemUI : public UIBase {
 public:
  /// `headerViewAct` hides the host's header while the icon's details are open.
  void Init(const Network::Response::ItemCost& cost, int haveNum, Action<int, int> action,
            Action<bool> headerViewAct);
  // The same row from plain numbers, for costs that are not ItemCost records, such as those of a
  // level-cap raise.
  void Init(int itemId, int needCount, int haveNum, Action<int, int> action,
            Action<bool> headerViewAct);
  void OnTap();
  // Drops the icon but keeps the row, which the next Init fills again.
  void DestroyItem();

 private:
  OptionalRef<Text> getText;
  OptionalRef<Button> btn;
  Ref<Transform> itemRoot;
  Ref<GameObject> itemSPrefab;
  // The icon made from itemSPrefab; null before the first Init and after DestroyItem.
  Ref<Common::Item::ItemSUI> item;
  Action<int, int> onTapAction;
  int itemId = 0;
  int needCount = 0;
  FIELDS(ContactsNodeInfoItemUI, getText, btn, itemRoot, itemSPrefab)
};

/// A node of the enhance tree, what releasing it gives and costs and why it cannot be released
/// yet; or, in its other mode, the next raise of a card's level cap.
class ContactsNodeInfoModal : public UIBase {
 public:
  using Node = Shared<Network::Response::CardTree::Tree>;
  // For a price above the balance: 12500 appears as 12,500 in red. The text widget has to read
  // rich-text tags.
  static constexpr std::string_view lackMoneyFormat = "<color=#ff0000>{0:#,0}</color>";

  void Init(Action<> endAction, Ref<ContactsModalUI> modal, Action<bool> headerViewAct);
  /// Release mode, for a node of the card with master id `id`.
  void Set(int id, bool IsChara, bool isBeforeNoOpen, Node data, Action<> ReloadAction);
  /// Level-cap mode.
  void Set(Shared<Network::Response::CardExceed> cardExceed,
           Shared<Network::Response::TargetAccess> targetAccess, Action<> onExceeded);
  void Release();
  // Starts the raise, or offers to obtain the missing money if there is too little.
  void OnExceed();
  void Close();
  bool IsProc() const { return isProc; }
  // Null until release mode has been set; level-cap mode does not change it.
  const Node& NodeShown() const { return node; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Defined in the source file, since it serves just the two methods that make and undo it.
  struct Echo;

  void ShowReleaseParts(bool release);
  void ShowBirthdayMarks(bool shown);
  void ShowRewardIcon(int itemId);
  void ViewKind();
  void NeedMoneyView(int money);
  void CheckOpen();
  void SetUI();
  void ItemTap(int itemId, int needNum);
  void ExceedItemTap(int itemId, int needNum);
  Step ItemProc(int itemId, int needNum);
  Shared<Data::CardData> Card() const;
  Step ReleaseProc();
  Step ExceedProc();
  Step CloseProc();
  Step Watch();
  Step MoneyWatch();
  // Takes over the given loop and stops the one before it.
  void StartWatch(Step watch);
  Step BackKeyProc();
  void OnReleaseShown();
  void OnExceedShown();
  void OnHidden();
  // What it returns belongs to the release in progress and has to reach UndoEcho if the server
  // refuses.
  Echo ApplyEcho();
  void UndoEcho(const Echo& echo);
  void Toast();
  Step Presentation();
  Step FollowUp();

  OptionalRef<Text> titleLText;
  OptionalRef<Text> titleSText;
  OptionalRef<Text> rewardInfoText;
  OptionalRef<Text> getItemNumText;
  OptionalRef<Text> paramBeforeText;
  OptionalRef<Text> paramAfterText;
  OptionalRef<Text> needMoneyText;
  OptionalRef<Text> needMoneyHeadText;
  OptionalRef<Text> closeBtnText;
  OptionalRef<Text> releaseBtnText;
  OptionalRef<Text> releaseInfoText;
  OptionalRef<Text> maxLvUp_Test;
  OptionalRef<Button> closeBtn;
  OptionalRef<Button> releaseBtn;
  OptionalRef<RawImage> nodeImage;
  /// The item a rank-up gives.
  OptionalRef<RawImage> infoIcon;
  OptionalRef<GameObject> paramNumObj;
  OptionalRef<GameObject> releaseBtnDisable;
  OptionalRef<GameObject> releaseBtnDisableBase;
  OptionalRef<GameObject> maxLvUpObj;
  OptionalRef<GameObject> happyBirthdayMarkObj;
  OptionalRef<GameObject> happyBirthdayArrowObj;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  // The rows are fixed by the layout and reused for each node or raise; unused ones are hidden.
  std::vector<Ref<ContactsNodeInfoItemUI>> items;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Button> buttonLvLimitExceed;
  OptionalRef<Text> buttonLvLimitExceedText;

  Ref<ContactsModalUI> modalUI;
  // Redraws the host. A refused release runs it too, to take back what was shown early.
  Action<> reloadAction;
  // Runs after the dialog has slid out, so the host can remove it without cutting off the
  // animation.
  Action<> closeAction;
  Action<bool> headerViewAct;
  Node node;
  // The condition text's normal colour, read from the layout in Init; white if that text is
  // absent.
  Color baseInfoColor{1, 1, 1, 1};
  int cardId = 0;
  // Level and skill level as last drawn. Watch compares them with the card to notice an upgrade.
  int level = 0;
  int skillLevel = 0;
  bool isChara = true;
  // Chooses the wording of the condition; it does not lock the button by itself.
  bool isBeforeNoOpen = false;
  // True while a release or raise runs. Close, the starting methods and both watchers hold back
  // during that time.
  bool isProc = false;
  Coroutine watcher;
  /// What showing and hiding the dialog does; each mode sets its own.
  Action<> onEnableProc;
  Action<> onDisableProc;
  Shared<Network::Response::CardExceed> cardExceed;
  // The raise on offer, taken from cardExceed; null when there is none.
  Shared<Network::Response::CardExceed::Exceed> currentExceed;
  // May be null; tapped items then open without routes.
  Shared<Network::Response::TargetAccess> currentTargetAccess;
  FIELDS(ContactsNodeInfoModal, titleLText, titleSText, rewardInfoText, getItemNumText,
         paramBeforeText, paramAfterText, needMoneyText, needMoneyHeadText, closeBtnText,
         releaseBtnText, releaseInfoText, maxLvUp_Test, closeBtn, releaseBtn, nodeImage, infoIcon,
         paramNumObj, releaseBtnDisable, releaseBtnDisableBase, maxLvUpObj, happyBirthdayMarkObj,
         happyBirthdayArrowObj, anim, items, blur, buttonLvLimitExceed, buttonLvLimitExceedText)
};

}  // namespace TAVRO::SceneContacts
