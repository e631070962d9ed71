/*
 * Checks the home's app list as the player sees it: names that fit their plates, badges, resting
 * places, saved slots and the slide out of view. The tests drive a running home and read the
 * outcome from AppMenuManager, which holds the icons and their pages. Where the language or the
 * layout is tested, the menus are rebuilt first, so that the checks see what the rebuild made.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/save/save_data.h"
#include "engine/text/text_layout.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::HomeIcon;
using TAVRO::Network::LanguageId;
using TAVRO::SceneHome::UI::AppMenuManager;

class AppPagesTest : public HomeTest {
 protected:
  /// Every page of the app list, pictured in turn.
  void ShootPages(const std::string& name) {
    // Pages count from 0 while the pictures count from 1, so page 0 of "x" is saved as "x_1". The
    // wait keeps a half-turned page out of the picture.
    for (int page = 0; page < AppMenuManager::PageCount(); ++page) {
      AppMenuManager::MovePage(page);
      driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
      Shot(fmt::format("{}_{}", name, page + 1));
    }
  }

  /// Names that fit their plates: none is drawn wider than the plate it sits on, nor smaller than
  /// the others.
  static void ExpectNamesFit() {
    for (const auto& icon : AppMenuManager::Instance()->Icons()) {
      const auto label = icon->transform()->Find("Button/Text_Size/Text_AppName");
      ASSERT_TRUE(label);
      const auto text = label->GetComponent<Text>();
      const Vec2 box = label->rect().size();
      // Lays the name out again with the label's own settings and box, so that the line count,
      // width and font size can be compared with what the label asks for.
      const auto laid = engine::LayOutText(ToUtf16(text->text), text->GetSettings(box));
      EXPECT_EQ(laid.lines.size(), 1u) << text->text << " breaks into lines";
      EXPECT_LE(laid.size.x, box.x + 0.5f) << text->text << " is wider than its plate";
      EXPECT_FALSE(laid.splitsWord) << text->text;
      EXPECT_EQ(laid.fontSize, text->fontSize) << text->text << " is shrunk below its neighbours";
    }
  }
};

TEST_F(AppPagesTest, ThePagesShowEveryNameWholeAndTheBadgesBesideThemInEnglishAndJapanese) {
  ReachHome();
  WaitForNetwork();
  ShowAppList();
  for (const LanguageId language : {LanguageId::English, LanguageId::Japanese}) {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    Run(HomeSystem::Instance()->RebuildAppMenus());
    driver.Frames(3);
    // A count past the badge's limit reads 99 with a plus.
    const auto chat = AppMenuManager::Instance()->GetIcon(HomeIcon::Chat);
    chat->SetBadgeCount(100);
    // The round before ends on the last page, so the list goes back to the first, where the chat
    // icon's badge is waited for.
    AppMenuManager::MovePage(0);
    driver.WaitFor("AppPage1/Icon_Chat/Badge_Num/Background/Plus");
    EXPECT_EQ(chat->transform()->Find("Badge_Num/Background/Count")->GetComponent<Text>()->text,
              "99");
    ExpectNamesFit();
    const auto feed = AppMenuManager::Instance()->GetIcon(HomeIcon::Sns);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->transform()->Find("Button/Text_Size/Text_AppName")->GetComponent<Text>()->text,
              "SNS")
        << "the feed's name is the same in every language";
    ShootPages(fmt::format("home_app_pages_{}", EnumName(language)));
  }
}

TEST_F(AppPagesTest, ARebuildEndsWithEveryIconRestingWhereItsPageLaidItOut) {
  ReachHome();
  ShowAppList();
  Run(HomeSystem::Instance()->RebuildAppMenus());
  // Equal places fall together in the set, so icons all piled on one spot would leave a size of 1
  // and fail the last check.
  std::set<std::pair<float, float>> places;
  for (const auto& icon : AppMenuManager::Instance()->Icons()) {
    if (AppMenuManager::Instance()->PageOf(icon) != 0) continue;
    EXPECT_EQ(icon->InitPos(), icon->transform()->anchoredPosition) << icon->gameObject()->name;
    places.insert({icon->InitPos().x, icon->InitPos().y});
  }
  EXPECT_GT(places.size(), 1u) << "each icon rests in a place of its own";
}

TEST_F(AppPagesTest, ThePastEventsSavedSlotKeepsNoEventOfItsOwn) {
  ReachHome();
  const auto& list = TAVRO::Data::SaveData::Instance().layoutMng.LayoutAppList();
  const auto wanderling = std::ranges::find_if(
      list, [](const auto& slot) { return slot->appType == HomeIcon::Wanderling; });
  // Must stop the test here: the next line reads through the iterator, which at the end points to
  // no slot.
  ASSERT_NE(wanderling, list.end());
  EXPECT_EQ((*wanderling)->eventId, 0) << "the save holds no event for it";
}

TEST_F(AppPagesTest, TheListSlidesAwayBeneathTheCountersAndThePageArrows) {
  ReachHome();
  WaitForNetwork();
  ShowAppList();
  driver.Tap("PageLeft");
  // Early in the slide, while the list still lies over the whole right of the home.
  driver.Seconds(0.1f);
  // If the slide were already over, the checks below would pass without a list in the way and
  // prove nothing.
  ASSERT_TRUE(TAVRO::SceneHome::UI::HomeUI::Instance()->IsPlayingUIAnimation());
  for (const char* above : {"Counters/Virtual/Plus", "Counters/Billing/Plus", "PageRight"})
    EXPECT_TRUE(driver.IsTappable(above)) << above << " is under the leaving list";
  Shot("home_app_list_leaving");
}

}  // namespace
