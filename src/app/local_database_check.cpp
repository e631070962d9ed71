// Before the title: a local server whose database could not be opened is explained, with the
// choice to keep the file aside and start afresh. Without it nobody could play until they found
// and deleted the file by hand.
#include "app/local_server.h"
#include "content/localize/localize_manager.h"
#include "core/boot/scene_root.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalManager;

Step SettleLocalDatabase() {
  while (const auto& trouble = LocalDatabaseTrouble()) {
    const Ref<TAVRO::Modal::ModalCommon> dialog = ModalManager::Open2ButtonM(
        "",
        Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_TEXT"), trouble->file().string(),
               trouble->cause()),
        LocalizeManager::Get("TITLE_SERVER_DATABASE_QUIT"), {kNoOwner, [] { Application::Quit(); }},
        LocalizeManager::Get("TITLE_SERVER_DATABASE_MOVE"),
        {kNoOwner, [] { MoveDatabaseAsideAndStart(); }});
    co_await Until([dialog] { return !dialog; });
    if (Application::isQuitting()) co_await Forever();
  }
}

}  // namespace

REGISTER(TAVRO::SceneRoot::StartupCheck, &SettleLocalDatabase)
