/*
 * Shows what a play earned: a card's experience filling its gauge level by level, and a reward
 * item with its marks. `Initialize` puts the gauge at the card's state before the play and works
 * out the gain from the states before and after. While `isPlayingExpAnimation` is set, `Update`
 * hands that gain out in whole points, with `expCount_` holding what has been given so far.
 * `SkipAnimation` goes straight to the state after the play. Both ways end with `isEndedAnimation`
 * set.
 */
#include "rhythm_game/ui/result/result_card_icon_ui.h"

#include <cmath>

#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "net/response_cache.h"
#include "ui_common/card/card_loader.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ResultCardIconUI)
COMPONENT(ResultRewardItemUI)

namespace {

using Network::ResponseCache;

// Picks the card that matches the kind, or null when it is absent. The pointer is borrowed from
// the shared one, so it is good only while that is held.
const Data::CardData* Card(const Shared<Data::CharaCardData>& chara,
                           const Shared<Data::MemoryCardData>& memory, bool isCharacter) {
  if (isCharacter) return chara ? chara.get() : nullptr;
  return memory ? memory.get() : nullptr;
}

/// The experience at which a card's level `lv` starts.
int TotalExpAt(int lv) {
  return ResponseCache::Tables().master_card_lv.GetTotalNeedExpToPrevRank(lv);
}

}  // namespace

std::string ResultCardIconUI::InitializeParam::CardCode() const {
  const Data::CardData* after = Card(afterCharaCard, afterMemoryCard, IsCharacter());
  return after ? after->master().card_code : "";
}

int ResultCardIconUI::InitializeParam::BeforeLevel() const {
  const Data::CardData* card = Card(prevCharaCard, prevMemoryCard, IsCharacter());
  // A card that was not there before counts as level 1 with no experience, so its gain is measured
  // from the start.
  return card ? card->row().level : 1;
}

int ResultCardIconUI::InitializeParam::AfterLevel() const {
  const Data::CardData* card = Card(afterCharaCard, afterMemoryCard, IsCharacter());
  return card ? card->row().level : 1;
}

int ResultCardIconUI::InitializeParam::BeforeExp() const {
  const Data::CardData* card = Card(prevCharaCard, prevMemoryCard, IsCharacter());
  return card ? card->row().exp : 0;
}

int ResultCardIconUI::InitializeParam::AfterExp() const {
  const Data::CardData* card = Card(afterCharaCard, afterMemoryCard, IsCharacter());
  return card ? card->row().exp : 0;
}

int ResultCardIconUI::InitializeParam::AcquiredExp() const {
  // Experience is stored within the level, so both sides are first made totals. If level 2 starts
  // at 100 and level 3 at 250, going from level 2 with 30 to level 3 with 20 is 270 - 130 = 140. A
  // negative difference gives 0.
  return std::max(
      0, (TotalExpAt(AfterLevel()) + AfterExp()) - (TotalExpAt(BeforeLevel()) + BeforeExp()));
}

void ResultCardIconUI::Initialize(InitializeParam param) {
  initParam = std::move(param);
  if (imageIcon) Common::Card::CardLoader::LoadCardSTexture(initParam.CardCode(), 0, imageIcon);
  SetExpGaugeParameters(initParam.BeforeLevel(), static_cast<float>(initParam.BeforeExp()));
  acquiredExp = initParam.AcquiredExp();
  expCount_ = 0;
  isEndedAnimation = false;
  isPlayingExpAnimation = false;
  textAcquiredExp->text = fmt::format("+{}", acquiredExp);
  if (animationLvUp) animationLvUp->gameObject()->SetActive(false);
  if (effectLvUp) effectLvUp->SetActive(false);
}

void ResultCardIconUI::SetExpGaugeParameters(int lv, float exp) {
  sliderExp->minValue = 0;
  // The maximum is set before the value, so the value lands on the new level's scale; a level
  // without a row keeps the previous maximum.
  if (const auto row = ResponseCache::Tables().GetMasterCardLvFromLv(lv))
    sliderExp->maxValue = static_cast<float>(row->need_exp);
  sliderExp->SetValueWithoutNotify(exp);
  currentLv_ = lv;
}

void ResultCardIconUI::Update() {
  if (!isPlayingExpAnimation) return;
  const float maximum = sliderExp->maxValue;
  // A whole gauge takes about `ExpGaugeSec` at any level: with a maximum of 200, a frame lasting a
  // quarter of that time gives 50 points.
  const int step = static_cast<int>(std::floor(maximum * Time::deltaTime() / ExpGaugeSec));
  // The last step is cut to what is left, so the count ends exactly on `acquiredExp`.
  const int amount = std::min(step, acquiredExp - expCount_);
  const float value = sliderExp->value();
  // A level whose gauge holds nothing (the table's top needs no experience) is never filled: read
  // as full, it would raise the level shown once a frame without end.
  if (value + static_cast<float>(amount) >= maximum && maximum > 0) {
    // The surplus carries over: 180 of 200 plus 50 is 230, which leaves 30 on the next level.
    SetExpGaugeParameters(currentLv_ + 1, value + static_cast<float>(amount) - maximum);
    PlayLevelUpAnimation();
  } else {
    sliderExp->SetValueWithoutNotify(value + static_cast<float>(amount));
  }
  expCount_ += amount;
  // With nothing acquired this already holds on the first running frame, so the animation still
  // reports its end.
  if (expCount_ >= acquiredExp) {
    isEndedAnimation = true;
    isPlayingExpAnimation = false;
  }
}

void ResultCardIconUI::PlayLevelUpAnimation() {
  if (!animationLvUp) return;
  if (!animationLvUp->gameObject()->activeSelf()) animationLvUp->gameObject()->SetActive(true);
  animationLvUp->Play();
}

void ResultCardIconUI::SkipAnimation() {
  // The gauge takes the card's own final values instead of adding up the remaining steps, and
  // several levels gained play the level-up clip once.
  SetExpGaugeParameters(initParam.AfterLevel(), static_cast<float>(initParam.AfterExp()));
  if (initParam.AfterLevel() > initParam.BeforeLevel()) PlayLevelUpAnimation();
  isEndedAnimation = true;
  isPlayingExpAnimation = false;
}

void ResultRewardItemUI::Initialize(int /*itemId*/, bool rankS, bool combo) {
  rewardRankSMark->SetActive(rankS);
  rewardComboFinishMark->SetActive(combo);
}

void ResultRewardItemUI::PlayAnimation() {
  if (animation) animation->Play();
}

void ResultRewardItemUI::SkipAnimation() {
  if (!animation || !animation->isPlaying()) return;
  for (const Ref<AnimationState>& state : animation->states()) {
    if (state->enabled) state->SetNormalizedTime(1);
  }
  // Moving the states' time does not pose the object by itself; sampling applies the final pose at
  // once.
  animation->Sample();
}

bool ResultRewardItemUI::IsPlayingAnimation() const { return animation && animation->isPlaying(); }

}  // namespace TAVRO::RhythmGame::UI
