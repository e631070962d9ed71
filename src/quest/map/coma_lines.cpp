// The motion that brings a built map to its final look: lines grow by frames, newly reached
// panels open, the mark slides on, and panels opened by stars unlock.
#include "content/localize/localize_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma/battle_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::Coma {
namespace {

using Data::QuestClearDataManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

// Seconds between the end of the scroll to a panel and the start of its unlock animation.
constexpr double kPauseBeforeUnlockSeconds = 0.08;

// Chapter panels such as CHAPTER_BACK fail this test, so the mark goes to one only through the
// lowest-id fallback in _MoveLocationMarkToNextPart.
bool IsPlayableKind(PartType type) {
  return type == PartType::BATTLE_NORMAL || type == PartType::BATTLE_BOSS ||
         type == PartType::SCENARIO;
}

}  // namespace

// Grows the line by a fixed amount each frame until less than one step is left, then sets the
// exact length. With a target of 100 and a speed of 16, a line starting at 0 goes 16, 32, 48, 64,
// 80, 96, then 100. It ends at once, without waiting a frame, if the line or the successor's panel
// is absent.
Step ComaDataManager::ExtendLineToNextComa(int nowID, int nextID, float extendLineSpeed) {
  const Ref<Transform> line = LineOf(nowID, nextID);
  const Ref<BaseComa> next = ComaOf(nextID);
  if (!line || !next) co_return;
  line->gameObject()->SetActive(true);
  const float target = glm::length(next->transform()->anchoredPosition - line->anchoredPosition);
  // A line that starts longer than its target would overshoot for ever: it is snapped.
  while (line && std::abs(line->sizeDelta.x) < std::abs(target) - extendLineSpeed) {
    line->sizeDelta.x += extendLineSpeed;
    co_await NextFrame();
  }
  // The line is tested again because it may have gone during a frame wait.
  if (line) line->sizeDelta.x = target;
}

void ComaDataManager::ExtendLineToNextComa_NotAnimation(int nowID, int nextID) {
  const Ref<Transform> line = LineOf(nowID, nextID);
  const Ref<BaseComa> next = ComaOf(nextID);
  if (!line || !next) return;
  line->gameObject()->SetActive(true);
  // The length is the straight distance between the two anchored positions: offsets of 300 and 400
  // give 500.
  line->sizeDelta.x = glm::length(next->transform()->anchoredPosition - line->anchoredPosition);
}

Step ComaDataManager::LatestExtendLineToNextComa(bool isBattleResultUpdated) {
  if (Live()) co_await Live()->LatestExtendLine(isBattleResultUpdated);
}

// Draws the lines that progress has already earned. With the flag false they appear at full length
// at once; with it true they grow one after another at the high speed.
Step ComaDataManager::LatestExtendLine(bool isBattleResultUpdated) {
  const bool pending = IsQuestTutorialPending();
  if (!ExistComaDatas_MapType(mapTypeInfo) || (isBattleResultUpdated && pending)) co_return;
  const SceneOption& option = Option();
  // Copied: a chapter record may arrive while the lines grow.
  const std::vector<int> ids = comaIDs[mapTypeInfo];
  for (int id : ids) {
    // Looked up afresh for each part, since the shown map may have been rebuilt during the
    // previous line's growth. A part that is no longer there ends the whole pass.
    const MapComas* comas = Shown();
    if (!comas || !comas->contains(id)) co_return;
    // A copy, so the successor list stays valid across the waits below even if the map's own entry
    // is erased.
    const ComaData data = comas->at(id);
    const bool isChapterBack = data.comaType == PartType::CHAPTER_BACK;
    bool drawn = false;
    // On the pass without an updated result, the part just played is judged by the scene option
    // instead of its clear record. If that does not count it as cleared, its lines stay undrawn
    // here and are left for OpenNextParts.
    if (!isBattleResultUpdated && id == option.nowPlayPartID) {
      drawn = pending || option.isClearNowPlayPart || isChapterBack;
    } else if (const auto row = QuestClearDataManager::GetNowModeClearInfo(id)) {
      drawn = row->is_clear == 1 || isChapterBack;
    }
    if (!drawn) continue;
    for (int next : data.nextComaIDList) {
      if (isBattleResultUpdated && !pending)
        co_await ExtendLineToNextComa(id, next, ExtendLineHighSpeed);
      else
        ExtendLineToNextComa_NotAnimation(id, next);
    }
  }
}

// This and NextPartOpen_NotAnimation test opposite tutorial states, so for a given state at most
// one of them acts.
Step ComaDataManager::NextPartOpen() {
  if (Live() && !IsQuestTutorialPending()) co_await Live()->_NextPartOpen();
}

Step ComaDataManager::NextPartOpen_NotAnimation() {
  if (Live() && IsQuestTutorialPending()) co_await Live()->_NextPartOpen_NotAnimation();
}

Step ComaDataManager::_NextPartOpen() { co_await OpenNextParts(true); }

