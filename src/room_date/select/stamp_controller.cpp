#include "room_date/select/stamp_controller.h"

#include <algorithm>

#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/room/ui_controller_base.h"

namespace TAVRO::RoomDate::Select::Stamp {
namespace {

constexpr float kStampHold = 0.5f;

}  // namespace

StampController::StampController(Ref<Manager> owner, Ref<Main> engine)
    : manager(std::move(owner)), main(std::move(engine)) {}

Step StampController::Execute(Info block) {
  const Ref<StampController> self = this;
  const Ref<RoomDateUIControllerBase> ui = main->uiController;
  ui->ForceStampSelect();
  const size_t shown = std::min<size_t>(block.Datas.size(), maxSelectNum);
  for (size_t i = 0; i < shown; ++i) {
    ui->AddSelectStamp(block.Datas[i], {this, &StampController::OnClickItem});
  }
  manager->SetShown(
      {block.Datas.begin(), block.Datas.begin() + static_cast<std::ptrdiff_t>(shown)});
  ui->ForceStampSelect();
  while (self && main && !bFinished && !main->IsCommandAbort()) co_await NextFrame();
  if (!self || !main || main->IsCommandAbort() || !ui) co_return;
  ui->ForceSelectEnd(true);
  ui->StampSelectClose();
  co_await Seconds(kStampHold);
  if (ui) ui->ForceSelectAnimEnd_Stamp();
}

void StampController::OnClickItem(Data data) {
  RoomDateCoroutineManager::Run(Pick(std::move(data)));
}

Step StampController::Pick(Data data) {
  const Ref<StampController> self = this;
  if (!manager) co_return;
  const bool taken = co_await manager->OnSelect(data);
  if (!self) co_return;
  // The stamp's tap has already closed the panel, and while a choice is asked for the stamp
  // button is off: a stamp whose report the server did not take would leave the date waiting
  // with nothing to tap. The choices are offered again.
  if (!taken) {
    if (main && main->uiController && !main->IsCommandAbort())
      main->uiController->ForceStampSelect();
    co_return;
  }
  selectedData = data;
  if (main && main->uiController) main->uiController->StampSelect(data);
  bFinished = true;
}

}  // namespace TAVRO::RoomDate::Select::Stamp
