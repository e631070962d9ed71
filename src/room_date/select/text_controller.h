#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "room_date/select/select_manager.h"

namespace TAVRO::RoomDate::Select::Text {

class RoomDateSelectTextButton;
class RoomDateSelectTextView;

/// Shows one text block: at most three buttons slide in, one is taken, they slide out. In a call
/// the chosen line is then said by the player.
class RoomDateSelectTextController : public Object {
 public:
  static constexpr size_t maxSelectNum = 3;

  RoomDateSelectTextController(Ref<Manager> owner, Ref<Main> engine, Ref<RoomDateSelectTextView> shownIn);
  Step Execute(Info block);

 private:
  void Init(const Info& block);
  Step InOut(bool bIn);
  void OnClickItem(Ref<RoomDateSelectTextButton> button);
  Step Pick(Ref<RoomDateSelectTextButton> button);
  Step SayInCall();
  void RemoveButtons();

  Ref<Manager> manager;
  Ref<Main> main;
  Ref<RoomDateSelectTextView> view;
  bool bFinished = false;
  std::optional<Data> selectedData;
};

}  // namespace TAVRO::RoomDate::Select::Text
