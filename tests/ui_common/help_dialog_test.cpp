/*
 * Opens the help dialog in a running session and checks which topics it lists, what they open and
 * how the dialog goes away. SetYenMode() edits the cached login, which decides whether the legal
 * notices are listed, so it is called before the help is opened. The tests then tap topics by
 * their text and close what opened with the back key, waiting in between for dialogs to appear or
 * for references to turn empty.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "devserver/player/wallet.h"
#include "engine/base/format.h"
#include "net/api/home.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "ui_common/modal/modal_help.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_nocta_point.h"
#include "ui_common/modal/modal_web_view.h"

namespace {

using TAVRO::Modal::ModalManager;
using TAVRO::Modal::ModalWebView;
using TAVRO::Option::Modal::ModalHelp;
using HelpKind = ModalHelp::ButtonKind;

class HelpDialogTest : public GameTest {
 protected:
  HelpDialogTest() {
    Stage();
    StartSession();
  }

  // The kinds in the order of the buttons, so a test can check the order as well as the choice.
  std::vector<HelpKind> Shown(const Ref<ModalHelp>& help) {
    std::vector<HelpKind> kinds;
    for (const ModalHelp::Button& entry : help->Buttons()) kinds.push_back(entry.kind);
    return kinds;
  }

  void SetYenMode(int value) {
    const auto login = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::UserLogin>();
    // A failed ASSERT leaves this helper only; the test that called it runs on.
    ASSERT_TRUE(login && login->user_config);
    login->user_config->Set(TAVRO::Network::ConfigTypeId::JpyModeSwitch, value);
  }
};

// No topic has an address, so the page says it is not published and closes as any other.
TEST_F(HelpDialogTest, EachTopicOpensThePageDialogWithoutAnAddressAndTheDialogHidesOnClose) {
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  SetYenMode(1);
  const Ref<ModalHelp> help = ModalManager::OpenHelp();
  ASSERT_TRUE(help);
  int closed = 0;
  help->CloseModalAction = {kNoOwner, [&closed] { ++closed; }};
  driver.Frames(30);
  EXPECT_THAT(
      Shown(help),
      testing::ElementsAre(HelpKind::Question, HelpKind::HowToPlay, HelpKind::AboutApp,
                           HelpKind::Others, HelpKind::Events, HelpKind::CheckItem,
                           HelpKind::ActOnSettlement, HelpKind::SpecifiedCommercialTransactions));
  Shot("help_dialog");

  for (const std::string key : {"OPTION_HELP_2", "OPTION_HELP_8"}) {
    driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get(key)));
    driver.WaitUntil([] { return ModalManager::IsOpen<ModalWebView>(); }, "the page");
    // The page is looked up among the open dialogs, since the help stays open beneath it. The list
    // may hold empty entries, hence the check on each.
    Ref<ModalWebView> page;
    for (const Ref<GameObject>& dialog : ModalManager::ObjectList()) {
      if (dialog && dialog->GetComponent<ModalWebView>())
        page = dialog->GetComponent<ModalWebView>();
    }
    // The dialog is there before its text: the view may still be missing, or its page without
    // blocks, so both are checked before blocks[0] is read.
    driver.WaitUntil([&] { return page->View() && !page->View()->Page().blocks.empty(); },
                     "the page's text");
    EXPECT_EQ(page->View()->Url(), "") << key;
    EXPECT_EQ(page->View()->Page().blocks[0].text,
              TAVRO::Localize::LocalizeManager::Get("WEBVIEW_NO_PAGE"));
    driver.Frames(20);
    if (key == "OPTION_HELP_2") Shot("help_dialog_how_to_play");
    driver.Back();
    driver.WaitUntil([&] { return !page; }, "the page to close");
  }
  // Closing a page that lies over the help must not run the help's own close action.
  EXPECT_EQ(closed, 0);

  driver.Back();
  // Without IsAutoDelete the help is switched off and kept: the reference stays valid and the
  // close action has run once.
  driver.WaitUntil([&] { return !help->gameObject()->activeSelf(); }, "the help to hide");
  EXPECT_TRUE(help);
  EXPECT_EQ(closed, 1);
}

TEST_F(HelpDialogTest, WithoutYenModeTheLegalNoticesAreLeftOutAndAutoDeleteDestroys) {
  SetYenMode(0);
  EXPECT_TRUE(ModalHelp::IsDisplay(HelpKind::Events));
  EXPECT_FALSE(ModalHelp::IsDisplay(HelpKind::ActOnSettlement));
  const Ref<ModalHelp> help = ModalManager::OpenHelp();
  help->IsAutoDelete = true;
  driver.Frames(30);
  // Three fewer than the eight listed in yen mode; ActOnSettlement is one of those left out.
  EXPECT_EQ(help->Buttons().size(), 5u);
  driver.Tap("Shade");
  driver.WaitUntil([&] { return !help; }, "the help to be destroyed");
}

// Coins are counted in thousands and summed; gems name themselves in the plural.
TEST_F(HelpDialogTest, TheGemsTopicShowsWhatWasBoughtAndWhatWasGiven) {
  SetYenMode(1);
  int given = 0;
  OnServer([&given](devserver::Call& call) {
    // Read before the grant, so it holds the free coins alone. With 500 given, the rows would read
    // 12,345, 500 and 12,845.
    given = devserver::CountOf(call, devserver::kCoinItemId);
    devserver::Grant(call, devserver::kCoinItemId, 12345, devserver::Origin::Paid);
  });
  // Both calls come after the grant, so what the client receives already includes the bought
  // coins.
  Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  const Ref<ModalHelp> help = ModalManager::OpenHelp();
  help->IsAutoDelete = true;
  driver.Frames(30);
  driver.Tap(ByText("Your Nocta and Coins"));
  driver.WaitUntil([] { return ModalManager::IsOpen<TAVRO::Option::Modal::ModalNoctaPoint>(); },
                   "the totals");
  driver.Frames(30);
  // Looked up by path, because both panels have a row named Total and a search by name could
  // return either.
  const auto text = [](const std::string& panel, const std::string& row) {
    return GameObject::Find("Modal_NoctaPoint")
        ->transform()
        ->Find("Card/" + panel + "/" + row)
        ->GetComponent<Text>()
        ->text;
  };
  EXPECT_EQ(text("Coins", "Charge"), "12,345");
  EXPECT_EQ(text("Coins", "Free"), Format("{0:#,0}", given));
  EXPECT_EQ(text("Coins", "Total"), Format("{0:#,0}", given + 12345));
  EXPECT_THAT(text("Gems", "Total"), testing::EndsWith(" Nocta"));
  Shot("nocta_points");

  // One press closes the totals alone; the next one would be the help's.
  driver.Back();
  driver.WaitUntil([] { return !ModalManager::IsOpen<TAVRO::Option::Modal::ModalNoctaPoint>(); },
                   "the totals to close");
  EXPECT_TRUE(help->gameObject()->activeSelf()) << "the help stays under it";
}

}  // namespace
