/*
 * Runs the home's presentations as coroutines: each checks the widgets or templates it needs,
 * starts its clip, call or player, and waits for the end. PhoneCall and PlayMovie only forward to
 * the live HomeUI and do nothing without one. Both movie paths share CreateMovieViewer and hold a
 * MutedMusic while the player is open. Objects instantiated for a call or for a talk's movie are
 * destroyed here once the presentation is over.
 */
#include "chat_phone/entry.h"
#include "content/sound/sound_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/save/save_data.h"
#include "data/videos/movie_data_manager.h"
#include "home/popups/birthday_message_modal.h"
#include "home/system/home_system.h"
#include "home/ui/chara_none_ui.h"
#include "home/ui/home_ui.h"
#include "home/ui/lock_screen_ui.h"
#include "home/ui/player_level_ui.h"
#include "net/api/movie.h"
#include "net/server_config.h"
#include "scenario/menu/menu_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/media/full_screen_view_media_controller.h"

// What the home plays over itself: its clips, an incoming call, the movies, the birthday wish
// and the note that the character is away.
namespace TAVRO::SceneHome::UI {
namespace {

// A number without a case gives an empty name, which _PlayHomeAnimation takes as nothing to play.
std::string_view ClipOf(HomeUI::HomeAnimationNumber num) {
  switch (num) {
    case HomeUI::HomeAnimationNumber::HOME_IN:
      return "Home_In";
    case HomeUI::HomeAnimationNumber::HOME_OUT:
      return "Home_Out";
    case HomeUI::HomeAnimationNumber::HOME_START:
      return "Home_Start";
  }
  return {};
}

/// The music stays muted while a movie plays, and comes back as it was.
class MutedMusic {
 public:
  // The old state is read before the mute is set, as the initialiser runs before the body. Guards
  // can therefore nest: an inner one finds the music muted and leaves it muted, and the outermost
  // one restores the first state.
  MutedMusic() : wasMuted(Sound::Manager::IsMuteBGM()) { Sound::Manager::SetIsMuteBGM(true); }
  ~MutedMusic() { Sound::Manager::SetIsMuteBGM(wasMuted); }
  MutedMusic(const MutedMusic&) = delete;
  MutedMusic& operator=(const MutedMusic&) = delete;

