#include "ui_common/card/card_movie_loader.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/server_config.h"
#include "platform/identity/kov_plugin.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Card {
namespace {

using AssetBundles::AssetBundleError;
using Loading::LoadingManager;
using Localize::LocalizeManager;
using Modal::ModalManager;

struct CardMovieDownload {
  OptionalRef<AssetBundles::WWW> www;
};

// The overlay as it was before a dialog put it aside.
struct OverlayAside {
  bool wasShown = false;
  bool wasCounting = false;
};

// Hides the overlay before a dialog opens. The overlay lies above every dialog: left up, its tap
// blocker would keep the finger from the buttons and the player could never answer.
OverlayAside PutOverlayAside() {
  const OverlayAside aside{LoadingManager::IsViewSimpleLoading(), LoadingManager::IsProgress()};
  LoadingManager::SetSimpleLoading(false);
  return aside;
}

// Waits until the dialog is answered, then puts the overlay back as it was.
Step AwaitAnswer(Ref<Modal::ModalCommon> dialog, OverlayAside aside) {
  co_await While([&] { return static_cast<bool>(dialog); });
  LoadingManager::SetSimpleLoading(aside.wasShown, false, true, aside.wasCounting);
}

}  // namespace

OptionalRef<AssetBundles::WWW>& CardMovieLoader::www() { return Global<CardMovieDownload>().www; }

std::string CardMovieLoader::UrlFormat() {
  return Network::ServerConfig::AssetUrl() + "movie/CardMovie_{0}.mp4";
}

Step CardMovieLoader::Load(PrepareProcess prepareProc, int charaCardId, bool bStreaming,
                           Ref<BehaviourBase> host, bool bNoError) {
  const auto card = Data::CardDataManager::GetCharaCardByCardID_NoUser(charaCardId, 1);
  if (!card) co_return;
  const std::string url = Replace(UrlFormat(), "{0}", card->master_charaCard()->card_code);
  if (!host) {
    co_await _Load(std::move(prepareProc), url, bStreaming, bNoError);
    co_return;
  }
  const Coroutine running =
      host->StartCoroutine(_Load(std::move(prepareProc), url, bStreaming, bNoError));
  co_await While([&] { return running.IsRunning(); });
}

Step CardMovieLoader::_Load(PrepareProcess prepareProc, std::string path, bool bStreaming,
                            bool bNoError) {
  if (path.empty()) {
    if (!bNoError) co_await ShowFailed();
    co_return;
  }
  bool retry = true;
  while (retry) {
    retry = false;
    co_await PrepareMovie(prepareProc, path, bStreaming,
                          {kNoOwner, [&retry](bool again, bool) { retry = again; }}, bNoError);
  }
}

Step CardMovieLoader::ShowFailed() {
  const OverlayAside aside = PutOverlayAside();
  const Ref<Modal::ModalCommon> dialog =
      ModalManager::Open1Button(Modal::Size::S, "", LocalizeManager::Get("MOVIE_FAILED_TEXT"),
                                LocalizeManager::Get("MOVIE_FAILED_BUTTON"), nullptr);
  co_await AwaitAnswer(dialog, aside);
}

Step CardMovieLoader::PrepareMovie(PrepareProcess prepareProc, std::string path, bool bStreaming,
                                   OnRetry onRetry, bool bNoError) {
  if (!bStreaming && path.starts_with("http") && !OrbisUtil::Pf::KovPlugin::IsOverAndroidQ()) {
    if (www()) www()->Cancel();
    www() = nullptr;
    const std::string local = OrbisUtil::LocalConfig::GetLocalPath(path);
    if (OrbisUtil::MoviePlayer::IsNeedDownload(path, local)) {
      const std::optional<AssetBundleError> error = co_await Download(path, local);
      if (!error || (*error != AssetBundleError::None && bNoError)) {
        onRetry(false, false);
        co_return;
      }
      if (*error != AssetBundleError::None) {
        co_await ShowDownloadFailed(*error);
        // Tried again only after a pause, in which closing the caller's screen ends the step: the
        // dialog's one button only tries again, so a download that always fails would otherwise
        // hold the player in that dialog for good.
        co_await Seconds(kDownloadRetryPauseSeconds);
        onRetry(true, false);
        co_return;
      }
      OrbisUtil::MoviePlayer::WriteHash(path, local);
    }
    path = local;
  }

  MovieStatus status = MovieStatus::None;
  co_await prepareProc(path, {kNoOwner, [&status](MovieStatus result) { status = result; }});
  if (status == MovieStatus::FinishPrepare || bNoError) {
    onRetry(false, false);
    co_return;
  }
  bool retry = false;
  const OverlayAside aside = PutOverlayAside();
  const Ref<Modal::ModalCommon> dialog = ModalManager::Open2Button(
      Modal::Size::S, "",
      LocalizeManager::Get(status == MovieStatus::TimeOut ? "MOVIE_TIMEOUT_TEXT"
                                                          : "MOVIE_ERROR_TEXT"),
      LocalizeManager::Get("MOVIE_TIMEOUT_SKIP_BUTTON"), {kNoOwner, [&retry] { retry = false; }},
      LocalizeManager::Get("MOVIE_TIMEOUT_RETRY_BUTTON"), {kNoOwner, [&retry] { retry = true; }});
  co_await AwaitAnswer(dialog, aside);
  onRetry(retry, !retry);
}

StepOf<std::optional<AssetBundleError>> CardMovieLoader::Download(std::string url,
                                                                  std::string localPath) {
  const Ref<AssetBundles::WWW> mine = AssetBundles::WWW::Download(url, localPath, {});
  www() = mine;
  co_await mine;
  // A newer download cancelled this one: its slot is not ours to touch.
  if (www().get() != mine.get()) co_return std::nullopt;
  const AssetBundleError error = mine->Error();
  mine->Dispose();
  www() = nullptr;
  co_return error;
}

Step CardMovieLoader::ShowDownloadFailed(AssetBundleError error) {
  const OverlayAside aside = PutOverlayAside();
  const Ref<Modal::ModalCommon> dialog = ModalManager::Open1ButtonM(
      LocalizeManager::Get("NETWORK_00001"),
      LocalizeManager::Get(error == AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                     : "NETWORK_00003"),
      LocalizeManager::Get("NETWORK_00004"), nullptr);
  co_await AwaitAnswer(dialog, aside);
}

}  // namespace TAVRO::Common::Card
