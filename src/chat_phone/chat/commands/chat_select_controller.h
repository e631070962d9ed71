// The reply form's side of a chat's choices: one showing of one block.
#pragma once

#include <optional>
#include <vector>

#include "scenario/select/select_manager.h"

namespace TAVRO::Chat::Room {
class TalkViewController;
namespace Select {
class ItemViewBase;
}
}  // namespace TAVRO::Chat::Room

namespace TAVRO::Adv::Select::Chat {

/// Fills the reply form, slides it in and keeps it open until the manager has taken an answer;
/// then logs the answer, posts it as the player's own line and paces the chat.
class ReplyController : public Object {
 public:
  Step Execute(Info info);

 protected:
  ReplyController(Ref<Manager> manager, Ref<Main> main, bool bStamp);

 private:
  void Init(const Info& info);
  Step ShowStampTutorial();
  /// The form's send button.
  void OnSelect(Data data);
  /// The manager settles the price and the report; a refusal leaves the form open.
  Step Pick(Data data);
  /// The answer goes to the log first, then into the timeline.
  Step PostAnswer(Data data);

  Ref<Manager> manager;
  Ref<Main> main;
  bool bStamp = false;
  Ref<TAVRO::Chat::Room::TalkViewController> talkVC;
  std::vector<Ref<TAVRO::Chat::Room::Select::ItemViewBase>> items;
  std::optional<Data> selectedData;
  bool bFinished = false;
};

/// Up to four text answers.
class TextController : public ReplyController {
 public:
  TextController(Ref<Manager> manager, Ref<Main> main)
      : ReplyController(std::move(manager), std::move(main), false) {}
};

/// Up to five stamp answers.
class StampController : public ReplyController {
 public:
  StampController(Ref<Manager> manager, Ref<Main> main)
      : ReplyController(std::move(manager), std::move(main), true) {}
};

}  // namespace TAVRO::Adv::Select::Chat
