#pragma once

#include <map>

#include "chat_phone/chat/room/history/history_list_view_controller.h"
#include "chat_phone/chat/room/talk_view_controller.h"

namespace TAVRO::Chat::Room {

/// One chat room on screen: its background, title and timeline. While it is open the members
/// read new entries after a delay set by each one's reading speed.
class Room : public UIBase {
 public:
  /// Seconds before a member reads, by reading speed; a member who never reads has none.
  static std::optional<float> ReadDelay(Adv::SnsReadSpeedType speed);

  void Init(Shared<Adv::Data::Sns> room);
  Step Open();
  Step Close();
  bool IsOpen() const { return bOpen; }

  const Ref<TalkViewController>& TalkVC() const { return talkVC; }
  const Ref<History::HistoryListViewController>& HistoryVC() const { return historyVC; }

  /// Called with the room as it opens; after it opened; before it closes.
  Action<Shared<Adv::Data::Sns>> WillOpen;
  Action<> DidOpen;
  Action<> WillClose;

 private:
  void Awake() override;
  Step ReadedLoop();

  Ref<TalkViewController> talkVC;
  Ref<History::HistoryListViewController> historyVC;
  OptionalRef<RawImage> imageBg;
  Shared<Adv::Data::Sns> snsData;
  bool bOpen = false;
  Coroutine coReadedLoop;
  std::map<int, float> readTimers;
  FIELDS(Room, talkVC, historyVC, imageBg)
};

}  // namespace TAVRO::Chat::Room
