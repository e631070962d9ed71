/*
 * Runs the overlays a date script asks for: the text window, backlog, sound settings, title and
 * movie. Each is a coroutine the script can await, and those made from prefabs are parented to
 * getCanvas. Since an object may be destroyed during a wait, references are tested again before
 * they are used afterwards.
 */
#include "room_date/room/ui_controller_base.h"

#include "options/entry.h"
#include "room_date/room/serif_ui.h"
#include "room_date/select/text_view.h"
#include "scenario/menu/log_view_controller.h"
#include "scenario/stage/title_view.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateUIControllerBase)

void RoomDateUIControllerBase::Reset() {
  // Movie keeps its controller in this field so that a reset can remove a film that is still
  // playing.
  if (movie) Destroy(movie->gameObject());
}

void RoomDateUIControllerBase::Hide() {
  if (WillDisableUI) WillDisableUI();
}

void RoomDateUIControllerBase::Show() {
  if (DidDisableUI) DidDisableUI();
}

Step RoomDateUIControllerBase::AddChara(int /*charaId*/, std::string /*charaName*/) { co_return; }

Step RoomDateUIControllerBase::RemoveChara(int /*charaId*/, std::string /*charaName*/) {
  co_return;
}

Ref<Transform> RoomDateUIControllerBase::getCanvas() const {
  // Without a canvas of its own the screen's transform serves as the overlays' parent.
  return canvas ? Ref<Transform>(canvas) : transform();
}

Step RoomDateUIControllerBase::SetMsg(std::string msg) {
  const Ref<RoomDateSerifUI> window = serifUI;
  if (!window) co_return;
  co_await window->SetActive(true);
  // The window may have been destroyed while it was opening, hence the second test.
  if (window) window->DrawMessage(std::move(msg));
}

Step RoomDateUIControllerBase::MsgOff() {
  if (const Ref<RoomDateSerifUI> window = serifUI) co_await window->SetActive(false);
}

Step RoomDateUIControllerBase::OpenLog(std::vector<SaveLog> logs) {
  if (!logVC && logVCPrefab) {
    logVC = Instantiate(Ref<Adv::Menu::LogViewController>(logVCPrefab), getCanvas());
  }
  const Ref<Adv::Menu::LogViewController> view = logVC;
  if (!view) co_return;
  view->gameObject()->SetActive(true);
  for (const SaveLog& log : logs) {
    view->Add(static_cast<Adv::MenuManager::LogType>(log.type), log.name, log.text, false);
  }
  co_await view->Open();
  // Once the view is destroyed logVC tests as null, so the next opening makes a fresh one instead
  // of adding to old rows.
  if (view) Destroy(view->gameObject());
}

Step RoomDateUIControllerBase::OpenSound() { co_await Option::OpenSoundModal(getCanvas()); }

Step RoomDateUIControllerBase::TitleViewOn(std::string title) {
  if (!titleViewPrefab) co_return;
  titleView = Instantiate(Ref<Adv::TitleView>(titleViewPrefab), getCanvas());
  titleView->gameObject()->SetActive(true);
  co_await titleView->On(std::move(title));
}

Step RoomDateUIControllerBase::TitleViewOff() {
  // The local reference makes sure that the title faded out is the one destroyed, even if
  // TitleViewOn puts another in the field during the wait.
  const Ref<Adv::TitleView> shown = titleView;
  if (!shown) co_return;
  co_await shown->Off();
  if (shown) Destroy(shown->gameObject());
}

Step RoomDateUIControllerBase::Movie(std::string file) {
  movie = Common::FullScreenViewMediaController::Create(getCanvas());
  if (!movie) co_return;
  co_await movie->Open(Common::MediaType::Movie, std::move(file));
}

}  // namespace TAVRO::RoomDate
