/*
 * Shows passive skills as bars in a column: one for each effect sent in battle, or one for each
 * memory card of a team. BattlePassiveSkillUI waits for room, hurrying older bars out if there is
 * none, then makes a bar and fills it with icon, text, picture and marks. In battle, the handler
 * given to the bar's animation passes the effect on to the action from Init, so the effect follows
 * the bar's clip. The coroutine that made a bar destroys it when it has stopped playing.
 */
#include "dance_battle/ui/battle_passive_skill_ui.h"

#include <algorithm>
#include <cmath>

#include "content/localize/localize_manager.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/teams/team_data_manager.h"
#include "engine/anim/clip_event_call.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "ui_common/card/card_loader.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattlePassiveSkillBarAnimation)
COMPONENT(BattlePassiveSkillIconUI)
COMPONENT(BattlePassiveSkillUI)
// The events of the bar's entry.
CLIP_EVENT(BattlePassiveSkillBarAnimation, BuffEffect)
CLIP_EVENT(BattlePassiveSkillBarAnimation, Arrived)
CLIP_EVENT(BattlePassiveSkillBarAnimation, Leaving)

namespace {

using IconNo = PassiveSkillController::IconNo;
using Localize::LocalizeManager;

constexpr int kLastIconCategory = 19;

/// Raising effects, cancels of lowering ones, extensions of raising ones, status bonus up, the
/// meeting chance and reflection read as good news; instant changes by their skill number.
bool IsGood(IconNo icon) {
  switch (icon.categoryNo) {
    case 1:
    case 4:
    case 5:
    case 8:
    case 10:
    case 13:
      return true;
    case 7:
      // Odd skill numbers raise and even ones do not: 3 is good, 4 is not.
      return icon.skillNo % 2 == 1;
    default:
      return false;
  }
}

}  // namespace

// Returns true only if this call is what sends the bar off, so a caller can go on to another bar
// when this one is already leaving. A bar still on its way in is just marked, and Arrived plays
// the exit clip once the entry has got that far.
bool BattlePassiveSkillBarAnimation::Hurry() {
  if (leaving) return false;
  leaving = true;
  if (arrived) anim->Play(kBarOut);
  return true;
}

void BattlePassiveSkillBarAnimation::Arrived() {
  arrived = true;
  if (leaving) anim->Play(kBarOut);
}

void BattlePassiveSkillIconUI::ShowIcon(IconNo icon) {
  if (const auto sprite = Resources::Load<Sprite>(PassiveSkillController::IconPath(icon)))
    SetSprite(iconImage, sprite);
  SetText(icontext,
          PassiveSkillController::GetPassiveSkillEffectName(icon.categoryNo, icon.skillNo));
}

void BattlePassiveSkillIconUI::ShowMarks(IconNo icon) {
  const bool good = IsGood(icon);
  for (const auto& mark : buff) SetActive(mark, good);
  // Categories from kLastIconCategory up that are not good get neither mark: category 7 with skill
  // 2 shows the debuff mark, category 20 shows none.
  for (const auto& mark : debuff) SetActive(mark, !good && icon.categoryNo < kLastIconCategory);
}

void BattlePassiveSkillIconUI::ShowCard(const std::string& code, int imageNo) {
  Common::Card::CardLoader::LoadCardSTexture(code, imageNo, cardImage, nullptr, cardImageDefault);
}

void BattlePassiveSkillIconUI::ShowRivalSilhouette(int attribute) {
  if (const auto picture = Resources::Load<Texture>(SilhouettePath(attribute)))
    cardImage->texture = picture;
}

std::string BattlePassiveSkillIconUI::SilhouettePath(int attribute) {
  // The attribute is padded to six digits, so 12 gives "Battle/02_Enemy_S/Enemy_S_000012".
  return Format("Battle/02_Enemy_S/Enemy_S_{0:D6}", attribute);
}

void BattlePassiveSkillIconUI::Init(Shared<BuffSendData> sendData,
                                    Action<Shared<BuffSendData>> buffAction) {
  // The action and the data are stored before the animation gets its handler, because BuffAction
  // uses both.
  action = std::move(buffAction);
  buffSendData = sendData;
  anim->Init({this, &BattlePassiveSkillIconUI::BuffAction});
  const IconNo icon{sendData->categoryNo, sendData->skillNo};
  ShowIcon(icon);
  SetText(typeText, LocalizeManager::Get(sendData->isChara ? "BATTLE_SKILL_TYPE_CHARA"
                                                           : "BATTLE_SKILL_TYPE_MEMORY"));
  // A rival's effect shows a card only when enemyDefault is -1; any other value is the attribute
  // that picks the silhouette.
  if (sendData->isSendPlayer || sendData->enemyDefault == -1) {
    ShowCard(sendData->card_code, sendData->image_no);
  } else {
    ShowRivalSilhouette(sendData->enemyDefault);
  }
  ShowMarks(icon);
}

void BattlePassiveSkillIconUI::InitSetMemory(const Shared<Data::MemoryCardData>& memoryCard) {
  // No handler here: a memory bar only informs, and buffSendData, which BuffAction needs, is not
  // set on this path.
  anim->Init(nullptr);
  anim->SetBarAnim();
  const IconNo icon = PassiveSkillController::GetSkillIconNo(
      memoryCard->master().card_id, ToInt(PassiveSkillController::TieType::memory), nullptr,
      memoryCard);
  ShowIcon(icon);
  SetText(typeText, LocalizeManager::Get("BATTLE_SKILL_TYPE_MEMORY"));
  ShowCard(memoryCard->master().card_code, memoryCard->row().image_no);
  ShowMarks(icon);
  ShowBoost(memoryCard);
}

