// The queued cut-ins of the play: skills, memory cards and changes of runner, each queue played
// by a procedure of its own that runs as long as the manager.
#include "engine/render/texture.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/ui/cut_in/chara_change_cut_in_ui.h"
#include "rhythm_game/ui/cut_in/memory_skill_ui.h"
#include "rhythm_game/ui/cut_in/skill_cut_in_ui.h"
#include "rhythm_game/ui/skill_gauge_ui.h"

namespace TAVRO::RhythmGame {

namespace {

/// How long a cut-in stays once in, unless another one waits.
constexpr float kCutInHoldSeconds = 1.0f;
/// How long each runner-change cut-in holds, and the stagger of the three for all together.
constexpr float kCharaChangeHoldSeconds = 0.5f;
constexpr float kCharaChangeStaggerSeconds = 0.3f;

/// A flag that a widget's end callback sets; shared, so that a late call finds it alive.
using CutInFlag = std::shared_ptr<bool>;

CutInFlag NewCutInFlag() { return std::make_shared<bool>(false); }

}  // namespace

// Whether the entry is the subscriber's is settled now, so a later SetCharacters does not alter
// what is already queued. A character without a gauge is still queued, as not the subscriber's.
void EffectUIManager::AddSkillCutInParameter(int charaId, Shared<Data::CharaCardData> charaCard) {
  // The subscriber's slot is the one whose gauge holds that character.
  const Ref<UI::SkillGaugeUI> gauge = GaugeOf(charaId);
  const auto gauges = SkillGauges();
  bool isVip = false;
  for (size_t slot = 0; slot < gauges.size(); ++slot) {
    // For a character on the centre gauge, slot is 1, and isVip holds when the subscriber's slot
    // has the value 2.
    if (gauge && gauges[slot] == gauge)
      isVip = ToInt(vipCharacterTarget) == static_cast<int>(slot) + 1;
  }
  playSkillCutInDataList.push_back({charaId, std::move(charaCard), isVip});
}

void EffectUIManager::AddMemorySkillParameter(Shared<Data::MemoryCardData> memory) {
  playMemorySkillAnimationDataList.push_back(std::move(memory));
}

// Plays one skill at a time. The entry on screen stays at the head of the queue until its cut-in
// begins to leave, so a size above one means that another is waiting.
Step EffectUIManager::PlaySkillCutInLoop() {
  while (true) {
    while (playSkillCutInDataList.empty()) co_await NextFrame();
    // Copied, not referenced: skills added while this coroutine is suspended may reallocate the
    // vector. The copy also keeps the card's pointer at hand until the end.
    const SkillCutInParameter entry = playSkillCutInDataList.front();
    const auto& master = entry.charaCard->master_charaCard();
    const Ref<UI::SkillCutInUI> cutIn = Instantiate(skillCutInTemplate, rootSkillCutIn);
    cutIn->gameObject()->SetActive(true);
    cutIn->Initialize(master, entry.isVip);
    cutIn->SetCutInTexture(GetTestSkillCutInTexture(master->card_code, entry.isVip));
    const CutInFlag ended = NewCutInFlag();
    // The wait below has no time limit, so the widget must call back when its animation ends, or
    // this queue stands still.
    cutIn->PlayCutInAnimation({this, [ended] { *ended = true; }});
    const Ref<UI::SkillCutInTextUI> text = Instantiate(skillCutInTextTemplate, rootSkillCutInText);
    text->gameObject()->SetActive(true);
    text->Initialize(master, entry.isVip);
    text->FadeIn({});
    while (!*ended) co_await NextFrame();
    float held = 0;
    // With another skill already waiting there is no hold at all; one that arrives 0.4 seconds in
    // ends the hold at the next check.
    while (held < kCutInHoldSeconds && playSkillCutInDataList.size() <= 1) {
      co_await NextFrame();
      held += Time::deltaTime();
    }
    // Neither fade is waited for, so the next cut-in can come in while this one goes out. Each
    // callback holds its own widget and destroys it at the end of its fade.
    cutIn->PlayFadeOutAnimation({this, [cutIn] { Destroy(cutIn->gameObject()); }});
    text->FadeOut({this, [text] { Destroy(text->gameObject()); }});
    SetActiveSkillIcon(entry.charaId, false);
    // Erased only after the hold, whose test counts this entry.
    playSkillCutInDataList.erase(playSkillCutInDataList.begin());
    co_await NextFrame();
  }
}

// Shows memory cards one after another but leaves earlier banners on screen, moved down, while
// more cards wait. Once the queue runs dry, those that remain fade out together.
Step EffectUIManager::PlayMemorySkillLoop() {
  while (true) {
    while (playMemorySkillAnimationDataList.empty()) co_await NextFrame();
    while (!playMemorySkillAnimationDataList.empty()) {
      const Shared<Data::MemoryCardData> card = playMemorySkillAnimationDataList.front();
      const auto& master = card->master_memoryCard();
      const Ref<UI::MemorySkillUI> banner = Instantiate(memorySkillTemplate, rootMemorySkill);
      banner->gameObject()->SetActive(true);
      banner->Initialize(master);
      banner->SetCardIconTexture(GetTestMemoryCardSkillCutInTexture(master->card_code));
      memorySkillObjects.push_back(banner);
      const CutInFlag ended = NewCutInFlag();
      banner->FadeIn({this, [ended] { *ended = true; }});
      // With banners A, B and C: B's arrival moves A down; C's arrival moves B, at index 1, down
      // and sends A out.
      if (memorySkillObjects.size() >= 3) {
        memorySkillObjects[1]->Down();
        // The oldest leaves; its own end removes it by identity. The list may have been emptied
        // and refilled by then, and dropping whatever is oldest at that moment would drop a banner
        // still on screen, which then never fades out.
        const Ref<UI::MemorySkillUI> oldest = memorySkillObjects.front();
        oldest->FadeOut({this, [this, oldest] {
                           std::erase(memorySkillObjects, oldest);
                           Destroy(oldest->gameObject());
                         }});
      } else if (memorySkillObjects.size() == 2) {
        memorySkillObjects.front()->Down();
      }
      while (!*ended) co_await NextFrame();
      float held = 0;
      while (held < kCutInHoldSeconds && playMemorySkillAnimationDataList.size() <= 1) {
        co_await NextFrame();
        held += Time::deltaTime();
      }
      // The card shown leaves the queue here; if others wait, the inner loop goes on and the
      // banners stay.
      playMemorySkillAnimationDataList.erase(playMemorySkillAnimationDataList.begin());
      if (!playMemorySkillAnimationDataList.empty()) co_await NextFrame();
    }
    for (const Ref<UI::MemorySkillUI>& banner : memorySkillObjects) {
      if (banner) banner->FadeOut({this, [banner] { Destroy(banner->gameObject()); }});
    }
    // Cleared at once, without waiting for the fades: the callbacks above hold their banners
    // themselves, and the next card starts with an empty list.
    memorySkillObjects.clear();
    co_await NextFrame();
  }
}

Ref<UI::CharaChangeCutInUI> EffectUIManager::CreateCharaChangeCutIn(const Ref<Transform>& root,
                                                                    RunningCharacterType slot,
                                                                    bool isEntering) {
  const auto gauges = SkillGauges();
  const int index = ToInt(slot) - 1;
  // All is not one of the three slots, so it gets character 0, for which CharaPicture returns no
  // picture. This happens for the outgoing side when a single runner follows All.
  const int charaId =
      index >= 0 && index < static_cast<int>(gauges.size()) ? gauges[index]->CharaID() : 0;
  const Ref<UI::CharaChangeCutInUI> cutIn = Instantiate(charaChangeCutInTemplate, root);
  cutIn->gameObject()->SetActive(true);
  cutIn->Initialize(charaId, ToInt(slot), isEntering);
  cutIn->SetCutInTexture(GetTestCharaCutInTexture(charaId, slot == vipCharacterTarget));
  return cutIn;
}

// The outgoing runner comes in first and holds for half a second; then it fades out while the
// incoming one fades in, holds as long and leaves. The two holds alone take a second, during which
// further changes wait in the queue.
Step EffectUIManager::PlaySingleCharaChange(ChangeCharacterAnimationParam change) {
  const Ref<UI::CharaChangeCutInUI> incoming =
      CreateCharaChangeCutIn(rootCharaChange1, change.after, true);
  const Ref<UI::CharaChangeCutInUI> outgoing =
      CreateCharaChangeCutIn(rootCharaChange1, change.before, false);
  const CutInFlag outgoingIn = NewCutInFlag();
  outgoing->FadeIn({this, [outgoingIn] { *outgoingIn = true; }});
  while (!*outgoingIn) co_await NextFrame();
  co_await Seconds(kCharaChangeHoldSeconds);
  // Not waited for, so that the two runners cross over.
  outgoing->FadeOut({this, [outgoing] { Destroy(outgoing->gameObject()); }});
  const CutInFlag incomingIn = NewCutInFlag();
  incoming->FadeIn({this, [incomingIn] { *incomingIn = true; }});
  while (!*incomingIn) co_await NextFrame();
  co_await Seconds(kCharaChangeHoldSeconds);
  const CutInFlag incomingOut = NewCutInFlag();
  // The flag is set in the callback that destroys the widget, so the procedure returns only after
  // both have been dealt with here.
  incoming->FadeOut({this, [incoming, incomingOut] {
                       Destroy(incoming->gameObject());
                       *incomingOut = true;
                     }});
  while (!*incomingOut) co_await NextFrame();
}

Step EffectUIManager::PlayAllCharaChange() {
  const Ref<Transform> roots[] = {rootCharaChange1, rootCharaChange2, rootCharaChange3};
  std::vector<Ref<UI::CharaChangeCutInUI>> cutIns;
  // All three are made up front, each under its own root; only their fades are staggered.
  for (int slot = 0; slot < 3; ++slot) {
    cutIns.push_back(
        CreateCharaChangeCutIn(roots[slot], static_cast<RunningCharacterType>(slot + 1), true));
  }
  const CutInFlag lastIn = NewCutInFlag();
  for (size_t i = 0; i < cutIns.size(); ++i) {
    // The fades start at about 0, 0.3 and 0.6 seconds. Only the last one reports its end, which
    // stands for all three, as they share a template and it starts last.
    if (i > 0) co_await Seconds(kCharaChangeStaggerSeconds);
    const bool last = i + 1 == cutIns.size();
    cutIns[i]->FadeIn(last ? Action<>{this, [lastIn] { *lastIn = true; }} : Action<>{});
  }
  while (!*lastIn) co_await NextFrame();
  co_await Seconds(kCharaChangeHoldSeconds);
  const CutInFlag lastOut = NewCutInFlag();
  for (size_t i = 0; i < cutIns.size(); ++i) {
    const bool last = i + 1 == cutIns.size();
    // These fades start together, and again the last one's end stands for the others.
    cutIns[i]->FadeOut(last ? Action<>{this, [lastOut] { *lastOut = true; }} : Action<>{});
  }
  while (!*lastOut) co_await NextFrame();
  // Gone once faded, so that every change to all three leaves nothing behind.
  for (const auto& cutIn : cutIns) Destroy(cutIn->gameObject());
}

// Awaits each change to its end, so two never overlap and a quick series of changes plays in the
// order it was made.
Step EffectUIManager::PlayCharaChangeLoop() {
  while (true) {
    while (playCharaChangeAnimationParams.empty()) co_await NextFrame();
    // Copied because SetCurrentRunningCharacter may add to the vector while the cut-ins play.
    const ChangeCharacterAnimationParam change = playCharaChangeAnimationParams.front();
    switch (change.after) {
      case RunningCharacterType::Left:
      case RunningCharacterType::Center:
      case RunningCharacterType::Right:
        co_await PlaySingleCharaChange(change);
        break;
      case RunningCharacterType::All:
        co_await PlayAllCharaChange();
        break;
      // Shows nothing, but the entry is still erased below; left at the head, it would block the
      // changes behind it.
      default:
        break;
    }
    playCharaChangeAnimationParams.erase(playCharaChangeAnimationParams.begin());
    co_await NextFrame();
  }
}

Ref<Texture> EffectUIManager::GetTestCharaCutInTexture(int charaId, bool isVip) const {
  // The subscriber's picture is chosen whatever the character number, so charaId may be 0 here.
  if (isVip) return testVipCharaCutInTexture;
  return CharaPicture(testCharaCutInTextures, charaId);
}

Ref<Texture> EffectUIManager::GetPlayerRideMotionTexture(int charaId, bool isVip) const {
  if (isVip) return testVipCharaRideMotionTexture;
  return CharaPicture(testCharaRideMotionTextures, charaId);
}

// With the default folder, code "7" looks for RhythmGame/Cards/Card_S_7_0. A code that is not a
// number looks for Card_S_0_0, and a picture that does not exist gives null instead of a load.
Ref<Texture> EffectUIManager::GetTestMemoryCardSkillCutInTexture(const std::string& code) const {
  const std::string path =
      fmt::format("{}/Card_S_{}_0", testMemoryCardSkillCutInTextures, CodeNumber(code));
  return Resources::Exists<Texture>(path) ? Resources::Load<Texture>(path) : nullptr;
}

}  // namespace TAVRO::RhythmGame
