// The dress-up app's choices against the local server.
#include "tests/vestaire/vestaire_test.h"

#include "backgrounds/back_ground_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "vestaire/vestaire_api_manager.h"

namespace VestaireTest {
namespace {

// The tutorial step is put back to Start before the wardrobe opens, because the lesson only comes
// up for a player who still stands at that step. The server's log is emptied just after, so the
// counts below cover the opening and the lesson, not the trip to the home.
TEST_F(VestaireTest, TheWardrobeIconOpensOnTheHomeCharacterInHisSetAndShowsItsLessonOnce) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  TutorialManager::SetTutorialStep(TutorialType::Vestaire, TutorialStep::Start, false);
  server.ForgetReceived();
  OpenWardrobe();
  driver.WaitFor("Modal_Tutorial");
  Shot("vestaire_lesson");
  // Each tap waits for a text of the page it leads to, so the next tap cannot land while the page
  // is still turning.
  for (const char* page : {"Outfits, scenes", "Hold an item"}) {
    driver.Tap("Modal_Tutorial/Card/Right");
    driver.WaitFor(ByText(page));
  }
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  // The client's step and the server's are checked apart: the lesson must be over on this side,
  // and the server must have heard of it at least once. How many steps are sent is left open.
  EXPECT_FALSE(TutorialManager::IsTutorial(TutorialType::Vestaire, TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  EXPECT_EQ(server.Count("character/getCollection"), 0) << "the catalogue has not changed";

  // The home character is asked for rather than assumed, so the test holds whoever the sample
  // player has there.
  const int home = DressupSetManager::HomeSettingCharaID();
  EXPECT_EQ(VestaireSystem::CharacterType(), home);
  EXPECT_EQ(VestaireSystem::Instance()->costumeType, DressupSetManager::GetData(home)->CostumeID());
  EXPECT_FALSE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable())
      << "he is on the home already";
  // The puppet loads after the menus. The check on the name pill further down measures his place
  // on the stage, so it needs him there.
  driver.WaitUntil(
      [] { return static_cast<bool>(TAVRO::SceneVestaire::Character::Character::emotePlayer()); },
      "his puppet");
  driver.Seconds(1);
  // The tabs and the profile button are narrow: a label that fills its box must not run under
  // the button's icon.
  for (const char* button :
       {"TabCostume", "TabImage", "TabBgm", "TabVoice", "TabStill", "ProfileButton"}) {
    const Ref<Transform> frame = GameObject::Find(button)->transform();
    EXPECT_FALSE(ScreenRect(*frame->Find("Icon")).Overlaps(ScreenRect(*frame->Find("Label"))))
        << button;
  }
  // The chosen tab's label is lit on its coloured face, as on every row of tabs.
  const auto labelColor = [](const char* tab) {
    // Each button has a child called Label, so the search starts at the tab's own transform and
    // not at the whole scene.
    return GameObject::Find(tab)
        ->transform()
        ->Find("Label")
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->color;
  };
  EXPECT_EQ(labelColor("TabCostume"), Color::White());
  EXPECT_NE(labelColor("TabImage"), Color::White());
  EXPECT_FALSE(ScreenRect(*GameObject::Find("CharaSelect")->transform())
                   .Overlaps(ScreenRect(*GameObject::Find("PuppetRoot")->transform())))
      << "the name pill leaves his head free";
  Shot("vestaire_costumes");
}

// A press that lasts half a second must only show the name, while a short tap on the same icon
// sends the costume. Both run on one icon, so the difference lies in the time held and not in the
// item.
TEST_F(VestaireTest, ACostumeTapSendsItAndHeSpeaksHoldingOnlyShowsTheName) {
  ReachWardrobe();
  ASSERT_EQ(VestaireSystem::CharacterType(), kAurend);
  // The order of the list is checked as well as its content, and it shows that both outfits are on
  // the tab before one is tapped.
  EXPECT_THAT(ListedIds(), ElementsAre(kAurendEveryday, kAurendNightOff));
  server.ForgetReceived();

  const Vec2 nightOff = driver.Locate(fmt::format("Item{}/Icon_Button", kAurendNightOff));
  driver.Press(nightOff);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Night Off"))) << "the name while held";
  Shot("vestaire_hold_name");
  driver.Release();
  // A few frames pass after the release, so that a request wrongly sent by letting go would have
  // been counted.
  driver.Frames(3);
  EXPECT_EQ(server.Count("character/setCollection"), 0) << "a hold applies nothing";

  TapItem(kAurendNightOff);
  WaitForNetwork();
  // The change is followed through four places: the body that was sent, the client's own set, the
  // frame in the list and the server's stored look. A reply that was not taken in would show as a
  // difference between them.
  const auto body = server.LastBody<Api::CharacterSetCollection>();
  EXPECT_EQ(body.character_id, kAurend);
  EXPECT_EQ(body.collection_id, kAurendNightOff);
  EXPECT_EQ(DressupSetManager::GetData(kAurend)->CostumeID(), kAurendNightOff);
  EXPECT_EQ(SpokenLine(), "Again. From the top.") << "his costume_setting line";
  driver.WaitFor(fmt::format("Item{}/Outline", kAurendNightOff));
  EXPECT_FALSE(driver.IsVisible(fmt::format("Item{}/Outline", kAurendEveryday)))
      << "only the costume he wears is framed";
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::Collections>().LookOf(kAurend).set_costume_id, kAurendNightOff);
  });
  // He stands on the stage in it, and on the home once the wardrobe is left.
  const auto wardrobe = [] { return TAVRO::SceneVestaire::Character::Character::emotePlayer(); };
  // The new body appears only once the puppet has been loaded again, so its picture is waited for.
  // BodyPicture gives an empty text for a puppet that is not ready, which simply keeps the wait
  // going.
  driver.WaitUntil([&] { return BodyPicture(wardrobe()) == kNightOffBody; }, "him in Night Off");
  Shot("vestaire_night_off");
  driver.Tap("Header/HeaderCommon/Home");
  WaitForHome();
  driver.WaitUntil([] { return BodyPicture(HomePuppet()) == kNightOffBody; },
                   "him in Night Off on the home");
}

