/*
 * Runs the box gacha scene: it fetches the event's boxes, connects the root view and carries out
 * the skip to another box. PlayBoxGachaScene stores the event and box gacha ids globally before it
 * loads the scene, because Prepare and Intro read them from there. The boxes live in
 * BoxGachaDataManager under the event id: Prepare fills a missing entry, Intro marks the page as
 * seen in it, and SkipGacha replaces it once the server has accepted.
 */
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/restart.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/save/save_data.h"
#include "engine/base/global.h"
#include "gacha/box/box_gacha_header.h"
#include "gacha/box/box_gacha_root.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "net/api/gacha.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Response::BoxGacha;

// Both ids sit in one global value, so assigning a fresh one on a restart clears them together.
struct HandOff {
  int eventId = 0;
  int boxGachaId = 0;
};

}  // namespace

COMPONENT(SceneBoxGacha)

// A restart forgets what the last opening handed over: a visit it cut short never cleared them,
// and the next box gacha would name the last run's event as the way back.
RESET_ON_RESTART(GachaData, [] {
  engine::Global<HandOff>() = {};
  UI::BoxGachaHeader::IsReturnTextChange() = false;
})

int& SceneBoxGacha::eventId() { return engine::Global<HandOff>().eventId; }
int& SceneBoxGacha::boxGachaId() { return engine::Global<HandOff>().boxGachaId; }

void SceneBoxGacha::PlayBoxGachaScene(int event, int boxGacha) {
  eventId() = event;
  boxGachaId() = boxGacha;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneBoxGacha, nullptr,
                                                SceneHome::App::LoadOption::None);
}

void SceneBoxGacha::SetBackToEvent() { UI::BoxGachaHeader::IsReturnTextChange() = true; }

Ref<Texture> SceneBoxGacha::GetTagTexture(int gachaNum, int gachaIndex) const {
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  const auto& tags = japanese ? textureTagJapanese : textureTagEnglish;
  if (tags.empty()) return nullptr;
  if (gachaNum == 1) return tags[0];
  // The first picture is for a lone gacha and doubles as the fallback; the numbered ones follow
  // it. With 4 pictures, index 0 gives tags[1] and index 2 gives tags[3], while index 3 is out of
  // range and gives tags[0], as does -1.
  const int index = gachaIndex + 1;
  return index >= 1 && index < static_cast<int>(tags.size()) ? tags[index] : tags[0];
}

std::string SceneBoxGacha::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

Step SceneBoxGacha::Prepare() {
  // Boxes already held for the event are used as they are; only a missing entry costs a request.
  if (!Data::BoxGachaDataManager::Get(eventId())) {
    const auto request = New<Network::Api::GachaGetBoxList>();
    request->post_data.event_id = eventId();
    co_await request->Send(false);
    // A refused request hands back an empty record, which must not stand for the event's boxes.
    if (request->IsSuccess())
      Data::BoxGachaDataManager::Set(eventId(), request->response_data->box_gacha);
  }
  if (!boxGachaRoot) co_return;
  co_await boxGachaRoot->Prepare(this, eventId(), boxGachaId());
  boxGachaRoot->OnReturnApp = {this, &SceneBoxGacha::SetReturnPrevApp};
  boxGachaRoot->OnHome = {this, &SceneBoxGacha::SetReturnHome};
  boxGachaRoot->OnSkip = {this, &SceneBoxGacha::OnSkip};
}

Step SceneBoxGacha::Intro() {
  if (boxGachaRoot) boxGachaRoot->PlayInAnimation();
  const auto holder = Data::BoxGachaDataManager::Get(eventId());
  // The help opens by itself only until the page has been marked as seen.
  if (holder && holder->Data && holder->Data->is_page_view == 0) {
    if (boxGachaRoot) co_await boxGachaRoot->OpenHelpModal();
    const auto request = New<Network::Api::GachaViewBox>();
    request->post_data.event_id = eventId();
    // Sent without waiting for the answer. The local mark below is set regardless, so coming back
    // to the scene does not open the help again.
    request->Send(Network::QueueType::Less);
    holder->Data->is_page_view = 1;
  }
  Home::SetLauncherEnable(true);
}

void SceneBoxGacha::OnSkip(Shared<BoxGacha::List> data) {
  // SkipGacha accepts an empty callback, as nobody here waits for the answer.
  StartCoroutine(SkipGacha(data, nullptr));
}

void SceneBoxGacha::OnSkipWithCallback(Shared<BoxGacha::List> data, Action<bool> didSkip) {
  StartCoroutine(SkipGacha(std::move(data), std::move(didSkip)));
}

Step SceneBoxGacha::SkipGacha(Shared<BoxGacha::List> data, Action<bool> didSkip) {
  if (!data) co_return;
  // 0 while undecided, 1 for the skip, -1 for a refusal. Shared, because the button callbacks
  // write it while this coroutine waits on it.
  const auto answer = MakeShared<int>(0);
  const auto dialog = TAVRO::Modal::ModalManager::Open2ButtonM(
      "", LocalizeManager::Get("BOXGACHA_SKIPMODAL_TEXT"),
      LocalizeManager::Get("BOXGACHA_SKIPMODAL_CANCEL"), {this, [answer] { *answer = -1; }},
      LocalizeManager::Get("BOXGACHA_SKIPMODAL_SKIP"), {this, [answer] { *answer = 1; }});
  // A tap beside the dialog counts as cancel.
  if (dialog) dialog->SetBgButtonListener({this, [answer] { *answer = -1; }});
  const Weak<TAVRO::Modal::ModalCommon> open = dialog;
  // A dialog that went without an answer is a refusal too.
  co_await While([answer, open] {
    return *answer == 0 && static_cast<bool>(Ref<TAVRO::Modal::ModalCommon>(open));
  });
  if (*answer != 1) {
    if (didSkip) didSkip(false);
    co_return;
  }
  // Reported before the request goes out, so true means that the player agreed, not that the
  // server did. ModalResult closes on it without waiting for the reset.
  if (didSkip) didSkip(true);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::GachaResetBox>();
  request->post_data.box_id = data->box_id;
  co_await request->Send(false);
  // Taken down before the answer is checked, so a refused request does not leave the loading
  // display up.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // A refused skip keeps the box the player had.
  if (!request->IsSuccess() || !request->response_data->box_gacha) co_return;
  // Stored before the refresh, since UpdateView is not handed the new boxes.
  Data::BoxGachaDataManager::Set(eventId(), request->response_data->box_gacha);
  if (boxGachaRoot) boxGachaRoot->UpdateView();
}

}  // namespace TAVRO::SceneBoxGacha
