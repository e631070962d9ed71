#include "options/modal/modal_icon_change.h"

#include "content/localize/localize_manager.h"
#include "data/service/user_manager.h"
#include "net/api/user.h"
#include "options/user/change_list.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Option::Modal {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

}  // namespace

COMPONENT(Option::Modal::ModalIconChange)

void ModalIconChange::Awake() {
  OptionModal::Awake();
  SetText(textTitle, LocalizeManager::Get("OPTION_ICON_TITLE"));
  if (buttonOk) buttonOk->Init(LocalizeManager::Get("OPTION_ICON_OK"), {});
  if (list) {
    list->OnChange = {this, [this](int id) { list->CurrentCollectionId = id; }};
    list->transModalParent = transform()->parent();
    list->modalSortingOrder = canvas ? canvas->sortingOrder : 0;
  }
}

Step ModalIconChange::Open(bool bPrepare, bool bNeedApi) {
  const Ref<ModalIconChange> self = this;
  if (list) {
    list->Init();
    list->RemoveAll();
  }
  if (bNeedApi) {
    if (!bPrepare) LoadingManager::SetSimpleLoading(true, false, true, false);
    co_await New<Network::Api::UserGetIconList>()->Send(Network::QueueType::Sync);
    if (!bPrepare) LoadingManager::SetSimpleLoading(false);
    if (!self) co_return;
  }
  if (list) {
    if (const auto user = Data::UserManager::GetCurrentUser())
      list->CurrentCollectionId = user->set_icon_collection_id;
  }
  gameObject()->SetActive(true);
  if (list) list->AddItems();
  co_await OptionModal::Open();
}

void ModalIconChange::BindButtons() {
  if (buttonOk) buttonOk->SetButtonListener({this, &ModalIconChange::OnOk});
}

// The icon counts as worn only once the server has stored it; a refusal changes nothing here.
Step ModalIconChange::_OnOk() {
  const Ref<ModalIconChange> self = this;
  const auto user = Data::UserManager::GetCurrentUser();
  const int chosen = list ? list->CurrentCollectionId : 0;
  if (user && list && user->set_icon_collection_id != chosen) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    list->SelectSeen();
    const auto request = New<Network::Api::UserSetIcon>();
    request->post_data.collection_id = chosen;
    co_await request->Send(Network::QueueType::Less);
    LoadingManager::SetSimpleLoading(false);
    if (!self) co_return;
    if (request->IsSuccess() && OnIconChange) OnIconChange(chosen);
  }
  OnClose();
}

Step ModalIconChange::Close() {
  if (list) list->SelectSeen();
  if (buttonClose) buttonClose->SetButtonListener({});
  if (buttonOk) buttonOk->SetButtonListener({});
  co_await OptionModal::Close();
}

}  // namespace TAVRO::Option::Modal
