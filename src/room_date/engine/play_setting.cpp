#include "room_date/engine/play_setting.h"

#include "content/sound/sound_manager.h"
#include "room_date/chara/character_manager.h"
#include "room_date/chara/date_voices.h"
#include "room_date/room/ui_controller_base.h"

namespace TAVRO::RoomDate {

void PlaySetting::SetPause(bool pause) {
  if (isPause == pause) return;
  isPause = pause;
  if (const Ref<AudioSource> voice = ::Sound::Manager::CurrentVoiceSource()) {
    if (pause) {
      voice->Pause();
    } else {
      voice->UnPause();
    }
  }
  // Every character of a date speaks on a channel of its own: each holds with the date, or a
  // second character would talk on through the pause.
  DateVoices::SetPaused(pause);
  if (uiController && charaManager) charaManager->MotionPause(pause);
}

}  // namespace TAVRO::RoomDate
