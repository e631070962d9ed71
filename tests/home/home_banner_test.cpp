/*
 * Asks the banner's chapter lookup directly which part it would open, first with the sample's
 * progress and then with two more parts cleared. Zero stands for a chapter that cannot be opened.
 */
#include <gtest/gtest.h>

#include "devserver/player/quest_progress.h"
#include "home/popups/modal_banner.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::Modal::ModalBanner;

constexpr int kNormal = 1;
constexpr int kSecret = 2;

class BannerChapterTest : public GameTest {};

TEST_F(BannerChapterTest, AChapterTargetOpensAtTheLastPlayedPartOfAnOpenChapterOnly) {
  LogIn();
  EXPECT_EQ(ModalBanner::GetLastPartIdFromChapterId(1, kNormal), 1106)
      << "the first chapter is always open, at the part played last";
  EXPECT_EQ(ModalBanner::GetLastPartIdFromChapterId(2, kNormal), 0)
      << "the second opens once the first is cleared";
  EXPECT_EQ(ModalBanner::GetLastPartIdFromChapterId(1, kSecret), 0) << "the sample has none";
  EXPECT_EQ(ModalBanner::GetLastPartIdFromChapterId(9, kNormal), 0) << "no such chapter";

  // The clears are written on the server's side, so the login that follows fetches them before
  // chapter 2 is asked again: 0 before, 1201 after.
  OnServer([](devserver::Call& call) {
    for (int part : {1107, 1108}) call.Get<devserver::QuestProgress>().Play(part).is_clear = 1;
  });
  LogIn();
  EXPECT_EQ(ModalBanner::GetLastPartIdFromChapterId(2, kNormal), 1201)
      << "a chapter never played opens at its first part";
}

}  // namespace
