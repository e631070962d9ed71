/*
 * Runs the VIP page dialog from opening to closing. OpenVipModal has the dialog made and hands it
 * the opener's two actions; Init puts the page inside and gives it a controller. The buttons and
 * the shade all end in Close, which lets only the first call through and starts the closing on the
 * scene manager.
 */
#include "shop/vip/modal_vip.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "shop/entry.h"
#include "shop/vip/vip_purchase_view.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::Vip {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

COMPONENT(ModalVip)

void ModalVip::Awake() {
  SetUp(canvas, {this, &ModalVip::OnClick_Ok});
  if (buttonShop)
    buttonShop->Init(LocalizeManager::Get("SHOP_TOP_TITLE"), {this, &ModalVip::OnClick_Shop}, true);
  if (buttonOk)
    buttonOk->Init(LocalizeManager::Get("SHOP_VIP_MODAL_CLOSE_BUTTON"),
                   {this, &ModalVip::OnClick_Ok}, true);
  if (eventTrigger) eventTrigger->SetButtonListener({this, &ModalVip::OnClick_Ok});
}

void ModalVip::OnDestroy() {
  ModalBase::OnDestroy();
  // The controller was made by Init and belongs to this dialog, so it has to go with it.
  Destroy(controller);
  controller = nullptr;
  onShopAction = nullptr;
  onDestroyedAction = nullptr;
}

// Without a page template, or when the copy lacks the view, the dialog stays open with no page and
// no controller.
void ModalVip::Init() {
  if (!pagePrefab) return;
  const Ref<VipPurchaseView> page =
      BehaviourBase::Instantiate<VipPurchaseView>(pagePrefab, parentTrans);
  if (!page) return;
  page->gameObject()->SetActive(true);
  controller = New<VipPurchaseViewController>();
  // The page's own dialogs sort above this one.
  controller->Init(page, canvas);
}

void ModalVip::Close() {
  if (isClosing) return;
  isClosing = true;
  // The opener's action outlives the dialog that runs it.
  SceneManager::StartCoroutineByInstance(Finish(true, std::exchange(onDestroyedAction, nullptr)));
}

// The opener's action runs before the closing starts, and the shop scene is asked for last. Taking
// the action out of its field first means that a second tap cannot run it again.
void ModalVip::OnClick_Shop() {
  if (const Action<> toShop = std::exchange(onShopAction, nullptr)) toShop();
  Close();
  SceneShop::SceneShop::PlayShopScene(Network::ShopType::Vip, false);
}

void ModalVip::OnClick_Ok() { Close(); }

// Plays the closing clip and waits for its end; without an animation it finishes at once.
Step ModalVip::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

}  // namespace TAVRO::Shop::Vip

namespace TAVRO::Shop::Vip {

void OpenVipModal(Action<> onShopAction, Action<> onDestroyedAction) {
  const Ref<ModalVip> dialog = TAVRO::Modal::ModalManager::OpenVip<ModalVip>();
  // Without the dialog the caller still hears that it is gone, or it would wait for ever.
  if (!dialog) {
    if (onDestroyedAction) onDestroyedAction();
    return;
  }
  // The actions arrive only after OpenVip has returned, so code that runs while the dialog is
  // being made cannot count on them.
  dialog->onShopAction = std::move(onShopAction);
  dialog->onDestroyedAction = std::move(onDestroyedAction);
}

}  // namespace TAVRO::Shop::Vip
