#pragma once

#include "core/ui/ui_base.h"
#include "net/records/ranking.h"

namespace UI {
class TextButton;
}

namespace TAVRO::SceneQuest::UI::Event::Ranking {

/// Whether a ranked player is a friend or has been asked, and the button that asks him, or that
/// accepts when he asked first. The status is written into the ranking reply's row, so a row that
/// scrolls away and back shows what was done.
class FriendObj : public UIBase {
 public:
  using Row = Network::Response::Ranking::List::RankingList;

  void Init(const Shared<Row>& ranking);
  void SetFriendStatus(int friendStatus);
  void OnClickFriendRequest(const Shared<Row>& ranking);

 private:
  Step SendFriendRequest(Shared<Row> ranking);
  Step SendAddRequest(Shared<Row> ranking);

  OptionalRef<::UI::TextButton> buttonRequest;
  OptionalRef<GameObject> goIconFriend;
  OptionalRef<GameObject> goRequestDone;
  OptionalRef<Text> textRequestDone;
  FIELDS(FriendObj, buttonRequest, goIconFriend, goRequestDone, textRequestDone)
};

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
