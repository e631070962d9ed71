// What the date scenes hand each other lives for the game; a restart starts it afresh. A date cut
// short by a restart never handed it back, and the next date would take up the last run's move
// between rooms and its hub.
#include "room_date/room_date_reset.h"

#include "core/scene/restart.h"
#include "room_date/map/room_date_map_main.h"
#include "room_date/memory_box/memory_box_ui.h"
#include "room_date/room/room_date_main.h"
#include "room_date/video/room_date_video_main.h"

namespace TAVRO::RoomDate {

void ResetRoomDates() {
  RoomDateMain::ResetStatics();
  RoomDateVideoMain::Statics() = RoomDateVideoMain::HandOff();
  Map::RoomDateMapMain::Statics() = Map::RoomDateMapMain::HandOff();
  MemoryBox::MemoryBoxSettings::Reset();
}

RESET_ON_RESTART(RoomDate, ResetRoomDates)

}  // namespace TAVRO::RoomDate
