// Before the title: a local server whose database could not be used is explained. A damaged one
// may be kept aside for a fresh start; one out of reach (a full disk, a folder without the right
// to write) is kept as it is, to try again once that is mended. Without this nobody could play
// until they found the file by hand. A database moved aside is offered back once, at the next
// start, in case it was not lost after all.
#include "app/local_server.h"
#include "content/localize/localize_manager.h"
#include "core/boot/scene_root.h"
#include "engine/host/application.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalCommon;
using TAVRO::Modal::ModalManager;

Action<> Quit() {
  return {kNoOwner, [] { Application::Quit(); }};
}

bool IsEmptyFile(const Path& file) {
  std::error_code error;
  return std::filesystem::file_size(file, error) == 0 && !error;
}

Ref<ModalCommon> OpenTroubleDialog(const UnusableDatabase& trouble) {
  const std::string file = trouble.file().string();
  const std::string quit = LocalizeManager::Get("TITLE_SERVER_DATABASE_QUIT");
  if (!trouble.damaged()) {
    return ModalManager::Open2ButtonM(
        "",
        Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_UNREACHABLE_TEXT"), file,
               trouble.cause(), trouble.file().parent_path().string()),
        quit, Quit(), LocalizeManager::Get("TITLE_SERVER_DATABASE_RETRY"),
        {kNoOwner, [] { RetryLocalServer(); }});
  }
  const std::string text =
      IsEmptyFile(trouble.file())
          ? Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_EMPTY_TEXT"), file)
          : Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_TEXT"), file, trouble.cause());
  return ModalManager::Open2ButtonM("", text, quit, Quit(),
                                    LocalizeManager::Get("TITLE_SERVER_DATABASE_MOVE"),
                                    {kNoOwner, [] { MoveDatabaseAsideAndStart(); }});
}

Step OfferMovedAsideDatabase() {
  const Ref<ModalCommon> dialog = ModalManager::Open2ButtonM(
      "",
      Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_KEPT_TEXT"),
             DatabaseMovedAside()->string()),
      LocalizeManager::Get("TITLE_SERVER_DATABASE_KEEP_NEW"), {kNoOwner, [] { KeepNewDatabase(); }},
      LocalizeManager::Get("TITLE_SERVER_DATABASE_RESTORE"),
      {kNoOwner, [] { PutDatabaseBackAndStart(); }});
  co_await Until([dialog] { return !dialog; });
  // A background tap or the back key closes it with neither: it is not offered again.
  KeepNewDatabase();
}

Step SettleLocalDatabase() {
  if (!LocalDatabaseTrouble() && DatabaseMovedAside()) co_await OfferMovedAsideDatabase();
  while (const auto& trouble = LocalDatabaseTrouble()) {
    const Ref<ModalCommon> dialog = OpenTroubleDialog(*trouble);
    co_await Until([dialog] { return !dialog; });
    if (Application::isQuitting()) co_await Forever();
  }
}

}  // namespace

REGISTER(TAVRO::SceneRoot::StartupCheck, &SettleLocalDatabase)
