/*
 * Shows the runs of a quick clear as rows that are revealed in turn while the list scrolls.
 * Initialize builds the rows invisible from the cached reply, then starts two coroutines: one
 * plays the reveal, the other waits for a tap. Whichever finishes first stops the other, and both
 * paths end in ShowEnd, which makes the dialog closable. The scroll limit is measured inside the
 * reveal, a frame after the content's height was set.
 */
#include "battle_prep/quick_clear/quick_clear_result_modal_ui.h"

#include "battle_prep/quick_clear/quick_clear_result_info_ui.h"
#include "battle_prep/widgets/boost_rules.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/events/event_data.h"
#include "data/events/event_data_manager.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/canvas_group.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearResultModalUI)

void QuickClearResultModalUI::Initialize(int count, Action<> closeEvent) {
  CloseAction = std::move(closeEvent);
  BackButtonManager::SetBackAction(CloseAction);
  // Registered on top of the close action and taken off again when the reveal ends or is skipped,
  // after which the close action is the one left.
  BackButtonManager::SetBackAction({this, &QuickClearResultModalUI::SkipAction});
  clearCount = count;
  SetButtonListener(backGroundButton, CloseAction);
  // The background and the OK button stay out of use until ShowEnd, so a tap during the reveal
  // skips it and does not close the dialog.
  SetButtonInteractable(backGroundButton, false);
  SetButtonListener(okButton, CloseAction);
  SetActive(okButton->transform()->parent(), false);
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestQuickBattle>();
  if (!reply || !reply->battle_result || reply->battle_result->list.empty()) return;
  const auto& entries = reply->battle_result->list;
  eventData = Data::EventDataManager::GetByQuestCode(Coma::ComaDataManager::QuestCode());
  const int hantItemID = eventData ? eventData->HantItemId() : 0;
  // Looks through all entries of the reply, since one hunt drop in any run marks the hunt item as
  // boosted in every row. IsHantBoost reads the flag, so it has to be set first.
  isDropHantItem = std::ranges::any_of(entries, [&](const auto& entry) {
    return std::ranges::any_of(entry->reward,
                               [&](const auto& reward) { return reward->id == hantItemID; });
  });
  const bool isHantBoost = IsHantBoost();
  // The shorter of the two counts wins: three clears with two entries in the reply give two rows.
  for (int i = 0; i < clearCount && i < static_cast<int>(entries.size()); ++i) {
    const Ref<QuickClearResultInfoUI> row =
        Instantiate<QuickClearResultInfoUI>(rowTemplate, resultInfoParent);
    if (!row) continue;
    row->gameObject()->SetActive(true);
    row->Initialize(i + 1, entries[i], isHantBoost, hantItemID);
    // One height serves for all rows. At 184, for example, three rows with their spacing of 16
    // make the content 3 * 200 = 600 tall.
    rowSize = row->transform()->rect().height;
    // Transparent but active, so the row keeps its place in the layout until ShowRow reveals it.
    row->gameObject()->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    quickClearResultInfoUIs.push_back(row);
  }
  // The list is as tall as its rows, so that it scrolls to the last one.
  if (contentRect)
    contentRect->SetHeight(static_cast<float>(quickClearResultInfoUIs.size()) *
                           (rowSize + kRowSpacing));
  for (const auto& row : quickClearResultInfoUIs) row->SetAllInteractableRewardItem(false);
  SetActiveScrollBar(false, false);
  coResultProc = StartCoroutine(PlayOpen());
  coResultTapWait = StartCoroutine(TapWait());
  // The runs may have raised the player's rank, which the map's header shows.
  QuestUI::PlayerLevelUpdateView();
}

bool QuickClearResultModalUI::IsHantBoost() const {
  return isDropHantItem && eventData && BoostRules::IsHuntBoosted(*eventData);
}

