/*
 * Sends the open test's status request behind the loading overlay and builds the notice shown when
 * the test is over. Callers await the check and open the notice themselves when it yields false.
 */
#include "title/open_test/open_test_status.h"

#include "content/localize/localize_manager.h"
#include "net/api/system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace SceneTitle_QN {
namespace {

using TAVRO::Common::Loading::LoadingManager;

/// Not a text key: the label stands as it is in every language.
constexpr const char* kOkLabel = "OK";

}  // namespace

StepOf<bool> CheckOpenTestStatus() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<TAVRO::Network::Api::TestGetStatus>();
  request->IsSkipMaintenanceAndAppUpdate = true;
  co_await request->Send(false);
  // Runs before the result is read, so the overlay comes down on success and failure alike.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  co_return request->IsSuccess();
}

void OpenOutOfTermDialog() {
  TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "", TAVRO::Localize::LocalizeManager::Get("OPENTEST_OUT_OF_TERM"),
      kOkLabel, {}, true);
}

}  // namespace SceneTitle_QN
