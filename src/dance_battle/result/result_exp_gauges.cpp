#include "dance_battle/result/result_exp_gauges.h"

#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/store_support.h"
#include "engine/anim/clip_event_call.h"
#include "ui_common/card/card_s_ui.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(ResultExpGauge)
COMPONENT(ResultPlayerUI)
COMPONENT(ResultCardUI)
COMPONENT(ResultCardBarUI)
CLIP_EVENT(ResultPlayerUI, LevelUpText)
CLIP_EVENT(ResultCardBarUI, LevelUpText)

namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr float kStepPause = 0.1f;
/// A rise covers a twelfth of the distance still to go each frame.
constexpr float kRiseDivisions = 12;
constexpr int kNameLimit = 8;
constexpr int kTopRankNeed = -1;

/// A character card is listed only with its own record and its master row; a memory card always.
bool IsListed(const Data::CharaCardData& card) { return card.charaCard && card.master_charaCard(); }
bool IsListed(const Data::MemoryCardData& /*card*/) { return true; }

/// The rank table's row of a rank; none past it.
Shared<Network::Response::MasterPlayerLv::List> RankRow(int rank) {
  return Data::CurrentMaster().GetMasterPlayerLvFromLv(rank);
}

void PlayEnd(const Ref<Animation>& animation, std::string_view clip) {
  const auto state = clip.empty() ? animation->DefaultState() : animation->State(clip);
  if (!state) return;
  state->time = state->length();
  state->enabled = true;
  animation->Sample();
}

}  // namespace

void ResultExpGauge::SetGaugeValue(float minValue, float maxValue, float value) {
  if (!gauge) return;
  gauge->minValue = minValue;
  gauge->maxValue = maxValue;
  gauge->SetValueWithoutNotify(value);
}

void ResultExpGauge::MinValue(float value) { gauge->minValue = value; }
void ResultExpGauge::MaxValue(float value) { gauge->maxValue = value; }
void ResultExpGauge::Value(float value) { gauge->SetValueWithoutNotify(value); }
void ResultExpGauge::ForceMaxValue() { Value(gauge->maxValue); }

void ResultExpGauge::DoProc(float value, Action<> maxValued, Action<> finished) {
  onMaxValued = std::move(maxValued);
  onFinished = std::move(finished);
  coProc = StartCoroutine(Proc(value));
}

void ResultExpGauge::Stop() {
  coProc.Stop();
  coProc = nullptr;
  SePlayer::StopSE(SeId::ExpUp);
}

Step ResultExpGauge::Proc(float value) {
  float remaining = value;
  while (remaining > 0) {
    // A gauge left without room (a card at its cap, the top rank) takes nothing more: the rest
    // is dropped rather than waited on for ever.
    if (!HasRoom()) break;
    const float current = gauge->value();
    const float room = gauge->maxValue - current;
    const float target = std::min(current + remaining, gauge->maxValue);
    const float add = remaining >= room ? room : remaining;
    co_await GaugeUpProc(target, add);
    remaining -= add;
    co_await Seconds(kStepPause);
  }
  SePlayer::StopSE(SeId::ExpUp);
  if (onFinished) onFinished();
}

Step ResultExpGauge::GaugeUpProc(float targetValue, float upValue) {
  SePlayer::PlaySE(SeId::ExpUp);
  while (gauge->value() < targetValue) {
    const float step = (gauge->value() + upValue) / kRiseDivisions;
    if (gauge->value() + step < targetValue) {
      Value(gauge->value() + step);
      co_await NextFrame();
      continue;
    }
    Value(targetValue);
    if (targetValue >= gauge->maxValue && onMaxValued) onMaxValued();
    co_return;
  }
}

void ResultPlayerUI::Awake() {
  UIBase::Awake();
  SetActive(numExpText, false);
}

void ResultPlayerUI::Start() {
  UIBase::Start();
  SetText(lvText, LocalizeManager::Get("BATTLE_RESULT_PLAYER_RANK"));
}

