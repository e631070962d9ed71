#include "battle_prep/support/support_item_purchase_modal_setting.h"

#include "battle_prep/support/support_item_purchase_modal_ui.h"
#include "content/sound/se_player.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::SupportItemPurchaseModalSetting)

namespace {

constexpr std::string_view kParentName = "SupportItemPurchaseModalParent";

}  // namespace

Step SupportItemPurchaseModalSetting::CreateSupportItemPurchaseModal(Action<> updateHaveNumEvent) {
  if (!supportItemPurchaseModalTemplate || IsOpen()) co_return;
  Common::Loading::LoadingManager::SetSimpleLoading(true, false, true, false);
  // The quest screen keeps a place above its dialogs; elsewhere the dialog opens over the choice.
  const Ref<GameObject> found = GameObject::Find(kParentName);
  const Ref<Transform> parent = found ? found->transform() : transform();
  const Ref<GameObject> made = Instantiate(supportItemPurchaseModalTemplate, parent);
  supportItemPurchaseModalUI = made ? made->GetComponent<SupportItemPurchaseModalUI>() : nullptr;
  if (!supportItemPurchaseModalUI) {
    if (made) Destroy(made);
    Common::Loading::LoadingManager::SetSimpleLoading(false);
    co_return;
  }
  made->SetActive(true);
  made->transform()->SetAsLastSibling();
  Common::Loading::LoadingManager::SetSimpleLoading(false);
  SePlayer::PlaySE(SeId::ShowPopup);
  supportItemPurchaseModalUI->In();
  co_await supportItemPurchaseModalUI->Initialize(std::move(updateHaveNumEvent));
}

}  // namespace TAVRO::SceneQuest::UI
