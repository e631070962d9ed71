#pragma once

#include <optional>

#include "core/prelude.h"
#include "room_date/select/select_manager.h"

namespace TAVRO::RoomDate::Select::Stamp {

/// Shows one stamp block through the call screen: up to four stamps, one of which the player
/// sends.
class StampController : public Object {
 public:
  static constexpr size_t maxSelectNum = 4;

  StampController(Ref<Manager> owner, Ref<Main> engine);
  Step Execute(Info block);

 private:
  void OnClickItem(Data data);
  Step Pick(Data data);

  Ref<Manager> manager;
  Ref<Main> main;
  bool bFinished = false;
  std::optional<Data> selectedData;
};

}  // namespace TAVRO::RoomDate::Select::Stamp
