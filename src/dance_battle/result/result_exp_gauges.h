#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "dance_battle/result/card_status_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/slider.h"
#include "net/records/account.h"

namespace TAVRO::Common::Card {
class CardSUI;
}

namespace TAVRO::SceneBattle::UI {

/// A gauge that fills by an amount, reporting each time it reaches its maximum so that its owner
/// can give it the next level's range.
class ResultExpGauge : public UIBase {
 public:
  void SetGaugeValue(float minValue, float maxValue, float value);
  void MinValue(float value);
  void MaxValue(float value);
  void Value(float value);
  void ForceMaxValue();
  void DoProc(float value, Action<> onMaxValued, Action<> onFinished);
  void Stop();

 private:
  Step Proc(float value);
  Step GaugeUpProc(float targetValue, float upValue);
  bool HasRoom() const { return gauge && gauge->maxValue > gauge->value(); }

  Ref<Slider> gauge;
  FIELDS(ResultExpGauge, gauge)

  Action<> onMaxValued;
  Action<> onFinished;
  Coroutine coProc;
};

/// The player's name, rank and RP gauge with the RP gained.
class ResultPlayerUI : public UIBase {
 public:
  using User = Shared<Network::Response::User::List>;

  void Init(User oldInfo, User currentInfo, int rp, int vipRp, bool expCampaign);
  void SetPlayerName(const std::string& name);
  void SetPlayerRank(int rank);
  Step PlayRpGaugeProcess();
  void Skip();
  void PlayLvUpAnim();
  void LevelUpText();
  bool IsExpEnd = true;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Step SkipProc();
  int MaxPlayerLv() const;
  void ShowGained();
  void ShowTopRank();
  void OnRankFilled();

  Ref<Animation> anim;
  Ref<Text> playerNameTxt;
  Ref<Text> numLvText;
  Ref<Text> lvText;
  Ref<ResultExpGauge> rpGauge;
  Ref<Text> numExpText;
  Ref<Animation> numExpAnim;
  OptionalRef<GameObject> vipObj;
  OptionalRef<Text> textNumPlus;
  FIELDS(ResultPlayerUI, anim, playerNameTxt, numLvText, lvText, rpGauge, numExpText, numExpAnim,
         vipObj, textNumPlus)

  User oldInfo;
  User currentInfo;
  int shownRank = 1;
  /// The top rank of the rank table, taken as the roll or its skip starts.
  int maxPlayerLv = 1;
  int getRp = 0;
  int getVipRp = 0;
  bool isExpCampaign = false;
};

/// One card's experience: its icon, the experience gained and a gauge that rolls over at each
/// level reached.
class ResultCardBarUI : public UIBase {
 public:
  static constexpr std::string_view LvUpAnimationName = "LvUp_Card";

  void Init(Result::CardStatusData prev, Result::CardStatusData next, int exp);
  void PlayExpGaugeProgress();
  void Skip();
  void SetCardLevel(int level);
  void PlayLvUpAnim();
  void LevelUpText();
  Ref<Transform> CardParent() const { return parentTrans; }
  bool IsExpEnd = true;

 private:
  Step SkipProc();
  void ShowCap();
  void OnLevelFilled();

  Ref<Animation> anim;
  Ref<Transform> parentTrans;
  Ref<ResultExpGauge> expGauge;
  Ref<Text> numExpText;
  FIELDS(ResultCardBarUI, anim, parentTrans, expGauge, numExpText)

  Result::CardStatusData prevCardStatus;
  Result::CardStatusData nextCardStatus;
  Ref<Common::Card::CardSUI> cardUI;
  int getExp = 0;
  int shownLevel = 1;
};

/// The rows of a team's character cards or memory cards.
class ResultCardUI : public UIBase {
 public:
  void Init(const Data::Rows<Data::CharaCardData>& prevTeamCharacters,
            const Data::Rows<Data::CharaCardData>& nextTeamCharacters,
            const std::vector<Result::CardStatusData>& prevStatus, int exp);
  void Init(const Data::Rows<Data::MemoryCardData>& prevTeamCharacters,
            const Data::Rows<Data::MemoryCardData>& nextTeamCharacters,
            const std::vector<Result::CardStatusData>& prevStatus, int exp);
  bool IsExpProcFinished() const;
  void Skip();
  const std::vector<Ref<ResultCardBarUI>>& CardBars() const { return cardBars; }

 private:
  template <class Card>
  void AddRows(const Data::Rows<Card>& prevTeamCharacters,
               const Data::Rows<Card>& nextTeamCharacters,
               const std::vector<Result::CardStatusData>& prevStatus, int exp);
  void AddRow(const Data::CardData& card, Result::CardStatusData prev, int exp);

  Ref<GameObject> cardSPrefab;
  Ref<Text> titleText;
  Ref<Transform> parentTrans;
  Ref<ResultCardBarUI> cloneObj;
  bool isMemory = false;
  FIELDS(ResultCardUI, cardSPrefab, titleText, parentTrans, cloneObj, isMemory)

  std::vector<Ref<ResultCardBarUI>> cardBars;
};

}  // namespace TAVRO::SceneBattle::UI
