/*
 * Runs the life cycle of the movie list scene: it requests the list when the data manager says it
 * is needed, then lets the list controller prepare itself from it. The phone UI is shared with
 * other scenes, so Prepare records its render type, Intro switches to this scene's own, and
 * Interrput and Release put the recorded one back. A flag set by the VIP modal's callback makes
 * the next Resume open that modal again.
 */
#include "core/notice/notice_wid_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "data/videos/movie_data_manager.h"
#include "home/entry.h"
#include "net/api/movie.h"
#include "net/network_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "shop/entry.h"
#include "umbracast/entry.h"
#include "umbracast/list/umbracast_view_controller.h"

namespace TAVRO::SceneUmbracast {
namespace {

using Data::MovieDataManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using NoticeWid = SceneHome::UI::NoticeWid::NoticeWidManager;
using PhoneUI = SceneHome::UI::PhoneUIManager;

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::SceneUmbracast)

std::string SceneUmbracast::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

Step SceneUmbracast::RequestMovieListIfNeeded() {
  if (!MovieDataManager::IsNeedApi()) co_return;
  const auto request = New<Network::Api::InfoGetMovieList>();
  co_await request->Send(Network::QueueType::Less);
}

Step SceneUmbracast::Prepare() {
  const Ref<SceneUmbracast> self = this;
  // Must be read before SetPhoneUI runs in Intro; afterwards it would record this scene's own
  // header type, and RestorePhoneUI would have nothing else to go back to.
  if (const Ref<PhoneUI> phone = PhoneUI::Instance())
    prevPhoneUIRenderType = ToInt(phone->CurrentRenderType());
  co_await RequestMovieListIfNeeded();
  if (umbracastVC) umbracastVC->Prepare(this);
  Home::SetLauncherEnable(true);
  InitMovieId() = 0;
}

Step SceneUmbracast::Intro() {
  const Ref<SceneUmbracast> self = this;
  SetPhoneUI();
  if (!TutorialManager::IsTutorial(TutorialType::Umbracast, TutorialStep::Start)) co_return;
  // The earlier setting is kept and put back, so toasts that were already off stay off after the
  // tutorial modal.
  const bool enableToast = NoticeWid::EnableNoticeToast();
  NoticeWid::SetEnableNoticeToast(false);
  co_await TutorialManager::OpenModal(TutorialType::Umbracast, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Umbracast, TutorialStep::AdvPrologue, true);
  NoticeWid::SetEnableNoticeToast(enableToast);
}

Step SceneUmbracast::Interrput() {
  const Ref<SceneUmbracast> self = this;
  if (umbracastVC) {
    // The items are not kept across an interruption; Resume activates the controller again and has
    // it prepare anew.
    umbracastVC->DestroyAllItems();
    umbracastVC->gameObject()->SetActive(false);
  }
  RestorePhoneUI();
  co_await AppSceneBase::Interrput();
}

Step SceneUmbracast::Resume() {
  const Ref<SceneUmbracast> self = this;
  if (umbracastVC) umbracastVC->gameObject()->SetActive(true);
  co_await RequestMovieListIfNeeded();
  if (umbracastVC) umbracastVC->Prepare(this);
  // The flag is cleared before the modal opens, so one request reopens it once and the callback
  // can set it afresh.
  if (std::exchange(bOpenModalVip, false)) OpenModalVip();
  co_await AppSceneBase::Resume();
}

Step SceneUmbracast::Release() {
  const Ref<SceneUmbracast> self = this;
  RestorePhoneUI();
  co_await AppSceneBase::Release();
}

void SceneUmbracast::OpenModalVip() {
  Shop::Vip::OpenVipModal({this, [this] { bOpenModalVip = true; }});
}

void SceneUmbracast::SetPhoneUI() {
  const Ref<PhoneUI> phone = PhoneUI::Instance();
  if (!phone) return;
  phone->SetCurrentRenderType(PhoneUI::RenderType::TypeUmbracastHeader);
  if (phone->Canvas()) phone->Canvas()->worldCamera = cameraHeader;
}

void SceneUmbracast::RestorePhoneUI() const {
  if (const Ref<PhoneUI> phone = PhoneUI::Instance())
    phone->SetCurrentRenderType(static_cast<PhoneUI::RenderType>(prevPhoneUIRenderType));
}

}  // namespace TAVRO::SceneUmbracast
