/*
 * Declares the draw-count reward modal in three layers: the modal holds the list view, and the
 * view holds clones of one entry template. The modal's Init passes the rewards and the count down
 * to the view, which writes to the entries' public members directly, so an entry has no logic of
 * its own. The entries belong to the view, which destroys them when it is refilled or destroyed.
 */
#pragma once

#include <vector>

#include "engine/ui/widgets/scroll_rect.h"
#include "gacha/bonus/bonus_root.h"
#include "gacha/modal/list_modal.h"

namespace TAVRO::Gacha::UI {

/// One reward of the draw-count list: its icon, and whether it is got, next, or still ahead.
class BonusInfo : public UIBase {
 public:
  // Exactly one of the two backgrounds is on: the special one for the last reward, this one for
  // the others.
  OptionalRef<GameObject> nomalBaseObj;
  OptionalRef<GameObject> specialBaseObj;
  Ref<Transform> parentTransItemS;
  Ref<Transform> parentTransCardS;
  Ref<Transform> parentTransCardPartsS;
  // Serves both the got and the still-ahead state; the text and the get mark tell them apart.
  OptionalRef<GameObject> normalTimesObj;
  OptionalRef<Text> textNormalTimes;
  OptionalRef<GameObject> nextTimesObj;
  OptionalRef<Text> textNext;
  OptionalRef<Text> textNextTimes;
  OptionalRef<Text> textTimes;
  OptionalRef<GameObject> getMarkObj;

 private:
  FIELDS(BonusInfo, nomalBaseObj, specialBaseObj, parentTransItemS, parentTransCardS,
         parentTransCardPartsS, normalTimesObj, textNormalTimes, nextTimesObj, textNext,
         textNextTimes, textTimes, getMarkObj)
};

/// Every draw-count reward of a gacha, fewest draws first.
class BonusViewController : public UIBase {
 public:
  void Init(const Array<Shared<CountReward>>& countRewards, int drawCount);
  void Clear();
  void ResetScrollPosition();
  Step UpdateLayoutGroup();
  // Refers to the live list: Init and Clear destroy its entries, so do not keep them across those
  // calls.
  const std::vector<Ref<BonusInfo>>& BonusList() const { return bonusList; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetIcon(const Ref<BonusInfo>& entry, const CountReward& reward);
  Step RelayoutWhenReady();

  OptionalRef<ScrollRect> scrollRect;
  Ref<GameObject> layoutGroup;
  // The template for the clones, which also supplies their parent; it is not part of bonusList
  // itself.
  Ref<BonusInfo> omakeCloneObj;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  Ref<GameObject> itemSPrefab;
  std::vector<Ref<BonusInfo>> bonusList;
  // Set by Init and not reset by Clear.
  bool isInitialized = false;
  FIELDS(BonusViewController, scrollRect, layoutGroup, omakeCloneObj, cardSPrefab, cardPartsSPrefab,
         itemSPrefab)
};

}  // namespace TAVRO::Gacha::UI

namespace TAVRO::Gacha::Modal {

/// The draw-count rewards of a gacha, with the player's count and the draws to the next one.
class ModalBonus : public ListModal {
 public:
  static constexpr std::string_view kTemplatePath = "Gacha/Modal_Bonus";

  void Init(int gachaId, Action<> onCloseFinished);

 protected:
  void Awake() override;

 private:
  // At most one of this and completeObj is on; both stay off for a gacha without count rewards.
  OptionalRef<GameObject> timesObj;
  OptionalRef<Text> textNowTimesInfo;
  OptionalRef<Text> textNowTimes;
  OptionalRef<Text> textMoreTimesInfo;
  OptionalRef<Text> textMoreTimes;
  OptionalRef<GameObject> completeObj;
  OptionalRef<Text> textComplete;
  Ref<UI::BonusViewController> bonusView;
  OptionalRef<Text> textWarning;
  FIELDS(ModalBonus, timesObj, textNowTimesInfo, textNowTimes, textMoreTimesInfo, textMoreTimes,
         completeObj, textComplete, bonusView, textWarning)
};

}  // namespace TAVRO::Gacha::Modal