void ResultPlayerUI::SetPlayerName(const std::string& name) {
  // Counted in UTF-16 units, as the name's limit is.
  SetText(playerNameTxt,
          Utf16Length(name) > kNameLimit ? Utf16Substring(name, 0, kNameLimit) + "..." : name);
}

void ResultPlayerUI::SetPlayerRank(int rank) {
  SetText(numLvText, Format(LocalizeManager::Get("BATTLE_RESULT_PLAYER_RANK_NUM"), rank));
}

void ResultPlayerUI::Init(User old, User current, int rp, int vipRp, bool expCampaign) {
  if (Data::CurrentMaster().master_player_lv.list.empty()) return;
  oldInfo = std::move(old);
  currentInfo = std::move(current);
  getRp = rp;
  getVipRp = vipRp;
  isExpCampaign = expCampaign;
  IsExpEnd = false;
  SetPlayerName(currentInfo ? currentInfo->name : std::string());
  shownRank = oldInfo ? oldInfo->level : 1;
  SetPlayerRank(shownRank);
  const auto row = RankRow(shownRank);
  if (!row) {
    IsExpEnd = true;
    return;
  }
  int inRank = 0;
  if (oldInfo &&
      Data::CurrentMaster().master_player_lv.TryGetRankDifferenceRp(shownRank, oldInfo->rp, inRank))
    rpGauge->SetGaugeValue(0, static_cast<float>(row->need_exp), static_cast<float>(inRank));
  if (vipRp >= 1) {
    SetText(textNumPlus, Format(LocalizeManager::Get("BATTLE_RESULT_PLAYER_VIP_EXP_NUM"), vipRp));
    SetActive(textNumPlus, false);
  }
  SetActive(vipObj, vipRp >= 1);
}

int ResultPlayerUI::MaxPlayerLv() const {
  int top = oldInfo ? oldInfo->level : 1;
  const auto& list = Data::CurrentMaster().master_player_lv.list;
  if (list.empty()) return top;
  top = 0;
  for (const auto& row : list)
    if (row) top = std::max(top, row->lv);
  return top;
}

void ResultPlayerUI::ShowGained() {
  SetText(numExpText, Format(LocalizeManager::Get("BATTLE_RESULT_PLAYER_EXP_NUM"),
                             getRp - std::max(getVipRp, 0)));
  SetActive(numExpText, true);
  if (getVipRp > 0) SetActive(textNumPlus, true);
}

void ResultPlayerUI::ShowTopRank() {
  SetText(numExpText, LocalizeManager::Get("BATTLE_RESULT_PLAYER_RANK_MAX"));
  SetActive(numExpText, true);
  if (getVipRp > 0) SetActive(textNumPlus, true);
  rpGauge->ForceMaxValue();
  IsExpEnd = true;
}

void ResultPlayerUI::OnRankFilled() {
  if (shownRank < maxPlayerLv) ++shownRank;
  const auto row = RankRow(shownRank);
  if (!row || row->need_exp == kTopRankNeed) return;
  PlayLvUpAnim();
  SePlayer::PlaySE(SeId::LevelUp);
  rpGauge->SetGaugeValue(0, static_cast<float>(row->need_exp), 0);
}

Step ResultPlayerUI::PlayRpGaugeProcess() {
  // Without a rank table the part kept no rows: there is no rank to show.
  if (!oldInfo) co_return;
  maxPlayerLv = MaxPlayerLv();
  if (oldInfo->level >= maxPlayerLv) {
    ShowTopRank();
    co_return;
  }
  ShowGained();
  numExpAnim->Play(isExpCampaign ? "EXP_On_EventBoost" : "EXP_On");
  rpGauge->DoProc(static_cast<float>(getRp), {this, &ResultPlayerUI::OnRankFilled},
                  {this, [this] { IsExpEnd = true; }});
  co_await Until([this] { return IsExpEnd; });
}

