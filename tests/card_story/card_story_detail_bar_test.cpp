// A card bar of the detail by taps: the animated still of the bar that settles in the middle, the
// share button and the bond list.
#include <gmock/gmock.h>

#include "card_story/still/still_manager.h"
#include "data/save/save_data.h"
#include "platform/share/share.h"
#include "tests/card_story/card_story_test.h"

namespace CardStoryDetailBarTests {
namespace {

using OrbisUtil::Share::Share;

/// The sample's cards (sample/card_story/master/master_card_story.json).
constexpr int kStillCard = 1016;  // the one whose card has an animated still, "c016"
constexpr int kPlainCard = 1001;

class CardStoryDetailBarTest : public CardStoryTest {
 protected:
  static Ref<GameObject> Still(int cardId) {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", cardId));
    const auto still = bar ? bar->transform()->Find("Art/StillMask/Still") : nullptr;
    return still ? still->gameObject() : nullptr;
  }
  static bool IsStillShown(int cardId) {
    const auto still = Still(cardId);
    return still && still->activeSelf();
  }
  static std::string LoadedStill() {
    const auto& manager = App()->StillManagerOf();
    return manager ? manager->LoadedCardCode() : "";
  }
};

TEST_F(CardStoryDetailBarTest, TheBarThatSettlesInTheMiddlePlaysItsStillAndLeavingItUnloadsIt) {
  OpenCardStories();
  OpenDetail(kStillCard);
  driver.WaitUntil([] { return IsStillShown(kStillCard); }, "the still");
  EXPECT_EQ(LoadedStill(), "c016");
  driver.Seconds(0.5f);
  Shot("card_story_still");
  // On to the next bar, a card without a still: nothing changes until it has settled for half a
  // second; then the still fades out, its bundle goes, and none plays.
  const Vec2 from = driver.Locate(fmt::format("CardDetail{}", kStillCard));
  driver.Press(from);
  driver.MoveTo(from + Vec2(0, 400), 0.2f);
  driver.Frames(2);
  driver.Release();
  driver.Seconds(0.1f);
  EXPECT_EQ(LoadedStill(), "c016");
  EXPECT_TRUE(IsStillShown(kStillCard));
  driver.Seconds(1);
  EXPECT_FALSE(IsStillShown(kStillCard));
  EXPECT_EQ(LoadedStill(), "");
}

TEST_F(CardStoryDetailBarTest, WithStillsSwitchedOffNoStillLoads) {
  TAVRO::Data::SaveData::Instance().userData.SetIsStillOn(false);
  OpenCardStories();
  OpenDetail(kStillCard);
  driver.Seconds(1.5f);
  EXPECT_EQ(LoadedStill(), "");
  EXPECT_FALSE(IsStillShown(kStillCard));
}

TEST_F(CardStoryDetailBarTest, APlainCardSharesItsPictureAtOnceAStillCardAsksFirst) {
  OpenCardStories();
  OpenDetail(kPlainCard);
  driver.Tap(fmt::format("CardDetail{}/Info/Share", kPlainCard));
  driver.WaitUntil([] { return !Share::LastShared().empty() && Share::IsFinished(); },
                   "the shared picture");
  EXPECT_FALSE(driver.IsVisible(ByText("What would you like to share?")));
  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == 0; }, "the list");
  driver.Seconds(0.5f);

  const auto before = Share::LastShared();
  OpenDetail(kStillCard);
  driver.Tap(fmt::format("CardDetail{}/Info/Share", kStillCard));
  driver.WaitFor(ByText("What would you like to share?"));
  driver.Seconds(0.5f);
  Shot("card_story_share_choice");
  driver.Tap(ByText("Cancel"));
  driver.WaitUntilGone(ByText("What would you like to share?"));
  driver.Seconds(0.5f);
  EXPECT_EQ(Share::LastShared(), before);
  EXPECT_TRUE(EventSystemInstance::Enabled());
}

TEST_F(CardStoryDetailBarTest, TheBondListButtonOpensTheBondsAndIsTintedWhileTheyShow) {
  OpenCardStories();
  OpenDetail(kPlainCard);
  const auto tint = [] {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", kPlainCard));
    return bar->transform()->Find("Info/BondsList/Tint")->gameObject()->GetComponent<Text>()->color;
  };
  const Color before = tint();
  driver.Tap(fmt::format("CardDetail{}/Info/BondsList", kPlainCard));
  driver.WaitFor("BondsLayer/BondsList/Sheet/Title");
  driver.Seconds(0.5f);
  Shot("card_story_bonds");
  EXPECT_NE(tint(), before);
  driver.Back();
  driver.WaitUntilGone("BondsLayer/BondsList/Sheet/Title");
  driver.Seconds(0.3f);
  EXPECT_EQ(tint(), before);
  // The back key closed the panel, not the detail.
  EXPECT_EQ(CurrentSequence(), 1);
}

}  // namespace
}  // namespace CardStoryDetailBarTests