Step ComaDataManager::_NextPartOpen_NotAnimation() { co_await OpenNextParts(false); }

Step ComaDataManager::OpenNextParts(bool animated) {
  const int played = Option().nowPlayPartID;
  // A panel found for the played part also means the shown map holds its entry, which the at()
  // below relies on.
  if (!ExistComaDatas() || !ComaOf(played)) co_return;
  Array<int> successors = Shown()->at(played).nextComaIDList;
  // The list is shared: every holder sees it sorted from here on.
  std::ranges::sort(successors.items());
  // Successors open strictly one at a time in ascending id: with 12 and 7, the line to 7 and its
  // opening animation finish before 12 starts.
  for (int next : successors.ToVector()) {
    if (animated)
      co_await ExtendLineToNextComa(played, next, ExtendLineSpeed);
    else
      ExtendLineToNextComa_NotAnimation(played, next);
    co_await ActiveNextPart(next);
  }
}

Step ComaDataManager::ActiveNextPart(int nextID) {
  const Ref<BaseComa> coma = ComaOf(nextID);
  if (!coma) co_return;
  coma->gameObject()->SetActive(true);
  coma->SetEnableRankSMark(false);
  co_await coma->PlayOpenAnim();
  // The panel may have been destroyed while its opening animation was awaited.
  if (coma) coma->PlayUnlockAnim(true);
}

Step ComaDataManager::MoveLocationMarkToNextPart() {
  const bool prologueOver = TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End);
  const bool questOver = TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::End);
  // The mark stays put between the end of the prologue and the end of the quest tutorial.
  if (Live() && (!prologueOver || questOver)) co_await Live()->_MoveLocationMarkToNextPart();
}

Step ComaDataManager::_MoveLocationMarkToNextPart() {
  const int played = Option().nowPlayPartID;
  if (!ComaOf(played)) co_return;
  const std::vector<int> successors = Shown()->at(played).nextComaIDList.ToVector();
  if (successors.empty()) co_return;
  // The lowest id is the fallback when no successor is both playable and open. Otherwise the first
  // match in list order wins, which is also the lowest matching id once OpenNextParts has sorted
  // the shared list.
  int target = *std::ranges::min_element(successors);
  for (int next : successors) {
    const Ref<BaseComa> coma = ComaOf(next);
    if (coma && IsPlayableKind(coma->ComaType()) && coma->CheckPartOpenRequirement()) {
      target = next;
      break;
    }
  }
  co_await MoveLocationMark(target);
}

Step ComaDataManager::MoveLocationMark(int nextID) {
  const Ref<BaseComa> coma = ComaOf(nextID);
  const Ref<Transform> mark = LocationMark();
  if (!coma || !mark) co_return;
  const Vec2 target = coma->transform()->anchoredPosition;
  while (mark) {
    const Vec2 from = mark->anchoredPosition;
    const float distance = glm::length(target - from);
    // The stop distance must not be smaller than the step, or the mark could jump past the target
    // and swing around it. From 100 away it goes to 65, then 30, and is then placed exactly. This
    // test also keeps the division below from seeing a zero distance.
    if (distance <= LocationMarkStopDistance) {
      mark->anchoredPosition = target;
      co_return;
    }
    mark->anchoredPosition = from + (target - from) / distance * MoveLocationMarkSpeed;
    co_await NextFrame();
  }
}

Step ComaDataManager::PlayAllOpenPart() {
  if (Live()) co_await Live()->_PlayAllOpenPart();
}

Step ComaDataManager::_PlayAllOpenPart() {
  // Parts that are off the shown map or still fail the open requirement are skipped without any
  // wait.
  const Array<int> waiting = Option().notOpenPartIDs;
  if (!ExistComaDatas_MapType(mapTypeInfo) || waiting.empty()) co_return;
  bool opened = false;
  for (int id : waiting.ToVector()) {
    const Ref<BaseComa> coma = ComaOf(id);
    if (!coma || !CheckPartOpenRequirement(id)) continue;
    // Set before the waits, so the single toast at the end appears however many panels open, even
    // if one vanishes midway.
    opened = true;
    // The scroll is awaited first so that the unlock plays after the view has moved to the panel.
    co_await QuestSystem::AutoScreenScroll(id);
    co_await Seconds(kPauseBeforeUnlockSeconds);
    if (!coma) continue;
    co_await coma->PlayLockOpenAnim();
    if (coma) coma->PlayUnlockAnim(false);
  }
  if (opened)
    Common::ToastCommonManager::SetToastCommon(
        Localize::LocalizeManager::Get("QUEST_PART_OPEN_TOAST_TEXT"));
}

Step ComaDataManager::UpdateBattleResult() {
  if (!Live()) co_return;
  // The cast yields none for a panel of another kind, so a played story part leaves nothing to
  // update.
  const Ref<BattleComa> battle = Live()->ComaOf(Option().nowPlayPartID).As<BattleComa>();
  if (battle) co_await battle->UpdateBattleResult();
}

}  // namespace TAVRO::SceneQuest::Coma
