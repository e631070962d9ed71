#include "home/ui/home_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/save/save_data.h"
#include "data/videos/movie_data_manager.h"
#include "engine/scene/scenes.h"
#include "home/popups/app_opener.h"
#include "home/popups/birthday_message_modal.h"
#include "home/ui/chara_none_ui.h"
#include "home/ui/date_time_ui.h"
#include "home/ui/home_swipe_event.h"
#include "home/ui/lock_screen_ui.h"
#include "home/ui/player_level_ui.h"
#include "missions/mission_api_manager.h"
#include "net/api/movie.h"
#include "net/server_config.h"
#include "shop/entry.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::Home {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// Above this the badge shows this and a plus.
constexpr int kBadgeMax = 99;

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

Weak<HomeUI>& LiveHomeUI() { return Global<Weak<HomeUI>>(); }

}  // namespace

COMPONENT(HomeUI)

Ref<HomeUI> HomeUI::Instance() { return LiveHomeUI().Lock(); }

void HomeUI::ChangeCurrentState(State state) {
  if (const auto ui = Instance()) ui->SetState(state);
}

Ref<Transform> HomeUI::GetTutorialPos() {
  const auto ui = Instance();
  return ui ? ui->transArrowTutorialPos.get() : nullptr;
}

Ref<Transform> HomeUI::GetTutorial2Pos() {
  const auto ui = Instance();
  return ui ? ui->transArrowTutorial2Pos.get() : nullptr;
}

Ref<Transform> HomeUI::GetMaskTutorial() {
  const auto ui = Instance();
  return ui ? ui->transMaskTutorial.get() : nullptr;
}

void HomeUI::Awake() {
  UIBase::Awake();
  LiveHomeUI() = this;
}

void HomeUI::Update() {
  sinceBadgeCheck += Time::deltaTime();
  if (sinceBadgeCheck < kBadgeCheckSeconds) return;
  sinceBadgeCheck = 0;
  UpdatePageControls();
}

void HomeUI::OnDestroy() {
  if (Instance() == this) LiveHomeUI() = {};
  UIBase::OnDestroy();
}

void HomeUI::Initialize() {
  if (dateTimeUI) dateTimeUI->StartDateTimeCount();
  SetButtonListener(buttonPresent, {this, [] { Popup::OpenHomeApp(Network::HomeIcon::Mail); }});
  SetButtonListener(buttonOption, {this, &HomeUI::OnClick_Option});
  SetButtonListener(buttonMission, {this, [] { Popup::OpenHomeApp(Network::HomeIcon::Todo); }});
  BindCurrencyButtons();
  UpdateVirtualCurrency();
  UpdateBillingCurrency();
  UpdatePlayerInfo();

  for (const auto& swipe : pageSwipeEvents) swipe->onSwipe = {this, &HomeUI::OnSwipe};
  swipeEventDefault->onSwipe = {this, &HomeUI::OnSwipe};
  SetButtonListener(buttonPageLeft, {this, [this] { ScrollPage(false); }});
  SetButtonListener(buttonPageLeft2, {this, [this] { ScrollPage(false); }});
  SetButtonListener(buttonPageRight, {this, [this] { ScrollPage(true); }});
  SetButtonListener(buttonEdit, {this, &HomeUI::ChangeEditAppListMode});
  SetButtonListener(buttonEditFix, {this, &HomeUI::EndEditAppList});
  SetActive(buttonEdit, false);
  SetActive(buttonEditFix, false);
  UpdateViewPresentIcon();
  SetState(State::Page2);
}

void HomeUI::BindCurrencyButtons() {
  apCurrency->SetBuyListener({this, &HomeUI::OnClick_Ap}, true);
  virtualCurrency->SetBuyListener({this, &HomeUI::OnClick_Virtual}, true);
  billingCurrency->SetBuyListener({this, &HomeUI::OnClick_Billing}, false);
}

void HomeUI::OnClick_Ap() {
  StartCoroutine(apSupplyController->Supply({this, [this] {
                                               apCurrency->SetBuyListener(
                                                   {this, &HomeUI::OnClick_Ap}, true);
                                               UpdateBillingCurrency();
                                             }}));
}

void HomeUI::OnClick_Virtual() {
  StartCoroutine(virtualSupplyController->Supply({this, [this] {
                                                    virtualCurrency->SetBuyListener(
                                                        {this, &HomeUI::OnClick_Virtual}, true);
                                                    UpdateBillingCurrency();
                                                  }}));
}

void HomeUI::OnClick_Billing() {
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, false);
}

void HomeUI::OnClick_Option() {
  SePlayer::PlaySE(SeId::DecideSmall);
  if (Scenes::Exists(EnumName(SceneId::SceneOption))) {
    SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneOption);
    return;
  }
  Common::ToastCommonManager::SetToastCommon(
      Format(LocalizeManager::Get("HOME_APP_NOT_BUILT"), LocalizeManager::Get("HOME_OPTION_NAME")));
}

void HomeUI::UpdateVirtualCurrency() { virtualCurrency->SetHaveNum(virtualCurrency->Total()); }

void HomeUI::UpdateBillingCurrency() { billingCurrency->SetHaveNum(billingCurrency->Total()); }

void HomeUI::UpdatePlayerInfo() { playerLevelUI->UpdateView(); }

