/*
 * Opens the result dialog of a quick clear, closes it and decides what follows. Opening stores the
 * player as before the clear along with the opener's two callbacks, which the closing path uses
 * later. Closing runs the opener's callback first, then plays the dialog out, destroys it and
 * compares the stored player with the current one. A raised level brings the level-up dialog and,
 * after it, the sales; otherwise the sales come straight away.
 */
#include "battle_prep/quick_clear/quick_clear_result_modal_setting.h"

#include <vector>

#include "battle_prep/quick_clear/quick_clear_result_modal_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/service/user_manager.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/map/modal_control.h"
#include "quest/map/quest_system.h"
#include "quest/ui/quest_ui.h"
#include "shop/entry.h"
#include "ui_common/modal/modal_player_lv_up.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearResultModalSetting)

using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

// The wished item's toast waits this long after the result has opened.
constexpr float kWishToastDelay = 0.2f;

// Reads the sales out of the cached reply to the last quick battle request. A missing reply or
// sale list gives an empty result, which the callers take as nothing to show.
std::vector<int> SalesOfLastClear() {
  std::vector<int> saleIds;
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestQuickBattle>();
  if (!reply || !reply->guerilla_sale) return saleIds;
  for (const auto& sale : reply->guerilla_sale->list)
    if (sale) saleIds.push_back(sale->sale_id);
  return saleIds;
}

}  // namespace

Step QuickClearResultModalSetting::CreateQuickClearResultModal(int clearCount, Action<> onClose,
                                                               User prevUserData,
                                                               Action<> onHeader) {
  if (!quickClearResultModalTemplate) co_return;
  // Slot 0 holds the player before the clear until OnClosed fills slot 1 and compares the two
  // levels.
  userInfo[0] = std::move(prevUserData);
  resultCloseEvent = std::move(onClose);
  updateHaveNum_QuickClearHeader = std::move(onHeader);
  const Ref<GameObject> made = Instantiate(quickClearResultModalTemplate);
  quickClearResultModalUI = made ? made->GetComponent<QuickClearResultModalUI>() : nullptr;
  if (!quickClearResultModalUI) co_return;
  made->SetActive(true);
  made->transform()->SetAsLastSibling();
  // The back key is redirected to this dialog only with the quest scene loaded; OnClosed makes the
  // same test before it removes the handler.
  if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
    QuestUI::SetOnBackButton(HeaderBackKeyOf(gameObject()),
                             {this, &QuickClearResultModalSetting::CloseQuickClearResultModal});
  quickClearResultModalUI->Initialize(
      clearCount, {this, &QuickClearResultModalSetting::CloseQuickClearResultModal});
  modalControl = made->GetComponent<ModalControl::ModalControl>();
  SePlayer::PlaySE(SeId::ShowPopup);
  if (modalControl) co_await modalControl->In();
  co_await Seconds(kWishToastDelay);
  QuestSystem::CreateAchievedWishItemToast();
}

// The back key still acts while UI input is off: pressed while the result closes, it would run the
// opener's refresh and the level-up a second time.
void QuickClearResultModalSetting::CloseQuickClearResultModal() {
  if (!isClosing) StartCoroutine(Close());
}

Step QuickClearResultModalSetting::Close() {
  isClosing = true;
  // UI input stays off through the closing animation and OnClosed, and comes back on at the end of
  // this coroutine.
  EventSystemInstance::SetEnabled(false);
  if (resultCloseEvent) resultCloseEvent();
  if (modalControl) {
    SePlayer::PlaySE(SeId::Select);
    SePlayer::PlaySE(SeId::ShowPopup);
    co_await modalControl->FinishNotDestroy();
    OnClosed();
  }
  EventSystemInstance::SetEnabled(true);
  isClosing = false;
}

void QuickClearResultModalSetting::OnClosed() {
  if (quickClearResultModalUI) {
    if (OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest))
      QuestUI::RemoveOnBackButton(HeaderBackKeyOf(gameObject()));
    Destroy(quickClearResultModalUI->gameObject());
  }
  // Cleared before the level-up or the sales start, so IsOpen is already false while they run.
  quickClearResultModalUI = nullptr;
  modalControl = nullptr;
  userInfo[1] = Data::UserManager::GetCurrentUser();
  const User& before = userInfo[0];
  const User& after = userInfo[1];
  // Level 11 before and 12 after opens the level-up; 12 and 12 goes on to the sales. If either
  // player record is missing, no level-up is tried.
  if (before && after && before->level < after->level) {
    if (const auto levelUp = Modal::ModalPlayerLvUp::CreatePlayerLvUp(before)) {
      // The scene manager's host outlives this dialog and the map behind it.
      levelUp->Init(before, after,
                    {this, [this] {
                       OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(AfterLevelUp());
                     }});
      // The sales are left to AfterLevelUp here, so that they do not open on top of the level-up.
      // If no level-up dialog could be made, control falls through to them instead.
      return;
    }
  }
  if (auto sales = SalesOfLastClear(); !sales.empty())
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        Sale::GuerillaSaleController::Execute(std::move(sales)));
}

// Refreshes the AP display and the opener's header before the sales, which are awaited last.
Step QuickClearResultModalSetting::AfterLevelUp() {
  QuestUI::UpdateAPInfoByLevelUp();
  if (updateHaveNum_QuickClearHeader) updateHaveNum_QuickClearHeader();
  if (auto sales = SalesOfLastClear(); !sales.empty())
    co_await Sale::GuerillaSaleController::Execute(std::move(sales));
}

}  // namespace TAVRO::SceneQuest::UI
