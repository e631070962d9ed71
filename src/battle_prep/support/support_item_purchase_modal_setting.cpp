/*
 * Creates the purchase dialog from a template under the quest screen's parent, puts it last among
 * its siblings, and starts its opening animation before wiring its buttons and rows. The simple
 * loading display covers the creation.
 */
#include "battle_prep/support/support_item_purchase_modal_setting.h"

#include "battle_prep/support/support_item_purchase_modal_ui.h"
#include "content/sound/se_player.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::SupportItemPurchaseModalSetting)

Step SupportItemPurchaseModalSetting::CreateSupportItemPurchaseModal(Action<> updateHaveNumEvent) {
  if (!supportItemPurchaseModalTemplate) co_return;
  Common::Loading::LoadingManager::SetSimpleLoading(true, false, true, false);
  // The quest screen's place for the dialog, which it hides with the rest of itself.
  const Ref<GameObject> parent = QuestUI::SupportItemPurchaseModalParent();
  const Ref<GameObject> made =
      parent ? Instantiate(supportItemPurchaseModalTemplate, parent->transform()) : nullptr;
  supportItemPurchaseModalUI = made ? made->GetComponent<SupportItemPurchaseModalUI>() : nullptr;
  if (!supportItemPurchaseModalUI) {
    // A missing parent, a failed copy or a copy without the component all end here, and the
    // loading display has to be switched off on this path too.
    Common::Loading::LoadingManager::SetSimpleLoading(false);
    co_return;
  }
  made->SetActive(true);
  made->transform()->SetAsLastSibling();
  Common::Loading::LoadingManager::SetSimpleLoading(false);
  SePlayer::PlaySE(SeId::ShowPopup);
  supportItemPurchaseModalUI->In();
  supportItemPurchaseModalUI->Initialize(std::move(updateHaveNumEvent));
}

}  // namespace TAVRO::SceneQuest::UI
