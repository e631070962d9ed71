#include "scenario/select/select_manager.h"

#include <algorithm>

#include "chat_phone/phone/phone_call_view_controller.h"
#include "core/input/event_system_instance.h"
#include "data/items/item_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/base/registry.h"
#include "net/api/scenario.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/select/text_select_view.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Select {
namespace {

using Common::Loading::LoadingManager;
using TAVRO::Data::ScenarioSaveDataManager;

constexpr std::string_view kPurchaseCondition = "I1";

}  // namespace

bool ConditionData::IsPurchase() const { return name == kPurchaseCondition; }

bool Data::IsPurchase() const {
  return std::ranges::any_of(conditions, &ConditionData::IsPurchase);
}

int Data::PurchaseCost() const {
  int cost = 0;
  for (const ConditionData& condition : conditions) {
    if (condition.IsPurchase()) cost += condition.num;
  }
  return cost;
}

void Info::Clear() {
  Type = SelectType::None;
  shownCmdIds.clear();
  Datas.clear();
  CurrentConditions.clear();
}

bool Info::IsAllSelected() const {
  if (!IsNeedAll || shownCmdIds.empty()) return true;
  return std::ranges::all_of(shownCmdIds, [&](int id) {
    return std::ranges::find(selectedCmdIds, id) != selectedCmdIds.end();
  });
}

Manager::Manager(Ref<PlaySetting> setting) : playSetting(std::move(setting)) {
  if (playSetting) menuManager = playSetting->menuManager;
}

void Manager::InitSelect(Info::SelectType type, int choiceNumber, bool bNeedAll,
                         bool bTutorialSkip) {
  currentSelect.Clear();
  currentSelect.Type = type;
  currentSelect.ChoiceNumber = choiceNumber;
  currentSelect.IsNeedAll = bNeedAll;
  currentSelect.IsTutorialSkip = bTutorialSkip;
}

void Manager::AddSelectCondition(std::string name, int num, bool bAd) {
  currentSelect.CurrentConditions.push_back({std::move(name), num, bAd});
}

void Manager::AddCurrentSelect(Shared<Commands::ISelect> cmd) {
  currentSelect.Datas.push_back({std::move(cmd), currentSelect.CurrentConditions});
  currentSelect.CurrentConditions.clear();
}

bool Manager::IsSelect(const std::string& checkPoint) const {
  const Ref<Main> runner = main;
  if (!runner) return false;
  const auto saved = ScenarioSaveDataManager::GetSelect(runner->scenarioCode, checkPoint);
  return saved && saved->is_select != 0;
}

bool Manager::IsPaid(const std::string& checkPoint) const {
  const Ref<Main> runner = main;
  if (!runner) return false;
  const auto saved = ScenarioSaveDataManager::GetSelect(runner->scenarioCode, checkPoint);
  return saved && saved->is_paid != 0;
}

bool Manager::IsPurchaseNotSelected() const {
  return std::ranges::any_of(currentSelect.Datas, [&](const Data& data) {
    return data.IsPurchase() && !IsPaid(data.cmd->CheckPoint());
  });
}

Step Manager::ExecuteSelect(Ref<Main> runner) {
  bCurrentAdvSelect = false;
  lastTaken = nullptr;
  main = runner;
  const bool inChat = playSetting && playSetting->snsRoomObj;
  if (inChat && currentSelect.Type != Info::SelectType::Time) {
    co_await ShowInChat(runner);
  } else if (currentSelect.Type == Info::SelectType::Text) {
    co_await ShowOnStory(runner);
  }
  LoadingManager::SetTouchBlock(false);
  EventSystemInstance::SetEnabled(true);
}

void Manager::SetShown(size_t count) {
  currentSelect.shownCmdIds.clear();
  for (size_t i = 0; i < count && i < currentSelect.Datas.size(); ++i) {
    currentSelect.shownCmdIds.push_back(currentSelect.Datas[i].cmd->CommandId());
  }
}

Step Manager::ShowInChat(Ref<Main> runner) {
  for (const ChatSelectView* view : engine::Registered<ChatSelectView>()) {
    co_await runner->host->StartCoroutine(view->execute(this, runner));
  }
}

Step Manager::ShowOnStory(Ref<Main> runner) {
  bCurrentAdvSelect = true;
  if (!menuManager) co_return;
  if (IsPurchaseNotSelected()) menuManager->EnableHaveMoney();
  const Ref<TextSelectView> view = menuManager->textSelectView
                                       ? menuManager->textSelectView->GetComponent<TextSelectView>()
                                       : nullptr;
  if (view && !currentSelect.Datas.empty()) {
    co_await runner->host->StartCoroutine(view->Execute(this, runner));
  }
  menuManager->DisableHaveMoney();
  // During a call the answer is the player's own next line.
  if (const Ref<Phone::PhoneCallViewController> call = runner->CurrentPhoneVC; call && lastTaken) {
    const std::string answer =
        Message::ReplaceName(Common::MessageUtility::SplitByLanguage(lastTaken->Text()));
    co_await runner->host->StartCoroutine(call->SetMessage(0, answer, false, true));
  }
}

StepOf<bool> Manager::OnSelect(int index) {
  const Ref<Main> runner = main;
  if (!runner || index < 0 || index >= static_cast<int>(currentSelect.Datas.size())) {
    co_return false;
  }
  const Data data = currentSelect.Datas[index];
  if (data.IsPurchase() && !IsPaid(data.cmd->CheckPoint())) {
    const int owned = TAVRO::Data::ItemDataManager::NoctaCardTotalCount();
    if (owned < data.PurchaseCost()) {
      LoadingManager::SetTouchBlock(false);
      const bool cancelled =
          co_await Shop::ShopShortageController::ShortageProc(data.PurchaseCost() - owned);
      LoadingManager::SetTouchBlock(true);
      if (cancelled || TAVRO::Data::ItemDataManager::NoctaCardTotalCount() < data.PurchaseCost()) {
        co_return false;
      }
    }
  }
  const std::string checkPoint = data.cmd->CheckPoint();
  const auto saved = ScenarioSaveDataManager::GetSelect(runner->scenarioCode, checkPoint);
  if (saved) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    auto request = New<Network::Api::ScenarioSelect>();
    request->post_data.select_id = saved->id;
    co_await request->Send(false);
    LoadingManager::SetSimpleLoading(false, false, true, false);
    // A refused report neither grants the branch nor marks it paid.
    if (request->Status != Network::Status::Success ||
        !request->response_data->api_status.Is(Network::AppStatus::Success)) {
      co_return false;
    }
  }
  lastTaken = data.cmd;
  const int commandId = data.cmd->CommandId();
  if (std::ranges::find(currentSelect.selectedCmdIds, commandId) ==
      currentSelect.selectedCmdIds.end()) {
    currentSelect.selectedCmdIds.push_back(commandId);
  }
  if (runner->script) runner->script->JumpByLabel(data.cmd->Label(), "sel_label", 0);
  if (menuManager && currentSelect.Type == Info::SelectType::Text) {
    menuManager->AddLog(MenuManager::LogType::AdvSelect, "", Message::ReplaceName(data.cmd->Text()),
                        bCurrentAdvSelect);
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
