#include "net/client/network_dialog.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/host/application.h"
#include "net/network_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Network {
namespace {

// Above every screen's own dialogs (a card app's level-up sits at 2, a share sheet at 20) and
// above the loading screens, in the topmost layer: a dialog under one of them could never be
// answered, and its queue would wait on for good.
constexpr std::string_view kDialogSortingLayer = "Loading";
constexpr int kDialogSortingOrder = 1000;

// The reset stops every step of the network, the one that calls this among them, so the root
// scene is asked for first.
void RestartGame() {
  OrbisUtil::Scene::SceneManager::Load(SceneId::SceneRoot, false, false);
  NetworkManager::Reset();
}

}  // namespace

Step ShowDialog(NetworkDialog dialog) {
  using Localize::LocalizeManager;
  co_await NetworkManager::OpenModal(LocalizeManager::Get(dialog.title),
                                     LocalizeManager::Get(dialog.text),
                                     LocalizeManager::Get(dialog.button));
}

Step ShowDialogAndRestart(NetworkDialog dialog) {
  co_await ShowDialog(dialog);
  RestartGame();
}

Step NetworkManager::OpenModal(std::string title, std::string text, std::string buttonText) {
  const auto self = Instance();
  while (self->modalObj) co_await NextFrame();

  // The dialog must be answerable whatever else is blocking input.
  BackButtonManager::LoadIgnore(true);
  EventSystemInstance::SetEnabledForNetwork(true);
  const auto isAnswered = MakeShared<bool>(false);
  const Ref<Modal::ModalCommon> common = Modal::ModalManager::Open1ButtonM(
      title, text, buttonText, {kNoOwner, [isAnswered] { *isAnswered = true; }}, true);
  if (const auto canvas = common->Canvas()) {
    canvas->sortingLayerName = kDialogSortingLayer;
    canvas->sortingOrder = kDialogSortingOrder;
  }
  const Ref<Component> dialog = self->modalObj = common;
  // Waiting on for a dialog that something else has removed would block the queue for good.
  while (dialog && !*isAnswered) co_await NextFrame();
  // A dialog answered by a tap leaves the back key its pass: the loading overlay that comes back
  // while the request goes on must hold the key again.
  BackButtonManager::LoadIgnore(false);
  EventSystemInstance::SetEnabledForNetwork(false);
}

Step NetworkManager::OpenMaintenanceModal() { return ShowDialogAndRestart(kMaintenanceDialog); }

Step NetworkManager::OpenAppUpdateModal() {
  co_await ShowDialog(kAppUpdateDialog);
  const std::string storeUrl = Data::ServerSettingManager::StoreUrl();
  if (!storeUrl.empty()) Application::OpenUrl(storeUrl);  // Opens web addresses only.
  RestartGame();
}

}  // namespace TAVRO::Network
