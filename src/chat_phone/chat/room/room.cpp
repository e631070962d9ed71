#include "chat_phone/chat/room/room.h"

#include "chat_phone/chat/header_view_controller.h"
#include "chat_phone/chat/room/header_for_adv.h"
#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"

namespace TAVRO::Chat::Room {
namespace {

/// How long the timeline takes to fade in as the room opens.
constexpr float kFadeSeconds = 0.25f;

}  // namespace

COMPONENT(Chat::Room::Room)

void Room::Awake() { historyVC->gameObject()->SetActive(false); }

std::optional<float> Room::ReadDelay(Adv::SnsReadSpeedType speed) {
  switch (speed) {
    case Adv::SnsReadSpeedType::Normal:
      return 5.0f;
    case Adv::SnsReadSpeedType::Slow:
      return 7.0f;
    case Adv::SnsReadSpeedType::Fast:
      return 3.0f;
    default:
      return std::nullopt;
  }
}

void Room::Init(Shared<Adv::Data::Sns> room, bool bSceneChat) {
  snsData = std::move(room);
  if (!snsData) return;
  // Without a picture of its own the room keeps the one it had.
  if (imageBg && !snsData->bgImage.empty()) {
    OrbisUtil::GeneralImageManager::Load(snsData->bgImage, imageBg);
  }
  SetActive(headerForAdv, !bSceneChat);
  if (!bSceneChat && headerForAdv) headerForAdv->Init(snsData);
  talkVC->Init(snsData, {this, &Room::CreateViewer});
  talkVC->WillFullScreen.AddListener({this, [this] { StartCoroutine(HeaderOut()); }});
  talkVC->DidFullScreen.AddListener({this, [this] { StartCoroutine(HeaderIn()); }});
}

Ref<Common::FullScreenViewMediaController> Room::CreateViewer() {
  return Common::FullScreenViewMediaController::Create(transform()->parent());
}

Step Room::HeaderOut() {
  if (chatHeader) co_await chatHeader->Out();
}

Step Room::HeaderIn() {
  if (chatHeader) co_await chatHeader->In();
}

void Room::SetOnShop(Action<> action) {
  if (headerForAdv) headerForAdv->OnShop = std::move(action);
}

void Room::SetOnReturnAdv(Action<> action) {
  if (headerForAdv) headerForAdv->OnReturnAdv = std::move(action);
}

Step Room::Open() {
  const Ref<Room> self = this;
  gameObject()->SetActive(true);
  talkVC->StartCoroutine(talkVC->FadeIn(kFadeSeconds));
  if (bOpen) co_return;
  bOpen = true;
  // The layout draws the reply form up: left so, it would cover the newest lines with nothing to
  // answer. Only its bar shows until a choice comes.
  co_await talkVC->FormOut(true);
  if (WillOpen) WillOpen(snsData);
  readTimers.clear();
  // On the play's persistent host, so that the members go on reading while the panel is hidden
  // by a switch of the chat app's sequences or an app opened over it. Close stops it.
  if (!coReadedLoop.IsRunning()) {
    const Ref<Adv::Main>& play = talkVC->Main;
    const Ref<Component> host =
        play && play->host ? Ref<Component>(play->host) : Ref<Component>(this);
    coReadedLoop = host->StartCoroutine(ReadedLoop());
  }
  co_await In();
  if (DidOpen) DidOpen();
}

Step Room::In() {
  if (bIn || !anmInOut) co_return;
  co_await anmInOut->In();
  bIn = true;
}

Step Room::Close() {
  const Ref<Room> self = this;
  if (!bOpen) co_return;
  bOpen = false;
  coReadedLoop.Stop();
  talkVC->SetReadedAll();
  if (WillClose) WillClose();
  if (bIn && anmInOut) {
    co_await anmInOut->Out();
    bIn = false;
  }
  // Faded out, the panel would still take every tap meant for the room list beneath it.
  gameObject()->SetActive(false);
}

Step Room::WaitBack() {
  const Ref<Room> self = this;
  // Shared: either way out may fire after this step has ended.
  const auto left = MakeShared<bool>(false);
  const Action<> back = {this, [left] { *left = true; }};
  if (headerForAdv) headerForAdv->SetBackForAdv(back);
  talkVC->SetBackForAdv(back);
  while (!*left) co_await NextFrame();
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
}

Step Room::ReadedLoop() {
  const Ref<Room> self = this;
  while (self && bOpen) {
    if (snsData && talkVC) {
      const int newest = talkVC->CurrentId();
      for (Adv::Data::Sns::User& user : snsData->users) {
        const std::optional<float> delay = ReadDelay(user.readSpeed);
        if (user.charaId == snsData->rightCharaId || !delay) continue;
        float& timer = readTimers[user.charaId];
        if (user.lastReaded >= newest) {
          timer = 0;
          continue;
        }
        timer += Time::deltaTime();
        if (timer <= *delay) continue;
        user.lastReaded = newest;
        timer = 0;
        talkVC->SetReaded(user.charaId);
      }
    }
    co_await NextFrame();
  }
}

}  // namespace TAVRO::Chat::Room
