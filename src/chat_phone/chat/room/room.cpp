#include "chat_phone/chat/room/room.h"

#include "chat_phone/chat/room/input_form.h"
#include "content/images/general_image_manager.h"

namespace TAVRO::Chat::Room {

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

void Room::Init(Shared<Adv::Data::Sns> room) {
  snsData = std::move(room);
  if (!snsData) return;
  // Without a picture of its own the room keeps the one it had.
  if (imageBg && !snsData->bgImage.empty()) {
    OrbisUtil::GeneralImageManager::Load(snsData->bgImage, imageBg);
  }
  talkVC->Init(snsData);
}

Step Room::Open() {
  if (bOpen) co_return;
  bOpen = true;
  gameObject()->SetActive(true);
  // Only the reply form's bar shows until a choice comes.
  co_await talkVC->FormOut(true);
  if (WillOpen) WillOpen(snsData);
  readTimers.clear();
  if (!coReadedLoop.IsRunning()) coReadedLoop = StartCoroutine(ReadedLoop());
  if (DidOpen) DidOpen();
}

Step Room::Close() {
  if (!bOpen) co_return;
  bOpen = false;
  coReadedLoop.Stop();
  talkVC->SetReadedAll();
  if (WillClose) WillClose();
  gameObject()->SetActive(false);
}

Step Room::ReadedLoop() {
  while (bOpen) {
    if (snsData) {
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
