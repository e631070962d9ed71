/*
 * Runs a text choice block on the call screen, then plays the picked answer as a line of the call.
 * The base controller does the choosing and leaves its result in selectedData; an abort or a
 * missing answer ends the step without a line.
 */
#include "scenario/select/phone/text_controller.h"

#include "core/input/event_system_instance.h"
#include "scenario/phone/phone_commands.h"
#include "scenario/phone/select_view.h"
#include "scenario/script_runner.h"
#include "scenario/select/text/button.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv::Select::Phone {
namespace {

using Common::Loading::LoadingManager;

/// The call screen shows one answer more than the story screen.
constexpr size_t kCallSelectNum = 4;

}  // namespace

// The base is initialised first and gets a copy of the view, so the move into phoneView comes
// last.
TextController::TextController(Ref<Manager> selectManager, Ref<Main> runner,
                               Ref<TAVRO::Phone::SelectView> view)
    : Text::Controller(std::move(selectManager), std::move(runner), view),
      phoneView(std::move(view)) {}

Step TextController::Execute(Info info) {
  // Keeps the controller alive while the coroutine is suspended.
  const Ref<TextController> self = this;
  maxSelectNum = kCallSelectNum;
  if (phoneView && phoneView->goSelectObj) {
    // What an aborted block left behind goes; the two templates stay.
    const Ref<Transform> parent = phoneView->goSelectObj->transform()->parent();
    // Counts down so that a removed child cannot shift the indexes still to visit.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
      const Ref<GameObject> child = parent->GetChild(i)->gameObject();
      if (child != phoneView->goSelectObj->gameObject() &&
          child != phoneView->goSelectCostObj->gameObject()) {
        Destroy(child);
      }
    }
  }
  if (phoneView && phoneView->billingCurrency) {
    // Has to be read before info is moved into the base call.
    phoneView->billingCurrency->SetActive(info.IsPurchaseNotSelected());
  }
  co_await main->host->StartCoroutine(Text::Controller::Execute(std::move(info)));
  if (main->IsCommandAbort()) co_return;
  if (phoneView) phoneView->gameObject()->SetActive(false);
  if (!main->CurrentPhoneVC || !selectedData) co_return;
  const auto line = CommandList::CreateInstance("phone_text").As<Commands::PhoneText>();
  line->Init(main);
  line->charaNo = 0;
  line->text = selectedData->cmd->Text();
  line->voiceId = "";
  // Input is open only while the line plays; Manager::ExecuteSelect lifts the block for good
  // afterwards.
  EventSystemInstance::SetEnabled(true);
  LoadingManager::SetTouchBlock(false);
  co_await main->host->StartCoroutine(line->Exec());
  LoadingManager::SetTouchBlock(true);
  EventSystemInstance::SetEnabled(false);
}

}  // namespace TAVRO::Adv::Select::Phone
