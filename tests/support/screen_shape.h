#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/save/save_data.h"
#include "engine/render/screen.h"
#include "net/enums/account.h"
#include "tests/support/languages.h"

/// A window shape and a language to look at a screen in.
struct ScreenShape {
  TAVRO::Network::LanguageId language;
  int width;
  int height;

  /// The suffix of the shape's screenshots.
  std::string Name() const { return fmt::format("{}_{}x{}", EnumName(language), width, height); }
  /// Before the game starts; the fixture's TearDown calls Reset. Texts already on screen show the
  /// language once they resolve again.
  void Apply() const {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    SpeakThePlayersLanguage();
    Screen::SetWindowSize(width, height);
  }
  static void Reset() { Screen::SetWindowSize(1920, 1080); }
};

/// 16:9 in English, and 4:3 and 21:9 in Japanese, whose lines are the longest.
inline const ScreenShape kScreenShapes[] = {
    {TAVRO::Network::LanguageId::English, 1920, 1080},
    {TAVRO::Network::LanguageId::Japanese, 1440, 1080},
    {TAVRO::Network::LanguageId::Japanese, 2520, 1080},
};

/// Chinese and Korean at 16:9, beside `kScreenShapes`, for what every language of the game reads:
/// the title and the system's own dialogs.
inline const ScreenShape kChineseAndKorean[] = {
    {TAVRO::Network::LanguageId::ChineseTraditional, 1920, 1080},
    {TAVRO::Network::LanguageId::Korean, 1920, 1080},
};

/// Names a parameterised test's cases after their shapes.
inline std::string ShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
  return info.param.Name();
}