// The item is still listed though the player does not own it. A tap on it must open the routes and
// leave the look alone, so no setCollection may reach the server.
TEST_F(VestaireTest, ALockedItemOpensItsRoutesAndAppliesNothing) {
  ReachWardrobeWithout(kAurendNightOff);
  server.ForgetReceived();
  TapItem(kAurendNightOff);
  driver.WaitFor("Modal_HowToGet_Reward");
  driver.Seconds(0.5f);
  Shot("vestaire_how_to_get");
  EXPECT_EQ(server.Count("character/setCollection"), 0);
  // The routes dialog takes its item from this shared selection, so the id shows that it was
  // opened for the item tapped.
  EXPECT_EQ(VestaireSystem::SelectRewardInfo()->collection_id, kAurendNightOff);
}

// The player leaves the routes open, gets the item in the shop and comes back.
TEST_F(VestaireTest, AnItemGotElsewhereMeanwhileClosesItsRoutesAndIsUnlockedOnReturn) {
  ReachWardrobeWithout(kAurendNightOff);
  TapItem(kAurendNightOff);
  driver.WaitFor("Modal_HowToGet_Reward");
  // The lock is checked before the purchase, so the unlocked state at the end can only come from
  // what happens in between.
  EXPECT_FALSE(Icon(kAurendNightOff)->IsUnLocked());

  TAVRO::Shop::SceneShop::PlayShopScene(kNightOffLineup);
  const std::string card = fmt::format("Item_Bar_L_{}", kNightOffLineup);
  driver.WaitFor("Shop/ShopTop/Special/Scroll");
  driver.Seconds(0.5f);
  // The lineup may lie outside the visible part of the list. The list is dragged at most six times
  // and the loop ends as soon as the Buy button shows; if it never does, the tap below fails the
  // test instead of the loop running on.
  for (int drag = 0; drag < 6 && !driver.IsVisible(card + "/Buy"); ++drag) {
    driver.Drag("Shop/ShopTop/Special/Scroll", Vec2(0, 400));
    driver.Seconds(0.5f);
  }
  driver.Tap(card + "/Buy");
  driver.Tap("ModalBuy/Ok");
  // The count only says that the request has arrived. The wait for the network after it lets the
  // reply be taken in before the collection is read.
  driver.WaitUntil([this] { return server.Count("shop/trade") == 1; }, "the trade");
  WaitForNetwork();
  driver.Seconds(2.5f);
  ASSERT_TRUE(DressupCollectionManager::IsHaveCollection(kAurendNightOff));

  driver.Back();
  // The instance is tested before its object, since the wardrobe may be absent or merely inactive
  // while the shop is in front.
  driver.WaitUntil(
      [] {
        return VestaireUI::Instance() && VestaireUI::Instance()->gameObject()->activeInHierarchy();
      },
      "the wardrobe again");
  driver.WaitUntilGone("Modal_HowToGet_Reward");
  // The icon is looked up again rather than kept from before, as the list may have been rebuilt on
  // the return.
  EXPECT_TRUE(Icon(kAurendNightOff)->IsUnLocked());
  driver.Seconds(0.5f);
  Shot("vestaire_got_elsewhere");
}