void HomeUI::ClosePlayerLevelUI() { StartCoroutine(playerLevelUI->CloseLevelInfoMenu()); }

void HomeUI::UpdateViewPresentIcon() {
  const int waiting = static_cast<int>(Data::PresentDataManager::GetsByUnGetPresent().size()) +
                      (Data::InfoDataManager::IsUnreadInfo() ? 1 : 0);
  SetActive(rootPresentIcon, waiting > 0);
  SetActive(rootPresentBadge, waiting > 0);
  SetText(textPresentBadge, Format("{0}", std::min(waiting, kBadgeMax)));
  SetActive(textPresentBadgePlus, waiting > kBadgeMax);
}

void HomeUI::SetAvtiveUI(UINumber ui, bool active) {
  switch (ui) {
    case UINumber::LOCK_SCREEN:
      lockScreen->gameObject()->SetActive(active);
      break;
    case UINumber::MESSAGEBOX:
      if (messageBoxRoot) messageBoxRoot->SetActive(active);
      break;
    case UINumber::PLAYER_RANK:
      playerLevelUI->gameObject()->SetActive(active);
      break;
    case UINumber::SUGGESTION:
      if (skinshipIcon) skinshipIcon->SetActive(active);
      break;
  }
}

void HomeUI::SetActiveCanvas(CanvasNumber canvas, bool active) {
  const Ref<GameObject>& root = canvas == CanvasNumber::BG      ? canvasBG
                                : canvas == CanvasNumber::CHARA ? canvasChara
                                                                : canvasUI;
  root->SetActive(active);
}

void HomeUI::SetEnableHomeUICanvas(bool enable) {
  for (const Ref<GameObject>& canvas :
       {canvasSwipe, missionUI, canvasPage2, canvasPage3, canvasDock})
    canvas->SetActive(enable);
}

Step HomeUI::PlayLockScreenAnimation() { co_await lockScreen->PlayUnlockAnimation(); }

Step HomeUI::PlayHomeAnimation(HomeAnimationNumber num, Action<> callback) {
  const std::string clip(ClipOf(num));
  if (clip.empty()) co_return;
  if (homeAnim && homeAnim->Play(clip))
    co_await While([this, clip] { return homeAnim && homeAnim->IsPlaying(clip); });
  if (callback) callback();
}

Step HomeUI::OpenCharaNoneUI() {
  if (charaNone) co_await charaNone->Open();
}

Step HomeUI::CloseCharaNoneUI() {
  if (charaNone) co_await charaNone->Close();
}

Step HomeUI::PlayMovie() {
  const auto viewer = Common::FullScreenViewMediaController::Create();
  if (!viewer) co_return;
  const bool muted = Sound::Manager::IsMuteBGM();
  Sound::Manager::SetIsMuteBGM(true);
  const auto language = Data::SaveData::Instance().userData.LanguageId();
  co_await viewer->Open(Common::MediaType::Movie,
                        Network::ServerConfig::AssetUrl() + "movie/" +
                            Format("UserBirthdayEvent_{0}.mp4", EnumName(language)),
                        {}, true);
  Sound::Manager::SetIsMuteBGM(muted);
}

Step HomeUI::PlayMovieWithMovieId(Data::PromotionTalk promotionTalk) {
  using Common::Loading::LoadingManager;
  const int movieId = promotionTalk.MovieId();
  // The reply's movie is the talk's own and does not join the video app's list.
  Data::MovieDataManager::SetIsIgnoreSet(true);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::InfoGetMovieInfo>();
  request->post_data.movie_id = movieId;
  co_await request->Send(Network::QueueType::Less);
  Data::MovieDataManager::SetIsIgnoreSet(false);
  const auto& reply = request->response_data;
  const auto movie =
      reply && reply->movie && !reply->movie->list.empty() ? reply->movie->list.front() : nullptr;
  const auto viewer = movie ? Common::FullScreenViewMediaController::Create() : nullptr;
  if (!viewer) {
    LoadingManager::SetSimpleLoading(false);
    co_return;
  }
  // Kept until its outcome is read.
  viewer->IsAutoDestroy = false;
  const bool muted = Sound::Manager::IsMuteBGM();
  Sound::Manager::SetIsMuteBGM(true);
  co_await viewer->Open(
      Common::MediaType::Movie, Data::MovieData(movie).UrlWithQualityUseFileName(), {}, true, false,
      true, true, promotionTalk.StartSecond(), promotionTalk.EndSecond(), movie->cookie);
  Sound::Manager::SetIsMuteBGM(muted);
  if (!viewer) co_return;
  if (!viewer->IsPlayFailed()) {
    const auto viewed = New<Network::Api::InfoViewMovie>();
    viewed->post_data.movie_id = movieId;
    viewed->Send(Network::QueueType::Sync);
  }
  Destroy(viewer->gameObject());
}

Ref<Modal::BirthdayMessageModal> HomeUI::OpenBirthdayMessageModal() {
  using Modal::BirthdayMessageModal;
  const Ref<GameObject> prefab = Resources::Load<GameObject>(BirthdayMessageModal::kTemplatePath);
  if (!prefab || !root) return nullptr;
  const Ref<GameObject> dialog = Instantiate(prefab, root);
  const Ref<BirthdayMessageModal> wish = dialog->GetComponent<BirthdayMessageModal>();
  if (!wish) Destroy(dialog);
  return wish;
}

}  // namespace TAVRO::Home
