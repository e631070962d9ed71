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

/// A path is shown whole up to this many bytes; a longer one would push the dialog's advice and
/// buttons off the screen.
constexpr size_t kShownPathBytes = 120;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Its start and its end, the middle left out, cut between characters.
std::string Shown(const Path& path) {
  const std::string whole = path.string();
  if (whole.size() <= kShownPathBytes) return whole;
  size_t head = kShownPathBytes / 2;
  while (head > 0 && IsUtf8Continuation(whole[head])) --head;
  size_t tail = whole.size() - kShownPathBytes / 2;
  while (tail < whole.size() && IsUtf8Continuation(whole[tail])) ++tail;
  return whole.substr(0, head) + "…" + whole.substr(tail);
}

bool IsEmptyFile(const Path& file) {
  std::error_code error;
  return std::filesystem::file_size(file, error) == 0 && !error;
}

/// The advice for a database that may be whole, by what keeps it out of reach.
std::string_view OutOfReachTextKey(UnusableDatabase::Trouble trouble) {
  return trouble == UnusableDatabase::Trouble::NoRight ? "TITLE_SERVER_DATABASE_NORIGHT_TEXT"
                                                       : "TITLE_SERVER_DATABASE_UNREACHABLE_TEXT";
}

Ref<ModalCommon> OpenTroubleDialog(const UnusableDatabase& trouble) {
  const std::string file = Shown(trouble.file());
  const std::string quit = LocalizeManager::Get("TITLE_SERVER_DATABASE_QUIT");
  const std::string folder = Shown(trouble.file().parent_path());
  if (trouble.trouble() == UnusableDatabase::Trouble::PathTooLong) {
    // Trying again in the same folder can never work.
    return ModalManager::Open1ButtonM(
        "", Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_PATH_TEXT"), file, trouble.cause()),
        quit, Quit());
  }
  if (!trouble.damaged()) {
    return ModalManager::Open2ButtonM(
        "",
        Format(LocalizeManager::Get(OutOfReachTextKey(trouble.trouble())), file, trouble.cause(),
               folder),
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
