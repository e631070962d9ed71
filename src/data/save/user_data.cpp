#include "data/save/user_data.h"

#include <cstdlib>

#include "engine/render/screen.h"

namespace TAVRO::Data {

namespace {

bool IsSystemLanguageJapanese() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return std::string_view(locale).starts_with("ja");
  }
  return false;
}

void SetDisplayQuality(float resolutionScale, int framesPerSecond) {
  engine::Screen::SetResolutionScale(resolutionScale);
  engine::Screen::SetTargetFrameRate(framesPerSecond);
}

}  // namespace

bool UserData::SetDefaultLanguageIfNeed() {
  if (engine::IsDefined<Network::LanguageId>(engine::ToInt(_languageId))) return false;
  _languageId =
      IsSystemLanguageJapanese() ? Network::LanguageId::Japanese : Network::LanguageId::English;
  return true;
}

void UserData::ApplyPerformance() const {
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