// An item another app points at opens its tab with the list scrolled to its row.
TEST_F(VestaireTest, TheMusicListOpensScrolledToTheRowOfTheItemAskedFor) {
  ReachWardrobe();
  // The menu is called directly with the item's master row, as another app would do it. The tab is
  // not tapped, so the switch to the music must come from the item itself.
  DressupMenuManager::UpdateLineupItems(
      TAVRO::Network::ResponseCache::GetMasterCollection(kAfterTheCurtain));
  ASSERT_EQ(Menu()->SelectedTab(), TAVRO::SceneVestaire::UI::DressupMenu::ToggleMenuType::BGM);
  ASSERT_THAT(ListedIds(), testing::Contains(kAfterTheCurtain));
  const auto ids = ListedIds();
  const auto index = std::ranges::find(ids, kAfterTheCurtain) - ids.begin();
  // The first row would need no scrolling, and its expected offset of 0 would also fit a list that
  // never moved. The item must therefore stand further down.
  ASSERT_GT(index, 0);
  const Ref<Transform> content = Icon(kAfterTheCurtain)->transform()->parent();
  const float row = Menu()->MenuIcons().front()->Rect()->rect().height;
  // The content moves up by one row height for each row above the item: at index 1 by one height,
  // at index 2 by two. This holds as long as the rows are equally high and have no gap between
  // them.
  EXPECT_FLOAT_EQ(content->localPosition().y, row * static_cast<float>(index));
}

// A still takes the place of both picture and costume. Leaving it by way of a costume therefore
// takes two requests, and their order is what this test guards.
TEST_F(VestaireTest, AStillGivesWayToACostumeWithThePictureSentFirst) {
  ReachWardrobe();
  TapTab("TabStill");
  driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, "the stills");
  server.ForgetReceived();
  TapItem(kAurendRoofStill);
  WaitForNetwork();
  EXPECT_TRUE(VestaireSystem::IsMovieStill());
  EXPECT_THAT(SentCollections(), ElementsAre(kAurendRoofStill));
  driver.Seconds(1);
  Shot("vestaire_still");

  TapTab("TabCostume");
  for (const auto& icon : Menu()->MenuIcons())
    EXPECT_FALSE(icon->IsSelected()) << "no costume is chosen while a still shows";
  // Both ids are read before the tap, so the expectation rests on the look that was there beneath
  // the still.
  const int worn = VestaireSystem::Instance()->costumeType;
  const int image = VestaireSystem::Instance()->backGroundType;
  TapItem(worn);
  WaitForNetwork();
  // The log has not been emptied since the still was chosen, so its id comes first, followed by
  // the picture and then the costume.
  EXPECT_THAT(SentCollections(), ElementsAre(kAurendRoofStill, image, worn))
      << "the worn costume is sent again after the picture";
  EXPECT_FALSE(VestaireSystem::IsMovieStill());
  EXPECT_EQ(DressupSetManager::GetData(kAurend)->MovieStillID(), 0);

  TapTab("TabBgm");
  const int music = VestaireSystem::Instance()->bgmType;
  server.ForgetReceived();
  const Ref<ButtonExtention> playing = GameObject::Find(fmt::format("Item{}", music))
                                           ->transform()
                                           ->Find("Icon_Button")
                                           ->GetComponent<ButtonExtention>();
  EXPECT_FALSE(playing->interactable) << "the music playing cannot be chosen again";
  // The other of the two tracks is chosen, whichever is playing, because the button of the current
  // one does not react. With Vesper Lights playing this taps After the Curtain, otherwise Vesper
  // Lights.
  TapItem(music == kVesperLights ? kAfterTheCurtain : kVesperLights);
  WaitForNetwork();
  EXPECT_EQ(server.Count("character/setCollection"), 1);
}

