/*
 * Takes one popup from its data to its disappearance: marks it as shown, reports it to the server,
 * opens the dialog its type asks for and waits for that to go. A caller that awaits one call
 * before the next therefore shows popups in turn. The shown ids are shared by all calls until a
 * restart empties them.
 */
#include "home/popups/view_popup_manager.h"

#include <set>

#include "core/scene/restart.h"
#include "data/shop/sale_data_manager.h"
#include "home/popups/modal_banner.h"
#include "home/popups/modal_umbracast.h"
#include "net/api/notice.h"
#include "shop/entry.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Popup {
namespace {

using Network::PopupType;

/// The popup ids shown in this run.
std::set<int>& ViewPopups() { return Global<std::set<int>>(); }

/// Two frames for the dialog's object to leave before the next popup opens.
constexpr int kSettleFrames = 2;

// The send is not awaited, so the popup opens without waiting for the reply.
void ReportViewed(int popupId) {
  const auto request = New<Network::Api::InfoViewPopup>();
  request->post_data.popup_id = popupId;
  request->Send(Network::QueueType::Sync);
}

}  // namespace

RESET_ON_RESTART(ViewPopup, ViewPopupManager::Reset)

void ViewPopupManager::Reset() { ViewPopups().clear(); }

Step ViewPopupManager::Execute(Shared<Data::PopupData> data, Action<> onMoveScene,
                               bool bViewHideBar) {
  // The insert both tests and marks: given id 7 twice, the second call ends here, with no report
  // and no settling frames. The id is marked before the dialog opens, so one that fails to open is
  // not tried again in this run.
  if (!data || !data->Data || !ViewPopups().insert(data->PopupID()).second) co_return;
  ReportViewed(data->PopupID());
  data->SetIsPopup(false);

  switch (data->PopupType()) {
    case PopupType::Movie:
      if (const auto movie = Modal::ModalManager::OpenFeature<Modal::ModalUmbracast>(
              Modal::ModalUmbracast::kTemplatePath)) {
        movie->Init(data, std::move(onMoveScene), bViewHideBar);
        // The reference turns false once the dialog's object is destroyed, as closing it does.
        co_await While([&] { return static_cast<bool>(movie); });
      }
      break;
    case PopupType::Sale:
      // A sale that has ended since shows nothing, but counts as viewed.
      if (const auto sale = Data::SaleDataManager::Get(data->TargetID()); sale && sale->Data) {
        co_await Sale::TimeLimitSaleController::Execute(sale->Data, true, std::move(onMoveScene),
                                                        true, bViewHideBar, data->PopupID());
      }
      break;
    default:
      if (const auto banner = Modal::ModalManager::OpenFeature<Modal::ModalBanner>(
              Modal::ModalBanner::kTemplatePath)) {
        banner->Init(data, std::move(onMoveScene), bViewHideBar);
        co_await While([&] { return static_cast<bool>(banner); });
      }
      break;
  }
  for (int frame = 0; frame < kSettleFrames; ++frame) co_await NextFrame();
}

}  // namespace TAVRO::Popup
