/*
 * Forwards to the camera blur's single instance, asking first whether there is one before it is
 * fetched.
 */
#include "room_date/ui/dialog_blur.h"

#include "core/ui/blur/camera_blur.h"

namespace TAVRO::RoomDate {

void SetDialogBlur(bool on) {
  if (!CameraBlur::IsInstance()) return;
  if (on) {
    CameraBlur::Instance()->SetEnable(false, false);
  } else {
    CameraBlur::Instance()->SetDisable(false, false);
  }
}

}  // namespace TAVRO::RoomDate