TEST_F(VestaireTest, AnotherCharacterSendsNothingAndSetAsHomeMovesTheHomeMark) {
  ReachWardrobe();
  server.ForgetReceived();
  driver.Tap("CharaToggle");
  driver.WaitFor("CharaPanel/Sheet");
  // The panel is closed once without a choice and then opened again, which shows that closing
  // leaves the toggle usable.
  driver.Tap("CharaPanel/Close");
  driver.WaitUntilGone("CharaPanel/Sheet");
  driver.Tap("CharaToggle");
  driver.Seconds(0.5f);
  Shot("vestaire_characters");
  driver.Tap(fmt::format("Chara{}/Face", kCorvash));
  driver.Seconds(0.5f);
  EXPECT_EQ(VestaireSystem::CharacterType(), kCorvash);
  EXPECT_EQ(server.Count("character/"), 0) << "choosing whom to show asks nothing";
  // The button was off for the character already at home. It has to be on here, or the tap on it
  // below would do nothing.
  ASSERT_TRUE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable());

  TapTab("TabImage");
  // The picture is changed before he is set as home, so the request must carry the look now on
  // screen and not one stored earlier.
  TapItem(kRooftop);
  driver.Tap("SetHomeButton");
  WaitForNetwork();
  const auto body = server.LastBody<Api::CharacterSetCharacter>();
  const auto* system = VestaireSystem::Instance().get();
  EXPECT_EQ(body.character_id, kCorvash);
  // The ids are collected in the order they were sent, because each place in the list stands for
  // one kind of item.
  std::vector<int> sent;
  for (const auto& row : body.collection) sent.push_back(row.id);
  EXPECT_THAT(sent,
              ElementsAre(system->costumeType, system->bgmType, kRooftop, system->movieStillType))
      << "costume, music, picture, still";
  EXPECT_EQ(DressupSetManager::HomeSettingCharaID(), kCorvash);
  EXPECT_FALSE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable());
  driver.WaitFor("SetHomeEffect");
  const Ref<engine::Animation> effect =
      GameObject::Find("SetHomeEffect")->GetComponent<engine::Animation>();
  ASSERT_TRUE(effect) << "the effect of his move home has its clip";
  EXPECT_TRUE(effect->IsPlaying("Vestaire_SetHome"));
  // His line comes some time after the reply. SpokenLine is empty until then, so the text is
  // compared only once there is one.
  driver.WaitUntil([&] { return !SpokenLine().empty(); }, "his line");
  EXPECT_EQ(SpokenLine(), "Finders keepers. I found you.") << "his own collection_setting line";
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::Profile>().user.set_character_id, kCorvash);
  });
  driver.Seconds(1);
  Shot("vestaire_set_home");
}