 private:
  bool wasMuted;
};

}  // namespace

Step HomeUI::PlayLockScreenAnimation() {
  if (lockScreenUI) co_await lockScreenUI->PlayUnlockAnimation();
}

Step HomeUI::PlayHomeAnimation(HomeAnimationNumber num, Action<> callback) {
  co_await _PlayHomeAnimation(num, std::move(callback));
}

Step HomeUI::_PlayHomeAnimation(HomeAnimationNumber num, Action<> callback) {
  const std::string clip(ClipOf(num));
  if (clip.empty() || !homeAnimation) co_return;
  homeAnimation->Play(clip);
  // The animation is tested again on each check, as it may go away while the clip runs. A clip
  // that did not start ends the wait at once.
  co_await While([this, clip] { return homeAnimation && homeAnimation->IsPlaying(clip); });
  // Reached only if the number has a clip and the animation existed at the start; the early return
  // above skips the callback.
  if (callback) callback();
}

Step HomeUI::PhoneCall(Shared<Network::Response::MasterPhone::List> phone) {
  if (const auto ui = Instance()) co_await ui->PhoneCallProc(std::move(phone));
}

Step HomeUI::PhoneCallProc(Shared<Network::Response::MasterPhone::List> phone) {
  if (!rootAdvMenu || !rootPhoneCall || !templateAdvMenu) co_return;
  const Ref<GameObject> menuObject = Instantiate(templateAdvMenu, rootAdvMenu);
  const Ref<Adv::MenuManager> menu = menuObject->GetComponent<Adv::MenuManager>();
  if (!menu) {
    // A copy without a menu is removed before the notices are switched off, so this exit has
    // nothing to restore.
    Destroy(menuObject);
    co_return;
  }
  menuObject->layer = ToInt(OrbisUtil::Layer::Modal);
  menuObject->SetActive(false);
  NoticeWidManager::SetEnable(false);
  co_await Phone::PlayCall(
      Phone::PhoneType::Incoming, std::move(phone), rootPhoneCall, menu, true,
      {this, [] { HomeSystem::UpdateAppIconBadge(Network::HomeIcon::Phone); }});
  // The badge is refreshed once more after the call, whether or not the callback handed to
  // PlayCall has run.
  HomeSystem::UpdateAppIconBadge(Network::HomeIcon::Phone);
  NoticeWidManager::SetEnable(true);
  // The menu object may already be gone by the end of the call, hence the test.
  if (menuObject) Destroy(menuObject);
}

void HomeUI::OpenCharaNoneUI() {
  // The coroutine is started on the scene manager rather than on this UI, and the caller does not
  // wait for it.
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(_OpenCharaNoneUI());
}

void HomeUI::CloseCharaNoneUI() {
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(_CloseCharaNoneUI());
}

Step HomeUI::_OpenCharaNoneUI() {
  if (charaNone) co_await charaNone->Open();
}

Step HomeUI::_CloseCharaNoneUI() {
  if (charaNone) co_await charaNone->Close();
}

Step HomeUI::PlayMovie() {
  if (const auto ui = Instance()) co_await ui->_PlayMovie();
}

// Null when the canvas or the template is missing, or when the template carries no such
// controller; both movie paths test for that.
Ref<Common::FullScreenViewMediaController> HomeUI::CreateMovieViewer() {
  if (!canvasModal || !templateMovie) return nullptr;
  return Instantiate(templateMovie.get(), canvasModal.get())
      ->GetComponent<Common::FullScreenViewMediaController>();
}

Step HomeUI::_PlayMovie() {
  const auto viewer = CreateMovieViewer();
  if (!viewer) co_return;
  // Lives in the coroutine's frame, so the music is restored only after Open has finished, or when
  // the frame is destroyed earlier.
  const MutedMusic muted;
  const auto language = Data::SaveData::Instance().userData.LanguageId();
  co_await viewer->Open(Common::MediaType::Movie,
                        Network::ServerConfig::AssetUrl() + "movie/" +
                            Format("UserBirthdayEvent_{0}.mp4", EnumName(language)),
                        {}, true);
}

Step HomeUI::PlayMovieWithMovieId(Data::PromotionTalk promotionTalk) {
  using Common::Loading::LoadingManager;
  if (!canvasModal || !templateMovie) co_return;
  const int movieId = promotionTalk.MovieId();
  // The reply's movie is the talk's own and does not join the video app's list.
  Data::MovieDataManager::SetIsIgnoreSet(true);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::InfoGetMovieInfo>();
  request->post_data.movie_id = movieId;
  co_await request->Send(Network::QueueType::Less);
  // Reset straight after the reply, ahead of every later exit, so that a failed request cannot
  // leave the flag on for other movie lists.
  Data::MovieDataManager::SetIsIgnoreSet(false);
  const auto& reply = request->response_data;
  const auto movie =
      reply && reply->movie && !reply->movie->list.empty() ? reply->movie->list.front() : nullptr;
  // A missing reply, an empty list and a missing template all end up as a null viewer and share
  // one exit.
  const auto viewer = movie ? CreateMovieViewer() : nullptr;
  // Without a player too the overlay goes: nothing else would take its touch block down.
  if (!viewer) {
    LoadingManager::SetSimpleLoading(false);
    co_return;
  }
  // Kept until its outcome is read: gone at the movie's end, it could not say whether the movie
  // played, and no view would ever be reported.
  viewer->IsAutoDestroy = false;
  {
    // The inner scope brings the music back as soon as the movie closes, before the view is
    // reported.
    const MutedMusic muted;
    co_await viewer->Open(
        Common::MediaType::Movie, Data::MovieData(movie).UrlWithQualityUseFileName(), {}, true,
        false, true, true, promotionTalk.StartSecond(), promotionTalk.EndSecond(), movie->cookie);
  }
  // The viewer may have been destroyed while the movie was open; then there is no outcome to read
  // and nothing to destroy.
  if (!viewer) co_return;
  if (!viewer->IsPlayFailed()) {
    const auto viewed = New<Network::Api::InfoViewMovie>();
    viewed->post_data.movie_id = movieId;
    // Not awaited: the viewer is destroyed without waiting for the answer.
    viewed->Send(Network::QueueType::Sync);
  }
  // Needed because IsAutoDestroy was turned off above.
  Destroy(viewer->gameObject());
}

// Returns the new dialog, or null if the template or root is missing or the template lacks the
// component; in the last case the useless copy is destroyed.
Ref<Modal::BirthdayMessageModal> HomeUI::OpenBirthdayMessageModal() {
  using Modal::BirthdayMessageModal;
  if (!templateBirthdayMessage || !root) return nullptr;
  const Ref<GameObject> dialog = Instantiate(templateBirthdayMessage.get(), root.get());
  const Ref<BirthdayMessageModal> wish = dialog->GetComponent<BirthdayMessageModal>();
  if (!wish) Destroy(dialog);
  return wish;
}

}  // namespace TAVRO::SceneHome::UI