// A run that brought nothing still shows its number and experience.
void QuickClearResultModalUI::ShowRow(const Ref<QuickClearResultInfoUI>& row) {
  if (const auto group = row->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1;
}

Step QuickClearResultModalUI::PlayOpen() {
  co_await NextFrame();
  if (contentRect) scrollRimitY = contentRect->rect().height;
  for (int i = 0; i < static_cast<int>(quickClearResultInfoUIs.size()); ++i) {
    // Rows 0 and 1 open without scrolling, because AutoScroll returns at once for a count below 2.
    // From row 2 on, the list moves up by one row height before the row appears.
    co_await AutoScroll(i, kScrollSeconds, false);
    const Ref<QuickClearResultInfoUI> row = quickClearResultInfoUIs[i];
    ShowRow(row);
    co_await row->PlayOpen();
  }
  coResultTapWait.Stop();
  ShowEnd();
}

// Common end of the full reveal and of the skip. After a skip the back action is already gone, and
// it is removed here again for the other path.
void QuickClearResultModalUI::ShowEnd() {
  BackButtonManager::DelBackAction({this, &QuickClearResultModalUI::SkipAction});
  SetActive(okButton->transform()->parent(), true);
  SetButtonInteractable(backGroundButton, true);
  for (const auto& row : quickClearResultInfoUIs) row->SetAllInteractableRewardItem(true);
  SetActiveScrollBar(true, true);
}

void QuickClearResultModalUI::SetActiveScrollBar(bool enabledBarAutoHide, bool barActive) {
  if (scrollBarAutoHide) scrollBarAutoHide->SetEnabled(enabledBarAutoHide);
  const auto handle = scrollbar ? scrollbar->targetGraphic : OptionalRef<Graphic>();
  if (handle) handle->color.a = barActive ? 1.0f : 0.0f;
}

// Passes the number of clears as the count, so a result of one clear is not scrolled at all.
Step QuickClearResultModalUI::AutoScrollSkip() {
  co_await AutoScroll(clearCount, kSkipScrollSeconds, true);
}

Step QuickClearResultModalUI::AutoScroll(int count, float scrollSpeed, bool isSkip) {
  if (count < 2 || !contentRect) co_return;
  SetActiveScrollBar(false, true);
  const float start = contentRect->anchoredPosition.y;
  // A step adds one row height to the present position, while a skip aims past all rows; both are
  // held within the scroll limit. With rows of 200 and a limit of 600, a step from 200 goes to
  // 400, and a skip over five clears aims at 1000 and stops at 600.
  const float target =
      std::clamp(isSkip ? rowSize * clearCount : start + rowSize, 0.0f, scrollRimitY);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // scrollSpeed is a duration in seconds: at 0.2, a frame of 0.05 seconds advances t by a
    // quarter. Capping t at 1 below makes the last frame land exactly on the target.
    t += Time::deltaTime() / scrollSpeed;
    contentRect->anchoredPosition.y = std::lerp(start, target, std::min(t, 1.0f));
  }
}

void QuickClearResultModalUI::SkipAction() {
  coResultTapWait.Stop();
  StartCoroutine(ResultSkip());
}

// The skip answers the finger's lift, not its touch: the skip shows the OK button and makes the
// background tappable, so a finger still down when it ends would close the result on its lift.
Step QuickClearResultModalUI::TapWait() {
  co_await NextFrame();
  while (true) {
    if (Input::GetMouseButtonUp()) {
      SkipAction();
      co_return;
    }
    co_await NextFrame();
  }
}

Step QuickClearResultModalUI::ResultSkip() {
  BackButtonManager::DelBackAction({this, &QuickClearResultModalUI::SkipAction});
  // The reveal is stopped before the rows are forced to their end, otherwise it would go on
  // playing bars and scrolling against the skip.
  coResultProc.Stop();
  for (const auto& row : quickClearResultInfoUIs) {
    ShowRow(row);
    row->Skip();
  }
  co_await AutoScrollSkip();
  ShowEnd();
}

// The dialog follows the scene's cameras when they change under it.
void QuickClearResultModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

void QuickClearResultModalUI::OnDisable() { BackButtonManager::DelBackAction(CloseAction); }

}  // namespace TAVRO::SceneQuest::UI
