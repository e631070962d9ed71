#include "title/scene/quit_confirm.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {

// The scene manager's own question stands in here until it is built.
void QuitConfirm::Ask() {
  using Localize::LocalizeManager;
  Modal::ModalManager::Open2Button("", LocalizeManager::Get("TITLE_QUIT_TEXT"),
                                   LocalizeManager::Get("TITLE_QUIT_CANCEL"),
                                   LocalizeManager::Get("TITLE_QUIT_OK"),
                                   {kNoOwner, [] { BackButtonManager::SetBackAction(&Ask); }},
                                   {kNoOwner, [] { engine::Application::Quit(); }});
}

}  // namespace TAVRO::SceneTitle
