#include "room_date/select/select_manager.h"

#include <algorithm>

#include "data/play_saves/scenario_save_data_manager.h"
#include "net/api/scenario.h"
#include "room_date/engine/main.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/room/ui_controller_base.h"
#include "room_date/select/stamp_controller.h"
#include "room_date/select/text_controller.h"
#include "room_date/select/text_view.h"
#include "scenario/message.h"

namespace TAVRO::RoomDate::Select {
namespace {

using TAVRO::Data::ScenarioSaveDataManager;
constexpr int kAdvSelectLog = 1;

bool Succeeded(const auto& request) {
  return request->Status == Network::Status::Success &&
         request->response_data->api_status.Is(Network::AppStatus::Success);
}

}  // namespace

Manager::Manager(Ref<RoomDate::PlaySetting> setting) : playSetting(std::move(setting)) {}

std::string Manager::RecordScenarioCode() const {
  const Ref<Main> engine = main;
  return engine ? engine->scenarioCode : playSetting ? playSetting->scenarioCode : "";
}

Step Manager::ExecuteSelect(Ref<Main> engine) {
  main = engine;
  // A block nothing can show counts as answered until a view says what it offered.
  currentSelect.shownCmdIds.clear();
  const Ref<MenuManager> menu = playSetting ? playSetting->menuManager : nullptr;
  if (currentSelect.Type == Info::SelectType::Stamp && engine->uiController) {
    const Ref<Stamp::StampController> stamps = New<Stamp::StampController>(this, engine);
    co_await stamps->Execute(currentSelect);
  } else if (currentSelect.Type == Info::SelectType::Text && menu && menu->TextSelectView()) {
    const Ref<Text::RoomDateSelectTextController> texts =
        New<Text::RoomDateSelectTextController>(this, engine, menu->TextSelectView());
    co_await texts->Execute(currentSelect);
  }
}

StepOf<bool> Manager::OnSelect(Data data) {
  const Ref<Manager> self = this;
  const Ref<Main> engine = main;
  if (!engine || !data.cmd) co_return false;
  const std::string checkPoint = data.cmd->CheckPoint();
  const auto saved = ScenarioSaveDataManager::GetSelect(engine->scenarioCode, checkPoint);
  // The server charges a priced choice on this report and refuses one the player cannot pay.
  // Opened anyway, the branch would be given for nothing and marked paid though nothing was
  // paid: only an accepted report opens it, and a refused one leaves the block open.
  if (saved) {
    auto request = New<Network::Api::ScenarioSelect>();
    request->post_data.select_id = saved->id;
    co_await request->Send(false);
    if (!self || !engine || !Succeeded(request)) co_return false;
  }
  currentSelect.AddSelected(data);
  if (engine->script) engine->script->JumpByLabel(data.cmd->Label(), "sel_label", 0);
  const Ref<MenuManager> menu = playSetting ? playSetting->menuManager : nullptr;
  if (menu && currentSelect.Type == Info::SelectType::Text) {
    // Logged as the button reads, the player's name in place of its token.
    menu->AddLog(kAdvSelectLog, "", Adv::Message::ReplaceName(data.cmd->Text()));
  }
  if (!saved) co_return true;
  // The reply replaced the saved rows: mark the current one.
  if (const auto now = ScenarioSaveDataManager::GetSelect(engine->scenarioCode, checkPoint)) {
    now->is_paid = 1;
  }
  if (std::ranges::find(SelectedId, saved->id) == SelectedId.end()) SelectedId.push_back(saved->id);
  co_return true;
}

void Manager::Clear() {
  const Ref<MenuManager> menu = playSetting ? playSetting->menuManager : nullptr;
  if (const Ref<Text::RoomDateSelectTextView> view = menu ? menu->TextSelectView() : nullptr) {
    view->Clear();
  }
}

}  // namespace TAVRO::RoomDate::Select
