#pragma once

namespace TAVRO::RoomDate {

/// Forgets what the date scenes hand each other, as a restart of the game does.
void ResetRoomDates();

}  // namespace TAVRO::RoomDate
