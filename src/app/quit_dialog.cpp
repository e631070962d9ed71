// The question that the back key asks on the outermost screens.
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Localize::LocalizeManager;

void AskWhetherToQuit() {
  TAVRO::Modal::ModalManager::Open2ButtonM(
      LocalizeManager::Get("MODAL_QUIT_TITLE"), LocalizeManager::Get("MODAL_QUIT_TEXT"),
      LocalizeManager::Get("MODAL_QUIT_NO"),
      // The next back press asks again.
      [] { TAVRO::BackButtonManager::SetBackAction(&SceneManager::quitAppli); },
      LocalizeManager::Get("MODAL_QUIT_YES"), &Application::Quit);
}

}  // namespace

REGISTER(OrbisUtil::Scene::QuitDialog, &AskWhetherToQuit)
