/*
 * Turns the stored settings into effects on the sound system and the display, and picks a first
 * language from the environment. The Apply methods only read the fields, so they must be called
 * again after a setter.
 */
#include "data/save/user_data.h"

#include <cstdlib>

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/sound_manager.h"
#include "core/screen/display_resolution.h"
#include "engine/render/screen.h"

namespace TAVRO::Data {

// The first variable that is set and not empty decides alone: LC_ALL=en_US with LANG=ja_JP gives
// false.
bool IsSystemLanguageJapanese() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return std::string_view(locale).starts_with("ja");
  }
  return false;
}

namespace {

void SetDisplayQuality(float resolutionScale, int framesPerSecond) {
  App::DisplayResolution::ApplyResolution(resolutionScale);
  engine::Screen::SetTargetFrameRate(framesPerSecond);
}

}  // namespace

bool UserData::SetDefaultLanguageIfNeed() {
  // An undefined number in the save counts as no choice and is replaced as well.
  if (engine::IsDefined<Network::LanguageId>(engine::ToInt(_languageId))) return false;
  _languageId =
      IsSystemLanguageJapanese() ? Network::LanguageId::Japanese : Network::LanguageId::English;
  return true;
}

void UserData::ApplySoundSetting() const {
  Sound::Manager::SetIsMuteBGM(_isMuteBGM);
  Sound::Manager::SetIsMuteSE(_isMuteSE);
  Sound::Manager::SetIsMuteVoice(_isMuteVoice);
  Sound::Manager::SetVolumeBGM(_volumeBGM);
  Sound::Manager::SetVolumeSE(_volumeSE);
  Sound::Manager::SetVolumeVoice(_volumeVoice);

  // Muting is passed on here as volume 0, while the stored volume stays untouched for unmuting.
  CRISoundManager::BGM()->SetVolume(_isMuteBGM ? 0 : _volumeBGM);
  CRISoundManager::SE()->SetVolume(_isMuteSE ? 0 : _volumeSE);
  CRISoundManager::SetVoicesVolume(_isMuteVoice ? 0 : _volumeVoice);
}

void UserData::ApplyPerformance() const {
  // A stored number outside the three cases changes nothing.
  switch (_performance) {
    case PerformanceType::Low:
      return SetDisplayQuality(0.5f, 30);
    case PerformanceType::Middle:
      return SetDisplayQuality(0.75f, 30);
    case PerformanceType::High:
      return SetDisplayQuality(1, 60);
  }
}

}  // namespace TAVRO::Data
