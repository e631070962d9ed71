/*
 * Puts up speech balloons for one side's skills and for the counters to them, and later takes them
 * all down together. The controller makes each balloon at the next slot, starts its entry clip as
 * a coroutine on the balloon itself, and keeps it in one of two lists, whose size picks the next
 * slot. SkillWordsOut plays the exit clips, destroys the balloons and empties both lists, so the
 * slots can be used again.
 */
#include "dance_battle/ui/active_skill_word_controller.h"

#include "dance_battle/loader/battle_loader.h"

namespace TAVRO::SceneBattle {

COMPONENT(ActiveSkillWordController)

namespace UI {

COMPONENT(BattleActiveSkillWordUI)

void BattleActiveSkillWordUI::Initialize(std::string skill_txt, bool IsPlayer, int charaIconId) {
  SetText(serifLbl, std::move(skill_txt));
  isPlayer = IsPlayer;
  SetTexture(image, Loader::BattleLoader::GetCharaIconResource(charaIconId));
}

Step BattleActiveSkillWordUI::PlaySkillIn() {
  co_await PlayAnimation(isPlayer ? counterPlayerClipName : counterEnemyClipName);
}

Step BattleActiveSkillWordUI::PlayReceivedCounter() {
  // The clips are swapped because isPlayer holds the side of the controller, not of the speaker:
  // with isPlayer true the balloon has the enemy look, so it needs the enemy clip.
  co_await PlayAnimation(isPlayer ? counterEnemyClipName : counterPlayerClipName);
}

Step BattleActiveSkillWordUI::PlaySkillOut() { co_await PlayAnimation(skillIOutClipName); }

Step BattleActiveSkillWordUI::PlayAnimation(std::string clipName) {
  // Without an animation the step ends at once, and the balloon stays up until SkillWordsOut
  // destroys it.
  if (!anim) co_return;
  anim->SetEnabled(true);
  anim->Play(clipName);
  co_await While([&] { return anim->isPlaying(); });
}

bool BattleActiveSkillWordUI::IsPlayingAnimation() { return anim && anim->isPlaying(); }

}  // namespace UI

namespace {
constexpr size_t kSlots = 3;
}

void ActiveSkillWordController::Initialize() {
  wordUIs.clear();
  counterUIs.clear();
}

Ref<UI::BattleActiveSkillWordUI> ActiveSkillWordController::Make(bool playerLook,
                                                                 const Ref<GameObject>& slot,
                                                                 std::string serif_txt,
                                                                 int charaIconId) {
  const auto balloon = Instantiate<UI::BattleActiveSkillWordUI>(playerLook ? playerWord : enemyWord,
                                                                slot->transform());
  SetActive(balloon->gameObject(), true);
  balloon->Initialize(std::move(serif_txt), isPlayer, charaIconId);
  return balloon;
}

void ActiveSkillWordController::PlayActiveSkillWordIn(std::string serif_txt, int charaIconId) {
  // With three words up, a fourth is dropped. The size is also the slot index, so posObjs needs an
  // entry for each of 0 to 2.
  if (wordUIs.size() >= kSlots) return;
  const auto balloon =
      Make(isPlayer, posObjs.at(wordUIs.size()), std::move(serif_txt), charaIconId);
  balloon->StartCoroutine(balloon->PlaySkillIn());
  wordUIs.push_back(balloon);
}

void ActiveSkillWordController::PlayCounterSkillWordIn(std::string serif_txt, int charaIconId) {
  if (counterUIs.size() >= kSlots) return;
  const auto balloon =
      Make(!isPlayer, counterPosObjs.at(counterUIs.size()), std::move(serif_txt), charaIconId);
  balloon->StartCoroutine(balloon->PlayReceivedCounter());
  if (anim) anim->Play();
  counterUIs.push_back(balloon);
}

Step ActiveSkillWordController::SkillWordsOut(Action<bool> exit_evt) {
  for (const auto* list : {&wordUIs, &counterUIs})
    for (const auto& balloon : *list)
      if (balloon) balloon->StartCoroutine(balloon->PlaySkillOut());
  const auto playing = [&] {
    for (const auto* list : {&wordUIs, &counterUIs})
      for (const auto& balloon : *list)
        if (balloon && balloon->IsPlayingAnimation()) return true;
    return false;
  };
  // A frame passes before the first check, so exit_evt comes a frame later at the earliest, even
  // when both lists are empty.
  do {
    co_await NextFrame();
  } while (playing());
  for (const auto* list : {&wordUIs, &counterUIs})
    for (const auto& balloon : *list)
      if (balloon) balloon->DestroySelf();
  wordUIs.clear();
  counterUIs.clear();
  exit_evt(true);
}

}  // namespace TAVRO::SceneBattle
