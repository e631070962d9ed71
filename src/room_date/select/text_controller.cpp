/*
 * Runs one text block from the first button to the last. Execute fills the view, slides the
 * buttons in and then polls bFinished frame by frame until a pick is accepted or the commands are
 * aborted. A tap runs beside that loop as a second coroutine: OnClickItem starts Pick, which
 * reports to the manager and sets selectedData and bFinished once the choice is taken. Both work
 * on the button list held by the view, and they test their reference to the controller again after
 * waits, since the block may be gone by then.
 */
#include "room_date/select/text_controller.h"

#include "engine/input/input.h"
#include "room_date/commands/base.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/room/ui_controller_base.h"
#include "room_date/select/text_button.h"
#include "room_date/select/text_view.h"

namespace TAVRO::RoomDate::Select::Text {
namespace {

/// Between one button's slide and the next one's.
constexpr float kBarStagger = 0.1f;
/// How long the buttons stay once one was taken.
constexpr float kHoldAfterChoice = 0.5f;
/// How long a call holds the player's spoken answer, unless a tap ends it.
constexpr float kSpokenAnswerSeconds = 1;

}  // namespace

COMPONENT(RoomDate::Select::Text::RoomDateSelectTextView)

void RoomDateSelectTextView::Clear() {
  for (const Ref<RoomDateSelectTextButton>& button : buttons) {
    if (button) Destroy(button->gameObject());
  }
  // Init names its buttons and counts its limit from the size of this list, so entries left behind
  // would use up places of the next block.
  buttons.clear();
}

RoomDateSelectTextController::RoomDateSelectTextController(Ref<Manager> owner, Ref<Main> engine,
                                                           Ref<RoomDateSelectTextView> shownIn)
    : manager(std::move(owner)), main(std::move(engine)), view(std::move(shownIn)) {}

void RoomDateSelectTextController::Init(const Info& block) {
  for (const Data& data : block.Datas) {
    if (view->buttons.size() >= maxSelectNum) break;
    const Ref<RoomDateSelectTextButton> templ =
        data.IsPurchase() ? view->goSelectCostObj : view->goSelectObj;
    // The template must not show beside its copies; a copy is switched on once its label and its
    // click handler are set.
    if (templ->gameObject()->activeSelf()) templ->gameObject()->SetActive(false);
    const Ref<RoomDateSelectTextButton> made = Instantiate(templ, templ->transform()->parent());
    made->gameObject()->name = fmt::format("DateChoice{}", view->buttons.size() + 1);
    made->Init(data);
    made->OnClick = {this, &RoomDateSelectTextController::OnClickItem};
    made->gameObject()->SetActive(true);
    view->buttons.push_back(made);
  }
  // The manager hears just of the choices that got a button: of five in a block, the first three.
  // The count matches the block's beginning only if the view held no buttons on entry.
  manager->SetShown({block.Datas.begin(), block.Datas.begin() + std::ssize(view->buttons)});
}

Step RoomDateSelectTextController::Execute(Info block) {
  const Ref<RoomDateSelectTextController> self = this;
  Init(block);
  view->gameObject()->SetActive(true);
  if (main->uiController) main->uiController->ForceTextSelect();
  co_await InOut(true);
  while (self && main && !bFinished && !main->IsCommandAbort()) co_await NextFrame();
  if (!self || !main || main->IsCommandAbort()) {
    // An abort takes the buttons away without the hold or the slide out.
    if (self) RemoveButtons();
    co_return;
  }
  const Ref<RoomDateUIControllerBase> ui = main->uiController;
  if (ui) ui->ForceSelectEnd(false);
  co_await Seconds(kHoldAfterChoice);
  if (!self) co_return;
  co_await InOut(false);
  if (!self || !main) co_return;
  if (ui) ui->ForceSelectAnimEnd();
  if (main->IsVideo() && selectedData) {
    co_await SayInCall();
    if (!self || !main || main->IsCommandAbort()) {
      if (self) RemoveButtons();
      co_return;
    }
  }
  if (ui) ui->ForceSelectFinish();
  RemoveButtons();
}

Step RoomDateSelectTextController::SayInCall() {
  const Ref<RoomDateSelectTextController> self = this;
  const Ref<Commands::Base> line = Commands::MakePlayerLine(selectedData->cmd->Text());
  line->Init(main);
  co_await line->Exec();
  // Paused time does not count toward the hold, while a tap ends it even then.
  float held = 0;
  while (self && main && held < kSpokenAnswerSeconds && !main->IsCommandAbort()) {
    co_await NextFrame();
    if (!self || !main) co_return;
    if (Input::GetMouseButton() || Input::touchCount() > 0) co_return;
    if (!main->PlaySetting || !main->PlaySetting->IsPause()) held += Time::deltaTime();
  }
}

void RoomDateSelectTextController::RemoveButtons() {
  if (view) view->Clear();
}

Step RoomDateSelectTextController::InOut(bool bIn) {
  const Ref<RoomDateSelectTextController> self = this;
  // A copy, because the view's list can be cleared during the waits below.
  const std::vector<Ref<RoomDateSelectTextButton>> buttons = view->buttons;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]) buttons[i]->PlayBar(bIn);
    if (i + 1 < buttons.size()) co_await Seconds(kBarStagger);
    if (!self) co_return;
  }
  if (buttons.empty()) co_return;
  // The last button starts last, 0.2 seconds after the first of three, so its slide stands for the
  // whole row.
  const Ref<RoomDateSelectTextButton> last = buttons.back();
  while (last && last->IsBarPlaying()) co_await NextFrame();
}

void RoomDateSelectTextController::OnClickItem(Ref<RoomDateSelectTextButton> button) {
  // Hosted by the view: a pick ends with the block.
  if (view) view->StartCoroutine(Pick(std::move(button)));
}

Step RoomDateSelectTextController::Pick(Ref<RoomDateSelectTextButton> button) {
  const Ref<RoomDateSelectTextController> self = this;
  if (!manager || !button) co_return;
  button->BtnColor(true);
  const Data data = button->GetData();
  const bool taken = co_await manager->OnSelect(data);
  if (!self || !button) co_return;
  // The toggle disarmed itself when it was tapped, so a refused choice must be armed again or it
  // could not be picked a second time.
  if (!taken) {
    button->BtnColor(false);
    button->ArmToggle();
    co_return;
  }
  RoomDateCoroutineManager::Run(button->BtnWait({button, [button] { button->BtnColor(true); }}));
  selectedData = data;
  for (const Ref<RoomDateSelectTextButton>& each : view->buttons) {
    if (each) each->DisarmToggle();
  }
  bFinished = true;
}

}  // namespace TAVRO::RoomDate::Select::Text
