/*
 * Collects rows made from a template and shows them on demand. Add copies the inactive template
 * for one line; Open runs until bReturn is set by a button, a tap or the back key, then plays the
 * closing animation. bOpen spans the whole run, so a second Open returns at once.
 */
#include "scenario/menu/log_view_controller.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "scenario/menu/log_list_item.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::LogViewController)

void LogViewController::Awake() {
  // Kept for every opening: a one-shot close would leave the second backlog without its button.
  if (buttonClose) buttonClose->SetButtonListener({this, &LogViewController::OnClickReturn}, false);
  SetButtonListener(eventTrigger, {this, [this] {
                                     Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                     OnClickReturn();
                                   }});
  ShowView(false);
  logListItemPrefab->SetActive(false);
}

void LogViewController::ShowView(bool shown) {
  if (anmInOut) anmInOut->gameObject()->SetActive(shown);
}

void LogViewController::Add(LogType type, std::string name, std::string text, bool bAdv) {
  const Ref<GameObject> made = Instantiate(logListItemPrefab, transContent);
  if (!made) return;
  made->SetActive(true);
  const Ref<LogListItem> row = made->GetComponent<LogListItem>();
  row->Init(type, name, text);
  if (type == LogType::AdvSelect) {
    row->SetSelectColor(bAdv ? colorSelectAdv : colorSelectSns);
  }
}

Step LogViewController::Open() {
  if (bOpen) co_return;
  bOpen = true;
  // Clears a close request left from the last opening, which would otherwise shut the view at
  // once.
  bReturn = false;
  ShowView(true);
  // 0 is the bottom, at the newest row.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
  if (anmInOut) {
    // The back key waits until the view is open, and then closes it.
    BackButtonManager::BackStop(true);
    co_await anmInOut->In();
    BackButtonManager::SetBackAction({this, &LogViewController::OnClickReturn});
  }
  while (!bReturn) co_await NextFrame();
  // Removed before the closing animation, so a back press during it does not ask for another
  // close.
  BackButtonManager::DelBackAction({this, &LogViewController::OnClickReturn});
  if (anmInOut) {
    co_await anmInOut->Out();
    ShowView(false);
  }
  bOpen = false;
}

}  // namespace TAVRO::Adv::Menu
