// The blur behind the date's dialogs: faded in as one opens, out as it closes.
#pragma once

namespace TAVRO::RoomDate {

/// Turns the scene's camera blur on or off with its animation; nothing in a scene without one.
void SetDialogBlur(bool on);

}  // namespace TAVRO::RoomDate
