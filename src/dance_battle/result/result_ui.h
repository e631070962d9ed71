/*
 * Declares the result screen and the parts it is made of. ResultUI holds the parts and passes its
 * calls on to them, while each part keeps the data and objects of its own presentation. A part is
 * filled first, then either played through its step or brought to its end by Skip, where it has
 * one. The new-record banner works differently: its animation calls back through an action to
 * start the count of the star total.
 */
#pragma once

#include <array>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"
#include "dance_battle/result/card_status_data.h"
#include "data/items/item_data_manager.h"
#include "data/teams/team_data.h"
#include "engine/anim/animation.h"
#include "net/records/account.h"
#include "net/records/battle.h"

namespace TAVRO::SceneBattle::UI {

// Named here only through Ref, so the header does without their definitions; code that calls into
// them has to include those.
class BattleTouchOccurredUI;
class ResultPlayerUI;
class ResultCardUI;

/// The stars won, shown one after another.
class ResultStarUI : public UIBase {
 public:
  void Init(int misssionCnt) { missionCnt = misssionCnt; }
  Step Proc();
  void Skip();
  // Number of stars to light, from 0 up to the size of starObjs. ResultUI::Initialize writes it
  // directly.
  int missionCnt = 0;

 private:
  // Lit from index 0 upwards, so the order here is the order on screen.
  std::vector<Ref<GameObject>> starObjs;
  // Seconds to wait after each star.
  float waitTime = 0.15f;
  FIELDS(ResultStarUI, starObjs, waitTime)
};

/// The banner's animation, whose events start and end the star total's count.
class ResultNewRecordUIAnimation : public BehaviourBase {
 public:
  // False without an animation, in which case the banner's step ends without waiting.
  bool IsPlaying() const { return anim && anim->isPlaying(); }
  void SetStartUpdateEvent(Action<> action) { startUpdateEvent = std::move(action); }
  // Called by the clip through its CLIP_EVENT registration, so the name has to match the one
  // registered there.
  void StartTotalCountUpdate() {
    if (startUpdateEvent) startUpdateEvent();
  }
  // Needs to do nothing, as the count stops by itself after the stars gained; it serves as
  // receiver for the registered clip event.
  void EndTotalCountUpdate() {}

 protected:
  void OnDestroy() override;

 private:
  Action<> startUpdateEvent;
  OptionalRef<Animation> anim;
  FIELDS(ResultNewRecordUIAnimation, anim)
};

/// A new best for the part: a banner, stars lit on the new places and the chapter's total
/// counting up.
class ResultNewRecordUI : public UIBase {
 public:
  void Init(int starCount, int oldStarCount, int oldTotalStarCount);
  void SetTotalStar(int totalStar);
  Step Proc();
  // Polled each time the banner's step checks whether to go on waiting.
  bool IsAnimation() const { return newRecordAnim->IsPlaying(); }
  void StartTotalCountUpdate();
  Step TotalCountUpdateProc();

 private:
  Ref<ResultNewRecordUIAnimation> newRecordAnim;
  // One effect per star place. The places from oldStarCount to starCount - 1 are lit, so from 1 to
  // 3 stars these are indices 1 and 2.
  std::vector<Ref<GameObject>> starEffectObjs;
  Ref<Text> numStartTotalText;
  FIELDS(ResultNewRecordUI, newRecordAnim, starEffectObjs, numStartTotalText)

  int starCount = 0;
  // Both the best to beat and the index of the first new place.
  int oldStarCount = 0;
  // The total before this battle; the count adds the difference between the new and the old stars
  // to it.
  int oldTotalStarCount = 0;
};

/// One reward: its icon, the boost mark and the extra drops the cards brought.
class ResultRewardBarUI : public UIBase {
 public:
  void Init(bool isBoost, int cardBoostNum);
  void PlayRewardAnim();
  void Skip();
  // Icons go under this parent and card fragments under the other, so each kind keeps its own
  // place in the bar.
  Ref<Transform> ItemParent() const { return parentTrans; }
  Ref<Transform> CardPartsParent() const { return cardPartsTrans; }

 protected:
  void Awake() override;