void ResultPlayerUI::PlayLvUpAnim() { anim->Play(); }

void ResultPlayerUI::LevelUpText() { SetPlayerRank(shownRank); }

void ResultPlayerUI::Skip() { StartCoroutine(SkipProc()); }

Step ResultPlayerUI::SkipProc() {
  if (!oldInfo) co_return;
  maxPlayerLv = MaxPlayerLv();
  if (oldInfo->level >= maxPlayerLv) {
    ShowTopRank();
    co_return;
  }
  ShowGained();
  if (!currentInfo) co_return;
  rpGauge->Stop();
  shownRank = currentInfo->level;
  SetPlayerRank(shownRank);
  const bool rose = currentInfo->level > oldInfo->level;
  const auto row = RankRow(rose ? currentInfo->level : oldInfo->level);
  if (row) {
    rpGauge->MinValue(0);
    // The top rank's row needs -1: its gauge is left without room rather than with a range
    // that ends below its start.
    rpGauge->MaxValue(static_cast<float>(std::max(row->need_exp, 0)));
  }
  if (rose) PlayEnd(anim, {});
  co_await NextFrame();
  int inRank = 0;
  if (row && Data::CurrentMaster().master_player_lv.TryGetRankDifferenceRp(shownRank,
                                                                           currentInfo->rp, inRank))
    rpGauge->Value(static_cast<float>(inRank));
}

void ResultCardBarUI::Init(Result::CardStatusData prev, Result::CardStatusData next, int exp) {
  if (Data::CurrentMaster().master_card_lv.list.empty()) {
    IsExpEnd = true;
    return;
  }
  cardUI = nullptr;
  prevCardStatus = prev;
  nextCardStatus = next;
  IsExpEnd = false;
  getExp = exp;
  shownLevel = prev.Level;
  expGauge->SetGaugeValue(0, static_cast<float>(prev.Exp + prev.NextNeedExp),
                          static_cast<float>(prev.Exp));
}

void ResultCardBarUI::ShowCap() {
  SetText(numExpText, LocalizeManager::Get("BATTLE_RESULT_CARD_LV_MAX"));
  SetActive(numExpText, true);
  SetActive(expGauge->gameObject(), false);
  IsExpEnd = true;
}

void ResultCardBarUI::OnLevelFilled() {
  if (shownLevel != nextCardStatus.MaxLevel) {
    ++shownLevel;
    const auto row = Data::CurrentMaster().GetMasterCardLvFromLv(shownLevel);
    if (!row) return;
    PlayLvUpAnim();
    SePlayer::PlaySE(SeId::LevelUp);
    expGauge->SetGaugeValue(0, static_cast<float>(row->need_exp), 0);
    return;
  }
  expGauge->SetGaugeValue(0, static_cast<float>(nextCardStatus.Exp + nextCardStatus.NextNeedExp),
                          static_cast<float>(nextCardStatus.Exp));
}

void ResultCardBarUI::PlayExpGaugeProgress() {
  if (prevCardStatus.Level == prevCardStatus.MaxLevel) {
    ShowCap();
    return;
  }
  SetText(numExpText, Format(LocalizeManager::Get("BATTLE_RESULT_EXP"), getExp));
  SetActive(numExpText, true);
  expGauge->DoProc(static_cast<float>(getExp), {this, &ResultCardBarUI::OnLevelFilled},
                   {this, [this] {
                      expGauge->Stop();
                      IsExpEnd = true;
                    }});
}

void ResultCardBarUI::PlayLvUpAnim() { anim->Play(LvUpAnimationName); }

void ResultCardBarUI::LevelUpText() { SetCardLevel(shownLevel); }

void ResultCardBarUI::SetCardLevel(int level) {
  if (!cardUI) cardUI = gameObject()->GetComponentInChildren<Common::Card::CardSUI>();
  cardUI->SetLv(level);
}