TEST_F(VestaireTest, BackAtHomeTheNewHomeCharacterStandsInHisLook) {
  ReachWardrobe();
  driver.Tap("CharaToggle");
  driver.Seconds(0.5f);
  driver.Tap(fmt::format("Chara{}/Face", kCorvash));
  driver.Seconds(0.5f);
  TapTab("TabImage");
  TapItem(kRooftop);
  driver.Tap("SetHomeButton");
  WaitForNetwork();
  driver.Tap("Header/HeaderCommon/Home");
  WaitForHomePage();
  driver.WaitUntil([] { return HomeChara::CharacterManager::CharacterId() == kCorvash; },
                   "Corvash on the home");
  // The home and the wardrobe each have a BG/BackGroundRoot. Starting from HomeCanvas makes sure
  // that the home's own background is the one examined.
  const Ref<TAVRO::SceneVestaire::UI::BackGroundManager> background =
      GameObject::Find("HomeCanvas")
          ->transform()
          ->Find("BG/BackGroundRoot")
          ->GetComponent<TAVRO::SceneVestaire::UI::BackGroundManager>();
  driver.WaitUntil([&] { return background->IsBgLoaded(); }, "the home's background");
  EXPECT_EQ(background->BackGroundId(), kRooftop) << "the background is built again";
  driver.Seconds(0.5f);
  Shot("vestaire_back_home");
}

// The seen marks travel as a list of ids in order, and with no ids as a null list.
TEST_F(VestaireTest, ItemsMarkedSeenTravelInOrderAndNoneAsNull) {
  ReachHome();
  WaitForNetwork();
  // Only what goes out is looked at here: the reply is canned.
  server.Fail("character/selectCollection", Fault::Reply(R"({"api_status":{"api_status":1}})"),
              TestServer::kAlways);
  // Doubled braces stand for single ones in the format, so the first case expects
  // "collection":[{"id":50002},{"id":50001}]. The larger id comes first on purpose: a list sorted
  // on the way would not match.
  const std::vector<std::pair<std::vector<int>, std::string>> cases = {
      {{kRooftop, kFoyer},
       fmt::format(R"("collection":[{{"id":{}}},{{"id":{}}}])", kRooftop, kFoyer)},
      {{}, R"("collection":null)"},
  };
  for (const auto& [ids, sent] : cases) {
    server.ForgetReceived();
    Run(TAVRO::SceneVestaire::VestaireApiManager::CallViewCollectionApi(ids));
    const auto received = server.received("character/selectCollection");
    ASSERT_EQ(received.size(), 1u);
    // The raw text is compared, since a parsed body could blur the difference between null and an
    // empty list.
    EXPECT_THAT(received[0].json, testing::HasSubstr(sent));
  }
}

// A softened picture wears its veil behind the home and shows sharp in the wardrobe.
TEST_F(VestaireTest, ASoftenedPictureIsVeiledAtHomeAndSharpInTheWardrobe) {
  using TAVRO::SceneVestaire::UI::BackGroundManager;
  constexpr int kSoftenedTemplate = 4;
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  // The template is changed on the cached master row before either screen builds the picture, so
  // the home and the wardrobe both start from the same softened picture.
  TAVRO::Network::ResponseCache::GetMasterHomeImage(kFoyer)->background_type = kSoftenedTemplate;
  // Builds the picture under the given root and tells whether its veil shows. Both screens go
  // through the same steps, so a different answer comes from the screen and not from the way it
  // was asked.
  const auto veilShown = [&](const char* root) {
    const Ref<BackGroundManager> manager = GameObject::Find(root)
                                               ->transform()
                                               ->Find("BG/BackGroundRoot")
                                               ->GetComponent<BackGroundManager>();
    manager->StartCoroutine(manager->Create(kFoyer, true));
    driver.WaitUntil([&] { return manager->IsBgLoaded() && manager->BgObj(); }, root);
    const auto softened = manager->BgObj()->GetComponent<TAVRO::SceneVestaire::UI::BG::BlurOnBg>();
    // A missing component, a missing effect and an inactive effect all count as no veil, and each
    // is tested before the next is reached.
    return softened && softened->UIFx() && softened->UIFx()->activeSelf();
  };
  EXPECT_TRUE(veilShown("HomeCanvas"));
  OpenWardrobe();
  EXPECT_FALSE(veilShown("Vestaire"));
}

}  // namespace
}  // namespace VestaireTest
