#include "scenario/select/text/controller.h"

#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "scenario/script_runner.h"
#include "scenario/select/text/button.h"
#include "scenario/select/text/view.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Adv::Select::Text {
namespace {

using Common::Loading::LoadingManager;

/// Between one button's slide and the next one's.
constexpr float kSlideStagger = 0.1f;
/// How long the answers stay once one was taken.
constexpr float kHoldAfterPick = 0.5f;

}  // namespace

COMPONENT(Adv::Select::Text::View)

Controller::Controller(Ref<Manager> selectManager, Ref<Main> runner, Ref<View> selectView)
    : manager(std::move(selectManager)), main(std::move(runner)), view(std::move(selectView)) {}

void Controller::Init(const Info& info) {
  if (!view || !view->goSelectObj || !view->goSelectCostObj) return;
  const Ref<Transform> parent = view->goSelectObj->transform()->parent();
  std::vector<Data> shown;
  for (const Data& data : info.Datas) {
    if (!data.cmd) continue;
    const Ref<Button> made =
        Instantiate(data.IsPurchase() ? view->goSelectCostObj : view->goSelectObj, parent);
    made->gameObject()->name = fmt::format("Choice{}", buttons.size() + 1);
    made->Init(data, view->colorSelected);
    made->OnClick = {this, &Controller::OnClickItem};
    made->gameObject()->SetActive(true);
    buttons.push_back(made);
    shown.push_back(data);
    if (buttons.size() > maxSelectNum) break;
  }
  // A block that needs every answer needs only those shown: one left off the screen could never
  // be taken, and the block would come back for ever.
  manager->SetShown(shown);
}

Step Controller::Execute(Info info) {
  const Ref<Controller> self = this;
  Init(info);
  if (view) view->gameObject()->SetActive(true);
  EventSystemInstance::SetEnabled(false);
  co_await InOut(true);
  EventSystemInstance::SetEnabled(true);
  while (!bFinished && !main->IsCommandAbort()) co_await NextFrame();
  EventSystemInstance::SetEnabled(false);
  // An aborted block ends the play, which takes the screen with its buttons.
  if (main->IsCommandAbort()) co_return;
  co_await Seconds(kHoldAfterPick);
  co_await InOut(false);
  for (const Ref<Button>& button : buttons) {
    if (button) Destroy(button->gameObject());
  }
  buttons.clear();
}

Step Controller::InOut(bool bIn) {
  const Ref<Controller> self = this;
  if (buttons.empty()) co_return;
  for (size_t i = 0; i + 1 < buttons.size(); ++i) {
    if (bIn) {
      buttons[i]->In(nullptr);
    } else {
      buttons[i]->Out(nullptr);
    }
    co_await Seconds(kSlideStagger);
  }
  bLastSlid = false;
  const Ref<Button> last = buttons.back();
  const Action<> markDone{this, [this] { bLastSlid = true; }};
  if (bIn) {
    last->In(markDone);
  } else {
    last->Out(markDone);
  }
  while (!bLastSlid && last) co_await NextFrame();
}

void Controller::OnClickItem(Ref<Button> button) {
  // On the view's object, so that the pick ends with the view.
  if (view) view->StartCoroutine(Pick(std::move(button)));
}

Step Controller::Pick(Ref<Button> button) {
  const Ref<Controller> self = this;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  if (!manager) co_return;
  LoadingManager::SetTouchBlock(true);
  const Color color = button->TextColor();
  button->SetTextColor(Color::White());
  const bool taken = co_await manager->OnSelect(button->Data());
  if (!button) co_return;
  if (taken) {
    selectedData = button->Data();
    for (const Ref<Button>& each : buttons) {
      if (each) each->RemoveToggleListener();
    }
    // The touch block stays until the manager has finished with the block.
    bFinished = true;
    co_return;
  }
  LoadingManager::SetTouchBlock(false);
  button->SetTextColor(color);
  button->SetToggleListener();
}

}  // namespace TAVRO::Adv::Select::Text
