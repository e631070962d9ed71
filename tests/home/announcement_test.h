#pragma once

#include "devserver/player/quest_progress.h"
#include "tests/home/home_test.h"

/// The home's announcements, which show once the first chapter is cleared.
class AnnouncementTest : public HomeTest {
 protected:
  /// The last parts of the first chapter, which the sample veteran has yet to clear.
  static constexpr int kChapterOneLastParts[] = {1107, 1108};

  /// The title learns of the cleared chapter at login.
  void ReachTitleWithChapterOneCleared() {
    ReachTitle();
    OnServer([](devserver::Call& call) {
      for (int part : kChapterOneLastParts)
        call.Get<devserver::QuestProgress>().Play(part).is_clear = 1;
    });
    Relaunch();
    ReachTitle();
  }

  static Target Label(const char* key) {
    return ByText(TAVRO::Localize::LocalizeManager::Get(key));
  }
};
