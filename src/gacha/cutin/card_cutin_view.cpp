/*
 * Fills and animates a cut-in view: clips that a tap can jump to their end, panels that compare a
 * skill level or an item count before and after, and the view's own canvas and art. The Play
 * methods all go through PlayStep, which notes the clip so that Skip can find it later. The two
 * panels look up master data and localized texts, then write slot 0 for the state before and slot
 * 1 for the state after. Neither panel clears its slots, so Init has to run again for another
 * reward.
 */
#include "gacha/cutin/card_cutin_view.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/assets/resources.h"
#include "gacha/animation/gacha_clip_players.h"

namespace TAVRO::CardCutin {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::GeneralImageManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Indices into the panels' slot lists, which hold the "before" widget first and the "after" widget
// second.
constexpr int kBefore = 0;
constexpr int kAfter = 1;
/// Levels above this read as the maximum.
constexpr int kLastNumberedLevel = 9;
constexpr int kActiveSkillTie = 2;
constexpr int kMemoryPassiveTie = 1;

// Gives null when the list is shorter than the index asks for, so a template may leave out a slot.
// The index must not be negative, as only the upper end is checked.
template <class T>
Ref<T> Slot(const std::vector<Ref<T>>& slots, int index) {
  return index < static_cast<int>(slots.size()) ? slots[index] : nullptr;
}

// Level 9 still reads as a number; level 10 already reads as the localized maximum text.
std::string LevelText(int level) {
  return level <= kLastNumberedLevel ? Format("{0:#,0}", level)
                                     : LocalizeManager::Get("GACHA_CARDCUTIN_SKILL_LV_MAX");
}

}  // namespace

COMPONENT(CardCutinAnimation)
COMPONENT(CardCutinSkillInfo)
COMPONENT(CardCutinItemInfo)
COMPONENT(CardCutinView)

Step CardCutinAnimation::PlayStep(std::string clip, Action<> onFinished, bool isImmediate) {
  // Noted before the wait, so a tap that comes while the clip runs already finds it. It is not
  // cleared when the clip ends, so a later Skip snaps the same clip to its end again.
  skipTarget = clip;
  // The name was taken by value and so lives in the coroutine's frame for the whole wait, even
  // though the callers pass temporaries.
  co_await Gacha::Animation::PlayClip(*this, clip, std::move(onFinished), isImmediate);
}

Step CardCutinAnimation::PlayCardNormalIn(Action<> onFinished, bool isImmediate) {
  return PlayStep(std::string(CardNormalInClipName), std::move(onFinished), isImmediate);
}
Step CardCutinAnimation::PlayCardRareIn(Action<> onFinished, bool isImmediate) {
  return PlayStep(std::string(CardRareInClipName), std::move(onFinished), isImmediate);
}
Step CardCutinAnimation::PlaySkillLvUp(Action<> onFinished, bool isImmediate) {
  // This method is not a coroutine itself, so the sound starts at the call and not when the
  // returned step is awaited. It also plays when isImmediate is set.
  SePlayer::PlaySE(SeId::CardDuplicateLvUp);
  return PlayStep(std::string(SkillLvUpClipName), std::move(onFinished), isImmediate);
}
Step CardCutinAnimation::PlayItemChange(Action<> onFinished, bool isImmediate) {
  SePlayer::PlaySE(SeId::CardDuplicateSand);
  return PlayStep(std::string(ItemChangeClipName), std::move(onFinished), isImmediate);
}
Step CardCutinAnimation::PlayCardPartsIn(Action<> onFinished, bool isImmediate) {
  return PlayStep(std::string(CardPartsClipName), std::move(onFinished), isImmediate);
}
Step CardCutinAnimation::PlayItemIn(Action<> onFinished, bool isImmediate) {
  return PlayStep(std::string(ItemClipName), std::move(onFinished), isImmediate);
}

void CardCutinAnimation::Skip() {
  if (!skipTarget.empty()) SkipAnimation(skipTarget);
}

void CardCutinAnimation::SkipAnimation(std::string_view clipName) {
  Gacha::Animation::SnapToEnd(*this, clipName);
}

// Starts the sound only if it is not already playing: a skip during the level-up clip does not
// double it, and a skip before that clip began still lets it be heard. The clip is named outright,
// so the result does not depend on skipTarget.
void CardCutinAnimation::SkipSkillUp() {
  if (!SePlayer::IsPlaying(SeId::CardDuplicateLvUp)) SePlayer::PlaySE(SeId::CardDuplicateLvUp);
  SkipAnimation(SkillLvUpClipName);
}

void CardCutinAnimation::SkipItemChange() {
  if (!SePlayer::IsPlaying(SeId::CardDuplicateSand)) SePlayer::PlaySE(SeId::CardDuplicateSand);
  SkipAnimation(ItemChangeClipName);
}

void CardCutinSkillInfo::Awake() {
  UIBase::Awake();
  SetText(textSkillUp, LocalizeManager::Get("GACHA_CARDCUTIN_SKILL_LV_UP"));
}

bool CardCutinSkillInfo::Init(const Shared<Data::CharaCardData>& card, int prevLevel,
                              int nextLevel) {
  // Leaves before any slot is written, so on false the panel still shows whatever it held and the
  // caller should not present it.
  if (!card || !card->master_charaCard() || !card->active()) return false;
  const auto icon =
      SceneBattle::PassiveSkillController::GetSkillIconNo(card->master().card_id, kActiveSkillTie);
  // The passive text is optional: without it the active skill's value stands alone.
  const auto inActive = card->passive_inActive();
  const std::string skillText =
      inActive && inActive->passiveSkill ? inActive->passiveSkill->long_info : "";
  const int skillId = card->active()->active_skill_id;
  const auto& levels = Data::CardDataManager::masterActiveSkill().list;
  for (const bool isBefore : {true, false}) {
    const int level = isBefore ? prevLevel : nextLevel;
    // Master rows are one per skill and level, so both have to match. If there is no such row the
    // result is null, and Set then shows level 0 and a value of 0 instead of failing.
    const auto row = Data::FindFirst(levels, [&](const auto& skill) {
      return skill.active_skill_id == skillId && skill.level == level;
    });
    Set(row, icon.categoryNo, icon.skillNo, skillText, card->master_charaCard()->active_skill_name,
        isBefore);
  }
  return true;
}

