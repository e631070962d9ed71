#pragma once

#include "content/localize/localize_manager.h"
#include "tests/support/game_test.h"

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
