#pragma once

#include <map>

#include "chat_phone/chat/room/history/history_list_view_controller.h"
#include "chat_phone/chat/room/talk_view_controller.h"

namespace TAVRO::Chat {
class HeaderViewController;
}

namespace TAVRO::Chat::Room {

class HeaderForAdv;

/// One chat room on screen: its background, title and timeline, in the chat app or over a story.
/// While it is open the members read new entries after a delay set by each one's reading speed.
class Room : public UIBase {
 public:
  using AnimationInOut = OrbisUtil::Animation::AnimationInOut;

  /// Seconds before a member reads, by reading speed; a member who never reads has none.
  static std::optional<float> ReadDelay(Adv::SnsReadSpeedType speed);

  /// `bSceneChat`: the room is the chat app's, which brings its own header; otherwise a story's.
  void Init(Shared<Adv::Data::Sns> room, bool bSceneChat);
  /// The chat app's header, which makes way while a picture is open full screen.
  void SetHeader(Ref<HeaderViewController> header) { chatHeader = std::move(header); }
  Step Open();
  Step Close();
  /// Slides the panel in, once.
  Step In();
  /// In a story: ends when the reader leaves by the header's back or a tap on the timeline.
  Step WaitBack();
  bool IsOpen() const { return bOpen; }

  /// What the in-story header's buy button does around the shop.
  void SetOnShop(Action<> action);
  void SetOnReturnAdv(Action<> action);

  const Ref<TalkViewController>& TalkVC() const { return talkVC; }
  const Ref<History::HistoryListViewController>& HistoryVC() const { return historyVC; }
  const OptionalRef<AnimationInOut>& AnmInOutHistory() const { return anmHistoryInOut; }

  /// Called with the room as it opens; after it opened; before it closes.
  Action<Shared<Adv::Data::Sns>> WillOpen;
  Action<> DidOpen;
  Action<> WillClose;

 private:
  void Awake() override;
  Step ReadedLoop();
  /// A viewer beside the panel, for a picture or movie of the timeline.
  Ref<Common::FullScreenViewMediaController> CreateViewer();
  Step HeaderOut();
  Step HeaderIn();

  Ref<TalkViewController> talkVC;
  Ref<History::HistoryListViewController> historyVC;
  OptionalRef<RawImage> imageBg;
  OptionalRef<HeaderForAdv> headerForAdv;
  OptionalRef<AnimationInOut> anmInOut;
  OptionalRef<AnimationInOut> anmHistoryInOut;
  OptionalRef<HeaderViewController> chatHeader;
  Shared<Adv::Data::Sns> snsData;
  bool bOpen = false;
  bool bIn = false;
  Coroutine coReadedLoop;
  std::map<int, float> readTimers;
  FIELDS(Room, talkVC, historyVC, imageBg, headerForAdv, anmInOut, anmHistoryInOut)
};

}  // namespace TAVRO::Chat::Room
