#pragma once

#include <string>
#include <string_view>

#include "content/localize/localize_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/support/game_test.h"

/// How often `text` stands in the analytics log so far.
inline int AnalyticsCount(std::string_view text) {
  const std::string log = ReadFile(TAVRO::Util::LogFile::PathOf("analytics.log")).value_or("");
  int count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

/// The shop's tests run with a stage, the built-in texts and a veteran's session.
class ShopTest : public GameTest {
 protected:
  /// Also what a relaunched client does again before it reaches the shop.
  void StartSessionWithTexts() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    StartSession();
  }
};