void ResultCardBarUI::Skip() { StartCoroutine(SkipProc()); }

Step ResultCardBarUI::SkipProc() {
  if (prevCardStatus.Level == prevCardStatus.MaxLevel) {
    ShowCap();
    co_return;
  }
  SetText(numExpText, Format(LocalizeManager::Get("BATTLE_RESULT_EXP"), getExp));
  SetActive(numExpText, true);
  expGauge->Stop();
  shownLevel = nextCardStatus.Level;
  SetCardLevel(shownLevel);
  const bool rose = nextCardStatus.Level > prevCardStatus.Level;
  if (rose) PlayEnd(anim, LvUpAnimationName);
  const Result::CardStatusData& range = rose ? nextCardStatus : prevCardStatus;
  expGauge->MinValue(0);
  expGauge->MaxValue(static_cast<float>(range.Exp + range.NextNeedExp));
  co_await NextFrame();
  expGauge->Value(static_cast<float>(nextCardStatus.Exp));
}

void ResultCardUI::Init(const Data::Rows<Data::CharaCardData>& prevTeamCharacters,
                        const Data::Rows<Data::CharaCardData>& nextTeamCharacters,
                        const std::vector<Result::CardStatusData>& prevStatus, int exp) {
  SetText(titleText, LocalizeManager::Get("BATTLE_RESULT_CHARA"));
  AddRows(prevTeamCharacters, nextTeamCharacters, prevStatus, exp);
}

void ResultCardUI::Init(const Data::Rows<Data::MemoryCardData>& prevTeamCharacters,
                        const Data::Rows<Data::MemoryCardData>& nextTeamCharacters,
                        const std::vector<Result::CardStatusData>& prevStatus, int exp) {
  SetText(titleText, LocalizeManager::Get("BATTLE_RESULT_MEMORY"));
  AddRows(prevTeamCharacters, nextTeamCharacters, prevStatus, exp);
}

template <class Card>
void ResultCardUI::AddRows(const Data::Rows<Card>& prevTeamCharacters,
                           const Data::Rows<Card>& nextTeamCharacters,
                           const std::vector<Result::CardStatusData>& prevStatus, int exp) {
  if (prevTeamCharacters.empty() || nextTeamCharacters.empty()) return;
  for (const auto& card : nextTeamCharacters) {
    if (!card || !IsListed(*card)) continue;
    const auto before = std::ranges::find_if(prevTeamCharacters, [&](const auto& old) {
      return old && old->row().id == card->row().id;
    });
    if (before == prevTeamCharacters.end()) continue;
    const auto status =
        std::ranges::find(prevStatus, card->row().card_id, &Result::CardStatusData::CardId);
    AddRow(*card, status != prevStatus.end() ? *status : Result::CardStatusData{}, exp);
  }
}

void ResultCardUI::AddRow(const Data::CardData& card, Result::CardStatusData prev, int exp) {
  const auto row = Instantiate<ResultCardBarUI>(cloneObj->gameObject(), parentTrans);
  const auto icon = Instantiate<Common::Card::CardSUI>(cardSPrefab, row->CardParent());
  if (const auto* chara = dynamic_cast<const Data::CharaCardData*>(&card)) {
    icon->Init(chara->charaCard, prev.Level);
  } else if (const auto* memory = dynamic_cast<const Data::MemoryCardData*>(&card)) {
    icon->Init(memory->memoryCard, prev.Level);
  }
  icon->SetNewMark(false);
  row->Init(prev, Result::CardStatusData::Of(card), exp);
  SetActive(row->gameObject(), true);
  cardBars.push_back(row);
}

bool ResultCardUI::IsExpProcFinished() const {
  return std::ranges::all_of(cardBars, [](const auto& bar) { return !bar || bar->IsExpEnd; });
}

void ResultCardUI::Skip() {
  for (const auto& bar : cardBars)
    if (bar) bar->Skip();
}

}  // namespace TAVRO::SceneBattle::UI