void BattlePassiveSkillIconUI::ShowBoost(const Shared<Data::MemoryCardData>& memoryCard) {
  using Data::TeamDataManager;
  if (!TeamDataManager::isNewLogic()) return;
  const int sin = TeamDataManager::BoostSin(memoryCard);
  if (sin > 0) SetActive(boostObj, true);
  // Runs for a sin of 0 or less too, which switches off every mark from 1 up; entry 0 is not used.
  for (int index = 1; index < static_cast<int>(boostSinObjs.size()); ++index)
    SetActive(boostSinObjs[index], index == sin);
}

bool BattlePassiveSkillIconUI::Hurry() { return anim->Hurry(); }

void BattlePassiveSkillIconUI::BuffAction() {
  // The number is written into the shared data just before it is handed on, so the receiver can
  // tell which bar sent it.
  buffSendData->sendNo = iconNo;
  action(buffSendData);
}

void BattlePassiveSkillUI::SetTimeFunc(Func<float> func, Func<bool> isTimerMove) {
  getTimeFunc = std::move(func);
  getIsTimerMove = std::move(isTimerMove);
}

int BattlePassiveSkillUI::BarsThatFit() const {
  const auto column = rootObj->GetComponent<LinearLayoutGroup>();
  const float spacing = column ? column->spacing : 0;
  const float room = rootObj->rect().height - (column ? column->padding.Total(kVertical) : 0);
  const float step = bar->transform()->rect().height + spacing;
  // Bars have one gap fewer than their number, so one spacing is added to the room before
  // dividing. With a room of 390, bars of 90 and a spacing of 10, that is 400 / 100 = 4 bars. A
  // column too low for even one still counts as 1, or no bar could ever be made.
  return std::max(1, static_cast<int>(std::floor((room + spacing) / step)));
}

const std::vector<Ref<BattlePassiveSkillIconUI>>& BattlePassiveSkillUI::Shown() {
  // Bars are destroyed by their coroutines without being taken off this list, so dead references
  // are dropped here. The rest stay in the order they were made, oldest first.
  std::erase_if(shown, [](const Ref<BattlePassiveSkillIconUI>& made) { return !made; });
  return shown;
}

// Each call sends off at most one bar, the oldest not already leaving, and still returns false;
// the caller has to ask again until a place is free.
bool BattlePassiveSkillUI::AskForRoom() {
  if (HasRoom()) return true;
  for (const Ref<BattlePassiveSkillIconUI>& oldest : Shown())
    if (oldest->Hurry()) break;
  return false;
}

Ref<BattlePassiveSkillIconUI> BattlePassiveSkillUI::MakeBar() {
  const auto made = Instantiate<BattlePassiveSkillIconUI>(bar, rootObj);
  SetActive(made->gameObject(), true);
  shown.push_back(made);
  ++barsMade;
  return made;
}

void BattlePassiveSkillUI::CreateIcon(Shared<BuffSendData> sendData) {
  StartCoroutine(CreateIconProc(std::move(sendData)));
}

Step BattlePassiveSkillUI::CreateIconProc(Shared<BuffSendData> sendData) {
  const auto skills = ActiveSkillController::instance();
  // The skill controller lives under the scene's root, which goes first when the scene is left
  // mid-battle; this row, beside it, waits once more and then finds none.
  co_await While([&] { return skills && skills->isUseSkill; });
  // A resist effect's bar is held back by an extra delay before it queues for the clock and for
  // room.
  if (sendData->isResist()) co_await Seconds(resistWaitTime);
  co_await While([&] { return !getIsTimerMove(); });
  // Asked only once the bar is due, so that only bars about to be made hurry others out.
  co_await While([&] { return Remaining() > lastTime - waitTime || !AskForRoom(); });
  // Nothing is awaited between the room check and the update of lastTime, so another waiting
  // coroutine cannot take the same place or the same moment.
  const Ref<BattlePassiveSkillIconUI> made = MakeBar();
  made->Init(sendData, action);
  // The next bar waits until Remaining has dropped by waitTime from here: with lastTime 50 and
  // waitTime 2, it is due at 48.
  lastTime = Remaining();
  co_await While([&] { return made->isPlaying(); });
  Destroy(made->gameObject());
}

Step BattlePassiveSkillUI::CreateMemorySet(bool isPlayer) {
  const auto storage = CharacterDataStorage::instance(isPlayer);
  if (!storage) co_return;
  std::vector<Ref<BattlePassiveSkillIconUI>> made;
  for (const auto& memory : storage->teamData()->memory()) {
    // Empty memory slots and cards without master data get no bar and cost no waiting time.
    if (!memory || !memory->master_memoryCard()) continue;
    co_await While([&] { return !AskForRoom(); });
    const Ref<BattlePassiveSkillIconUI> bar = MakeBar();
    bar->InitSetMemory(memory);
    // Bars are spaced by plain seconds here, not by the battle clock as in CreateIconProc, so this
    // also works while the clock stands still.
    co_await Seconds(waitTime);
    made.push_back(bar);
  }
  for (const Ref<BattlePassiveSkillIconUI>& bar : made) {
    co_await While([&] { return bar->isPlaying(); });
    Destroy(bar->gameObject());
  }
}

}  // namespace TAVRO::SceneBattle::UI
