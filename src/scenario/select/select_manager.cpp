#include "scenario/select/select_manager.h"

#include <algorithm>

#include "chat_phone/phone/phone_call_view_controller.h"
#include "core/input/event_system_instance.h"
#include "data/items/item_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/base/registry.h"
#include "net/api/scenario.h"
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/script_runner.h"
#include "scenario/select/phone/text_controller.h"
#include "scenario/select/text/controller.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Select {
namespace {

using Common::Loading::LoadingManager;
using TAVRO::Adv::Data::ChatData;
using TAVRO::Data::ScenarioSaveDataManager;

/// The player's name as the script writes it; the timeline shows the name chosen.
constexpr std::string_view kPlayerNameToken = "オナマエ";

}  // namespace

Manager::Manager(Ref<PlaySetting> setting) : playSetting(std::move(setting)) {
  if (playSetting) menuManager = playSetting->menuManager;
}

std::string Manager::RecordScenarioCode() const {
  const Ref<Main> runner = main;
  return runner ? runner->scenarioCode : "";
}

Step Manager::ExecuteSelect(Ref<Main> runner) {
  bCurrentAdvSelect = false;
  main = runner;
  // A block nothing can show counts as answered until a view says what it offered.
  currentSelect.shownCmdIds.clear();
  const bool isText = currentSelect.Type == Info::SelectType::Text;
  if (runner->CurrentSnsTalkVC && (isText || currentSelect.Type == Info::SelectType::Stamp)) {
    co_await ShowInChat(runner);
  } else if (isText && runner->CurrentPhoneVC) {
    co_await ShowInCall(runner);
  } else if (isText && !runner->CurrentSnsTalkVC) {
    co_await ShowOnStory(runner);
  }
  LoadingManager::SetTouchBlock(false);
  EventSystemInstance::SetEnabled(true);
}

void Manager::SetShown(const std::vector<Data>& shown) { currentSelect.SetShown(shown); }

Step Manager::ExecuteSelectForChatLog(Ref<Main> runner, Shared<ChatData::Data> chatData) {
  if (currentSelect.Datas.empty()) co_return;
  main = runner;
  const Data answer = currentSelect.Datas.front();
  co_await LogAnswer(runner, currentSelect.Type, answer, chatData);
  if (runner->script) runner->script->JumpByLabel(answer.cmd->Label(), "sel_label", 0);
}

Step Manager::LogAnswer(Ref<Main> runner, Info::SelectType type, Data answer,
                        Shared<ChatData::Data> chatData) {
  const bool isStamp = type == Info::SelectType::Stamp;
  if (!isStamp && type != Info::SelectType::Text) co_return;
  // The chat lines are the chat app's: the answer is made a row of their own, speaker 0 under the
  // player's name token, and read as any row of its keyword is.
  const char* keyword = isStamp ? "sns_stamp" : "sns_text";
  const Ref<Commands::Base> line = CommandList::CreateInstance(keyword);
  if (!line) co_return;
  Command row{.commandName = keyword};
  row.args = {"0", "", std::string(kPlayerNameToken),
              isStamp ? answer.cmd->GeneralImageId() : answer.cmd->Text()};
  // A text answer stands at the answer row's place, negated; a stamp has no place of its own.
  const Command* current = runner->script ? runner->script->CurrentCommand() : nullptr;
  if (!isStamp && current) row.id = -current->id;
  line->Init(runner);
  line->SetCommand(row);
  co_await line->ExecForChatLog(std::move(chatData));
}

Step Manager::ShowInChat(Ref<Main> runner) {
  for (const ChatSelectView* view : engine::Registered<ChatSelectView>()) {
    co_await runner->host->StartCoroutine(view->execute(this, runner));
  }
}

Step Manager::ShowInCall(Ref<Main> runner) {
  const Ref<TAVRO::Phone::SelectView> view = runner->CurrentPhoneVC->GetSelectView();
  if (!view) co_return;
  const auto controller = New<Phone::TextController>(this, runner, view);
  co_await runner->host->StartCoroutine(controller->Execute(currentSelect));
}

Step Manager::ShowOnStory(Ref<Main> runner) {
  bCurrentAdvSelect = true;
  if (!menuManager) co_return;
  if (currentSelect.IsPurchaseNotSelected()) menuManager->EnableHaveMoney();
  const Ref<Text::View> view = menuManager->TextSelectView();
  if (view) {
    const auto controller = New<Text::Controller>(this, runner, view);
    co_await runner->host->StartCoroutine(controller->Execute(currentSelect));
  }
  menuManager->DisableHaveMoney();
}

StepOf<bool> Manager::OnSelect(Data data) {
  const Ref<Main> runner = main;
  if (!runner || !data.cmd) co_return false;
  if (data.IsPurchase() && !data.IsPaid()) {
    const int owned = TAVRO::Data::ItemDataManager::NoctaCardTotalCount();
    if (owned < data.PurchaseCost()) {
      LoadingManager::SetTouchBlock(false);
      const auto cancelled = std::make_shared<bool>(false);
      co_await Shop::ShopShortageController::ShortageProc(
          data.PurchaseCost() - owned, Network::ItemType::NoctaCard, nullptr,
          {kNoOwner, [cancelled] { *cancelled = true; }}, nullptr, false, nullptr);
      LoadingManager::SetTouchBlock(true);
      if (*cancelled || TAVRO::Data::ItemDataManager::NoctaCardTotalCount() < data.PurchaseCost()) {
        co_return false;
      }
    }
  }
  const std::string checkPoint = data.cmd->CheckPoint();
  const auto saved = ScenarioSaveDataManager::GetSelect(runner->scenarioCode, checkPoint);
  // The choice is reported before it is taken, and only an accepted report takes it: the server
  // charges a priced branch on this report, so a refused one must neither open the branch nor
  // mark it paid, and the block stays open for another pick.
  if (saved) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    auto request = New<Network::Api::ScenarioSelect>();
    request->post_data.select_id = saved->id;
    co_await request->Send(false);
    LoadingManager::SetSimpleLoading(false, false, true, false);
    if (request->Status != Network::Status::Success ||
        !request->response_data->api_status.Is(Network::AppStatus::Success)) {
      co_return false;
    }
  }
  currentSelect.AddSelected(data);
  if (runner->script) runner->script->JumpByLabel(data.cmd->Label(), "sel_label", 0);
  if (menuManager && currentSelect.Type == Info::SelectType::Text) {
    menuManager->AddLog(MenuManager::LogType::AdvSelect, "", data.cmd->Text(), bCurrentAdvSelect);
  }
  if (!saved) co_return true;
  // The reply has replaced the saved rows: look the record up again.
  if (const auto now = ScenarioSaveDataManager::GetSelect(runner->scenarioCode, checkPoint)) {
    now->is_paid = 1;
  }
  if (std::ranges::find(SelectedId, saved->id) == SelectedId.end()) SelectedId.push_back(saved->id);
  if (playSetting && playSetting->IsChat && playSetting->chatData) {
    auto& ids = playSetting->chatData->selectedId;
    if (std::ranges::find(ids, saved->id) == ids.end()) ids.push_back(saved->id);
  }
  co_return true;
}

}  // namespace TAVRO::Adv::Select
