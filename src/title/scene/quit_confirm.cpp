/*
 * Asks in a two-button dialog whether to quit: one button ends the game, the other sets Ask as the
 * back action again, so the next press of the back key asks anew.
 */
#include "title/scene/quit_confirm.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {

// The scene manager's own question stands in here until it is built.
void QuitConfirm::Ask() {
  using Localize::LocalizeManager;
  // Ask is static, so there is no object to name as the callbacks' owner.
  Modal::ModalManager::Open2Button(Modal::Size::S, "", LocalizeManager::Get("TITLE_QUIT_TEXT"),
                                   LocalizeManager::Get("TITLE_QUIT_CANCEL"),
                                   {kNoOwner, [] { BackButtonManager::SetBackAction(&Ask); }},
                                   LocalizeManager::Get("TITLE_QUIT_OK"),
                                   {kNoOwner, [] { engine::Application::Quit(); }});
}

}  // namespace TAVRO::SceneTitle