bool CardCutinSkillInfo::Init(const Shared<Data::MemoryCardData>& card, int prevLevel,
                              int nextLevel) {
  if (!card || !card->master_memoryCard() || !card->passive() || !card->passive()->passiveSkill)
    return false;
  const auto icon = SceneBattle::PassiveSkillController::GetSkillIconNo(
      card->master().card_id, kMemoryPassiveTie, nullptr, card);
  const int skillId = card->master_memoryCard()->passive_skill_id;
  // A fresh object for each side, since Set resolves the skill at a single level.
  for (const bool isBefore : {true, false}) {
    Data::PassiveSkillData skill;
    skill.Set(skillId, isBefore ? prevLevel : nextLevel);
    Set(skill, icon.categoryNo, icon.skillNo, card->master_memoryCard()->passive_skill_name,
        isBefore);
  }
  return true;
}

void CardCutinSkillInfo::Set(const Shared<Network::Response::MasterActiveSkill::List>& activeSkill,
                             int categoryNo, int skillNo, const std::string& skillText,
                             std::string skillName, bool isBefore) {
  // Dividing by a float keeps the fraction: a stored 1250 is passed to the format as 12.5.
  const std::string value = Format(LocalizeManager::Get("CONTACTS_SKILL_VALUE"),
                                   activeSkill ? activeSkill->skill_value / 100.0f : 0.0f);
  SetSlot(isBefore ? kBefore : kAfter, activeSkill ? activeSkill->level : 0, categoryNo, skillNo,
          value + skillText, std::move(skillName));
}

void CardCutinSkillInfo::Set(const Data::PassiveSkillData& passiveSkill, int categoryNo,
                             int skillNo, std::string skillName, bool isBefore) {
  // A level without a master row is shown as level 0 with an empty description.
  const auto& row = passiveSkill.passiveSkill;
  SetSlot(isBefore ? kBefore : kAfter, row ? row->level : 0, categoryNo, skillNo,
          row ? row->long_info : "", std::move(skillName));
}

void CardCutinSkillInfo::SetSlot(int slot, int level, int categoryNo, int skillNo, std::string info,
                                 std::string skillName) {
  SetText(Slot(textSkillName, slot), std::move(skillName));
  SetText(Slot(textSkillLvNum, slot), LevelText(level));
  SetText(Slot(textSkillInfo, slot), std::move(info));
  // Category 2 and skill 15 give "Battle/icon_skill_02_015". When no such texture loads, the slot
  // keeps its present image.
  if (const auto texture =
          Resources::Load<Texture>(Format("Battle/icon_skill_{0:D2}_{1:D3}", categoryNo, skillNo)))
    SetTexture(Slot(imageIconSkill, slot), texture);
}

void CardCutinItemInfo::Init(const Shared<Data::ItemData>& data, int prevCount, int nextCount) {
  // Without master data there is no title or icon path to show, so the panel is left as it was.
  if (!data || !data->MasterData()) return;
  const auto master = data->MasterData();
  SetText(textInfo, Format(LocalizeManager::Get("GACHA_CARDCUTIN_ITEMCHANGE_INFO"), master->title));
  Set(master->ItemHeaderIconPath(), master->title, prevCount, true);
  Set(master->ItemHeaderIconPath(), master->title, nextCount, false);
}

void CardCutinItemInfo::Set(const std::string& imagePath, const std::string& itemName, int count,
                            bool isBefore) {
  const int slot = isBefore ? kBefore : kAfter;
  // The image is loaded only when the template has an icon in this slot; the name and count are
  // written either way.
  if (const Ref<RawImage> icon = Slot(imageIcon, slot)) GeneralImageManager::Load(imagePath, icon);
  SetText(Slot(textItemName, slot),
          Format(LocalizeManager::Get("GACHA_CARDCUTIN_ITEMCHANGE_NAME"), itemName));
  SetText(Slot(textNum, slot),
          Format(LocalizeManager::Get("GACHA_CARDCUTIN_ITEMCHANGE_NUM"), count));
}

void CardCutinView::SetAttributeIconColor(int sinsType) {
  // The order is the sin numbering, counted from 1: 1 takes prideColor and 7 takes slothColor. Any
  // other number, such as the -1 of an unfilled record, leaves the icon's colour alone.
  const std::array<const Color*, 7> bySin = {&prideColor, &greedColor,   &envyColor, &wrathColor,
                                             &lustColor,  &glutonyColor, &slothColor};
  if (sinsType < 1 || sinsType > static_cast<int>(bySin.size())) return;
  SetColor(imageAttribute, *bySin[sinsType - 1]);
}

void CardCutinView::Awake() {
  UIBase::Awake();
  // A view without its own canvas draws on the one it is placed in, so there is nothing to
  // register or give a camera.
  if (!canvas) return;
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

void CardCutinView::OnDestroy() {
  // Takes the art off the three layers before the base class tears down, so that none of them goes
  // on pointing at a card's texture.
  for (const OptionalRef<RawImage>& image : CutinTextures()) SetTexture(image, nullptr);
  UIBase::OnDestroy();
}

}  // namespace TAVRO::CardCutin
