#include "scenario/menu/log_view_controller.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "scenario/menu/log_list_item.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::LogViewController)

void LogViewController::Awake() {
  // Its close button sounds as every dialog's does.
  SetButtonListener(buttonClose, {this, [this] {
                                    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                    OnClickReturn();
                                  }});
  SetButtonListener(eventTrigger, {this, [this] {
                                     Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                     OnClickReturn();
                                   }});
  view->SetActive(false);
}

void LogViewController::Add(MenuManager::LogType type, std::string name, std::string text,
                            bool bAdv) {
  const Ref<GameObject> made = Instantiate(logListItemPrefab, transContent);
  if (!made) return;
  made->SetActive(true);
  const Ref<LogListItem> row = made->GetComponent<LogListItem>();
  row->Init(type, name, text);
  if (type == MenuManager::LogType::AdvSelect) {
    row->SetSelectColor(bAdv ? colorSelectAdv : colorSelectSns);
  }
}

Step LogViewController::Open() {
  if (bOpen) co_return;
  bOpen = true;
  bReturn = false;
  view->SetActive(true);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
  if (anmInOut) {
    // The back key waits until the view is open, and then closes it.
    BackButtonManager::BackStop(true);
    co_await anmInOut->In();
    BackButtonManager::SetBackAction({this, &LogViewController::OnClickReturn});
  }
  while (!bReturn) co_await NextFrame();
  BackButtonManager::DelBackAction({this, &LogViewController::OnClickReturn});
  if (anmInOut) co_await anmInOut->Out();
  view->SetActive(false);
  bOpen = false;
}

}  // namespace TAVRO::Adv::Menu