 private:
  // May be missing; playing and skipping then leave the bar as it stands.
  OptionalRef<Animation> anim;
  Ref<Transform> parentTrans;
  Ref<Transform> cardPartsTrans;
  OptionalRef<GameObject> cardBoostObj;
  OptionalRef<Text> textCardBoost;
  OptionalRef<GameObject> eventBoost;
  FIELDS(ResultRewardBarUI, anim, parentTrans, cardPartsTrans, cardBoostObj, textCardBoost,
         eventBoost)
};

/// The rewards, event hunt items last.
class ResultRewardUI : public UIBase {
 public:
  struct RewardData {
    Shared<Data::ItemData> itemData;
    int count = 0;
    // Taken from the reward's special_drop_count; 0 means that no card brought extra drops.
    int cardBoostNum = 0;
  };
  using Rewards = Array<Shared<Network::Response::BattleResult::List::Reward>>;

  void Init(const Rewards& rewards, float huntBoostRate, bool isDropBoost, bool isCoinBoost);
  // Adds one bar per entry behind those already there. Init calls it twice, first for ordinary
  // items and then for hunt items.
  void SetupRewards(const std::vector<RewardData>& rewards, float huntBoostRate, bool isDropBoost,
                    bool isCoinBoost);
  void Skip();
  // Refers to the part's own list, which a further SetupRewards changes; do not keep it across
  // one.
  const std::vector<Ref<ResultRewardBarUI>>& RewardBars() const { return rewardBars; }

 protected:
  void Start() override;

 private:
  void AddItemIcon(const RewardData& reward, const Ref<ResultRewardBarUI>& bar, bool isBoost);

  Ref<Text> titleText;
  Ref<Transform> parentTrans;
  // The template that is copied for every reward; the copies are set active after they have been
  // filled.
  Ref<ResultRewardBarUI> cloneObj;
  Ref<GameObject> iconPrefab;
  Ref<GameObject> cardPartsPrefab;
  FIELDS(ResultRewardUI, titleText, parentTrans, cloneObj, iconPrefab, cardPartsPrefab)

  std::vector<Ref<ResultRewardBarUI>> rewardBars;
};

/// The battle's result screen: stars, a new record, the player's RP, the cards' experience and
/// the rewards, then OK.
class ResultUI : public UIBase {
 public:
  using User = Shared<Network::Response::User::List>;
  using Rewards = ResultRewardUI::Rewards;

  // Takes the teams and card states from before the report and looks up the current team itself,
  // so the store must already hold the new values when this is called.
  void Initialize(const std::array<User, 2>& userInfo, const Shared<Data::TeamData>& prevTeamData,
                  const std::vector<Result::CardStatusData>& prevCardStatus,
                  const std::vector<Result::CardStatusData>& prevMemoryStatus, int rp, int vipRp,
                  int exp, float huntBoostRate, int missionCnt, const Rewards& rewards,
                  bool isDropBoost, bool isCoinBoost, bool isExpBoost, Action<> onClick_OK);
  /// The screen without the report's data: only OK, which the battle's own outcome follows.
  void InitializeUnfilled(Action<> onClick_OK);
  Step In(Action<> enteredEvt = nullptr);
  Step Out(Action<> exitedEvt = nullptr);
  Step PlayMissionAnimation();
  Step PlayNewRecordAnimation();
  Step PlayPlayerExpUp();
  Step PlayCardExpUp();
  Step PlayGetReward();
  void Skip();
  // Also takes the skip action off the back key, whatever the value of active.
  void SetOKObj(bool active);
  void OnClick_OK();
  Ref<BattleTouchOccurredUI> CreateMeetingOccured();
  Ref<Transform> ParentToastTrans() const { return toastParentTrans; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Called from Skip, SetOKObj and OnDisable, so it can run several times for one showing.
  void DelSkipAction();

  Ref<Transform> toastParentTrans;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<ResultStarUI> starUI;
  Ref<ResultPlayerUI> playerUI;
  Ref<ResultCardUI> characterUI;
  Ref<ResultCardUI> memoryUI;
  Ref<ResultRewardUI> rewardUI;
  Ref<ResultNewRecordUI> newRecordUI;
  Ref<Transform> touchOccuredObj;
  OptionalRef<GameObject> touchOccurredPrefab;
  // Shown by Skip or by SetOKObj(true), whichever comes first.
  Ref<GameObject> okObj;
  Ref<Button> okBtn;
  Ref<Text> okBtnText;
  FIELDS(ResultUI, toastParentTrans, animInOut, starUI, playerUI, characterUI, memoryUI, rewardUI,
         newRecordUI, touchOccuredObj, touchOccurredPrefab, okObj, okBtn, okBtnText)

  Action<> onClick_OK;
};

}  // namespace TAVRO::SceneBattle::UI
