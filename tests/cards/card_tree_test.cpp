// The enhance tree in the card app, against the local server: its board, releasing nodes, the
// level-cap raise and the way in from other screens.
#include <gmock/gmock.h>

#include <functional>

#include "cards/entry.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/modal/contacts_node_info_modal.h"
#include "cards/scene/contacts_ui.h"
#include "cards/tree/enhance_node.h"
#include "cards/tree/enhance_tree_ui.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/communication/chat_data_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/cards.h"
#include "engine/anim/animation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/api/card.h"
#include "tests/cards/cards_test.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"
#include "weekly_quest/entry.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::CardDataManager;
using TAVRO::Data::ItemDataManager;
using TAVRO::SceneContacts::ContactsUI;
using TAVRO::SceneContacts::EnhanceTreeOption;
using TAVRO::SceneContacts::EnhanceTreeUI;
using TAVRO::SceneContacts::SceneContacts;
using NodeStatus = EnhanceTreeOption::UnlockStatus;
using TAVRO::Util::Sound::SeId;
using TAVRO::Util::Sound::SePlayer;

constexpr int kTreeCard = 1017;  // A tree with every kind of node.
constexpr int kCappedCard = 1018;
constexpr int kPrideNode = 1017002;
constexpr int kPrideBonus = 50;
constexpr int kPridePrice = 800;
constexpr int kPrideSin = 1;
constexpr int kPrideCostItem = 41;
constexpr int kPrideCostCount = 2;
constexpr int kLongChainCard = 1002;
constexpr int kGappedTreeCard = 1004;  // Numbered 1, 3, 6, 9; the blooming node is 6.
constexpr int kLoopedTreeCard = 1006;  // Nodes 2 and 3 lead to each other.

class CardTreeTest : public CardsTest {
 protected:
  /// The app on the card's details, then its tree.
  void OpenTree(int cardId) {
    AskForTree(cardId);
    AwaitTree();
  }
  void AskForTree(int cardId) {
    SceneContacts::FirstCardId = cardId;
    OpenCards();
    driver.Tap("Page1/Tree");
  }
  void AwaitTree() {
    driver.WaitUntil([] { return Views()->View() == ContactsUI::PreContactsUI::EnhanceTree; },
                     "the tree");
    WaitForViews();
  }
  /// From now on the server answers the card's tree as it stands, with `change` made to each node.
  void AnswerTreeAltered(
      int cardId, const std::function<void(TAVRO::Network::Response::CardTree::Tree&)>& change) {
    auto request = New<Api::CardGetTree>();
    request->post_data.card_id = cardId;
    const auto reply = Send(request)->response_data;
    ASSERT_TRUE(reply->card_tree);
    for (const auto& node : reply->card_tree->tree) change(*node);
    server.Fail("card/getTree", Fault::Reply(ToJson(*reply)), TestServer::kAlways);
  }
  /// Opens the node's dialog, whose release button is off and whose line gives that reason.
  void ExpectClosedDialog(const std::string& node, const char* reasonKey) {
    driver.Tap(node);
    driver.WaitFor("NodeInfoModal/Release");
    driver.Seconds(0.6f);
    EXPECT_FALSE(driver.IsTappable("NodeInfoModal/Release"));
    EXPECT_EQ(TextOf("releaseInfoText"), TAVRO::Localize::LocalizeManager::Get(reasonKey));
  }
  /// Until the app, opened from elsewhere, shows the tree.
  void WaitForTree() {
    driver.WaitUntil(
        [] {
          const auto views = GameObject::Find("Views");
          return views && views->GetComponent<ContactsUI>()->View() ==
                              ContactsUI::PreContactsUI::EnhanceTree;
        },
        "the tree");
    WaitForViews();
  }
  static Ref<ContactsUI> Views() { return GameObject::Find("Views")->GetComponent<ContactsUI>(); }
  static Ref<EnhanceTreeUI> Tree() { return Views()->EnhanceTree(); }
  static Shared<TAVRO::Network::Response::CardTree::Tree> Node(int nodeId) {
    for (const auto& node : Tree()->CardTreeInfo()->tree)
      if (node->node_id == nodeId) return node;
    return nullptr;
  }
  static Ref<TAVRO::SceneContacts::ContactsNodeInfoModal> Dialog() {
    return GameObject::Find("NodeInfoModal")
        ->GetComponent<TAVRO::SceneContacts::ContactsNodeInfoModal>();
  }
  /// What releasing the pride node says.
  static std::string PrideToast() {
    using TAVRO::Localize::LocalizeManager;
    return Format(LocalizeManager::Get("CONTACTS_TREE_NODE_OPEN_UP"),
                  LocalizeManager::Get("CONTACTS_PARAM1"), kPrideBonus);
  }
  static int Coins() { return ItemDataManager::TotalCountByItemType(2); }
  static int Pride() {
    return TAVRO::Data::Sins::Param(CardDataManager::GetCharaCardByCardID(kTreeCard)->row(),
                                    kPrideSin);
  }
};

TEST_F(CardTreeTest, TheBoardShowsEveryNodeAndReleasingOneRaisesTheCardAtOnce) {
  OpenTree(kTreeCard);
  EXPECT_GE(server.Count("card/getTree"), 1);
  EXPECT_EQ(server.LastBody<Api::CardGetTree>().card_id, kTreeCard);
  EXPECT_EQ(Tree()->NodeList().size(), 12u);
  EXPECT_EQ(Node(kPrideNode)->unlock_status, ToInt(NodeStatus::releaseable));
  // Behind the unreleased blooming node, what follows is hidden.
  EXPECT_EQ(Node(1017008)->unlock_status, ToInt(NodeStatus::notShow));
  EXPECT_EQ(Node(1017009)->unlock_status, ToInt(NodeStatus::notShow));
  driver.Seconds(0.5f);
  Shot("cards_tree");

  const int pride = Pride();
  const int coins = Coins();
  const int embers = ItemDataManager::TotalCountByItemId(kPrideCostItem);
  // The node's name plate takes the tap as its picture does.
  driver.Tap("Node2/Name");
  driver.WaitFor("NodeInfoModal/Release");
  EXPECT_EQ(TextOf("paramBeforeText"), std::to_string(pride));
  EXPECT_EQ(TextOf("paramAfterText"), std::to_string(pride + kPrideBonus));
  driver.Seconds(0.6f);
  Shot("cards_tree_node");
  server.ForgetReceived();
  driver.Tap("NodeInfoModal/Release");
  driver.WaitUntil([] { return !GameObject::Find("NodeInfoModal"); }, "the dialog to close");
  EXPECT_EQ(server.LastBody<Api::CardOpenNode>().node_id, kPrideNode);
  EXPECT_EQ(Pride(), pride + kPrideBonus);
  EXPECT_EQ(Coins(), coins - kPridePrice);
  EXPECT_EQ(ItemDataManager::TotalCountByItemId(kPrideCostItem), embers - kPrideCostCount);
  driver.WaitFor(ByText(PrideToast()));
  EXPECT_EQ(Node(kPrideNode)->unlock_status, ToInt(NodeStatus::released));
  EXPECT_EQ(Tree()->CardTreeInfo()->pin_position, kPrideNode);
  // The rank-up behind it opens, the card being past its level.
  EXPECT_EQ(Node(1017004)->unlock_status, ToInt(NodeStatus::releaseable));
  WaitForViews();
}

// A refused release puts back what the dialog changed at once, and the dialog stays usable.
TEST_F(CardTreeTest, ARefusedReleaseLeavesTheCardTheCoinsAndTheTreeAsTheyWere) {
  OpenTree(kTreeCard);
  const int pride = Pride();
  const int coins = Coins();
  const int embers = ItemDataManager::TotalCountByItemId(kPrideCostItem);
  driver.Tap("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  server.Fail("card/openNode", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("NodeInfoModal/Release");
  WaitForNetwork();
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the release to end");
  TakeErrors();
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Frames(30);
  EXPECT_EQ(Pride(), pride);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(ItemDataManager::TotalCountByItemId(kPrideCostItem), embers);
  EXPECT_FALSE(driver.IsVisible(ByText(PrideToast()))) << "no toast of a refused release";
  EXPECT_EQ(Node(kPrideNode)->unlock_status, ToInt(NodeStatus::releaseable));
  EXPECT_NE(Tree()->CardTreeInfo()->pin_position, kPrideNode);
  EXPECT_TRUE(driver.IsTappable("NodeInfoModal/Release"));
  driver.Tap("NodeInfoModal/Release");
  driver.WaitUntil([] { return !GameObject::Find("NodeInfoModal"); }, "the second release");
  EXPECT_EQ(Pride(), pride + kPrideBonus);
}

// A layout whose download fails is asked about with a retry; the board draws once it has come.
TEST_F(CardTreeTest, ALayoutThatWouldNotDownloadIsAskedForAgainAndDraws) {
  constexpr const char* kLayoutBundle = "Android/csv/enhance_tree/tree_c017";
  server.Fail(kLayoutBundle, Fault::Http500());
  AskForTree(kTreeCard);
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("NETWORK_00003")));
  driver.Tap("Positive");
  AwaitTree();
  EXPECT_EQ(Tree()->NodeList().size(), 12u);
  EXPECT_TRUE(driver.IsTappable("Node2/Tap"));
  EXPECT_EQ(server.Count(kLayoutBundle), 2);
}

// Far along a long chain, the board opens scrolled to where the pin stands.
TEST_F(CardTreeTest, TheBoardOpensScrolledToThePin) {
  constexpr int kPinnedNo = 11;
  constexpr int kChainLevel = 20;
  constexpr int kCoinItem = 3;
  constexpr int kPlentyOfCoins = 100000;
  OnServer([](devserver::Call& call) {
    call.Get<devserver::Cards>().Find(kLongChainCard)->level = kChainLevel;
  });
  SetServerCount(kCoinItem, kPlentyOfCoins);
  for (int no = 2; no <= kPinnedNo; ++no) {
    auto request = New<Api::CardOpenNode>();
    request->post_data.node_id = kLongChainCard * 1000 + no;
    ASSERT_TRUE(Send(request)->IsSuccess()) << no;
  }
  OpenTree(kLongChainCard);
  driver.Frames(3);
  EXPECT_EQ(Tree()->CardTreeInfo()->pin_position, kLongChainCard * 1000 + kPinnedNo);
  EXPECT_GT(Find<engine::ScrollRect>("scroll")->horizontalNormalizedPosition(), 0.5f);
  driver.Seconds(0.5f);
  Shot("cards_tree_pinned");
  // The node after the pin, next to release, is in view.
  EXPECT_TRUE(driver.IsTappable(Format("Node{0}/Tap", kPinnedNo + 1)));
  EXPECT_FALSE(driver.IsTappable("Node1/Tap")) << "the chain's start is off the board's view";
}

// Layouts numbered with gaps, or whose links lead round in a loop, still draw; the nodes in the
// loop stay closed while the rest of the tree can be released.
TEST_F(CardTreeTest, GappedAndLoopedLayoutsDrawAndTheirOpenNodesRelease) {
  OpenTree(kGappedTreeCard);
  EXPECT_EQ(Tree()->NodeList().size(), 4u);
  EXPECT_EQ(Node(1004003)->unlock_status, ToInt(NodeStatus::releaseable));
  EXPECT_EQ(Node(1004009)->unlock_status, ToInt(NodeStatus::notShow));
  driver.Seconds(0.5f);
  Shot("cards_tree_gapped");
  LeaveAndExpectNothingHeld();

  OpenTree(kLoopedTreeCard);
  EXPECT_EQ(Tree()->NodeList().size(), 4u);
  EXPECT_EQ(Node(1006002)->unlock_status, ToInt(NodeStatus::unreleseable));
  EXPECT_EQ(Node(1006003)->unlock_status, ToInt(NodeStatus::unreleseable));
  driver.Seconds(0.5f);
  Shot("cards_tree_looped");
  driver.Tap("Node4/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/Release");
  driver.WaitUntil([] { return !GameObject::Find("NodeInfoModal"); }, "the dialog to close");
  WaitForNetwork();
  EXPECT_EQ(Node(1006004)->unlock_status, ToInt(NodeStatus::released));
  EXPECT_EQ(Node(1006002)->unlock_status, ToInt(NodeStatus::unreleseable));
}

// A cost item opens over the node's dialog with its routes; closing it leaves the node's dialog.
TEST_F(CardTreeTest, ACostItemShowsWhatIsHeldAndItsRoutesOverTheNodesDialog) {
  OpenTree(kTreeCard);
  driver.Tap("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/CostItem/Tap");
  driver.WaitFor("TreeItemInfoModal/Close");
  EXPECT_EQ(TextOf("nameText"), "Ember of Pride");
  EXPECT_EQ(TextOf("numText"),
            Format("Held: {0}", TAVRO::Data::ItemDataManager::TotalCountByItemId(41)));
  driver.Seconds(0.6f);
  Shot("cards_tree_item");
  driver.Tap("TreeItemInfoModal/Close");
  driver.WaitUntil([] { return !GameObject::Find("TreeItemInfoModal"); }, "the item to close");
  EXPECT_TRUE(driver.IsTappable("NodeInfoModal/Release"));
}

// A tap beside the dialogs closes the item's dialog alone; the next one closes the node's.
TEST_F(CardTreeTest, TapsBesideTheDialogsCloseTheItemsThenTheNodes) {
  const Vec2 beside{40, 540};
  OpenTree(kTreeCard);
  driver.Tap("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/CostItem/Tap");
  driver.WaitFor("TreeItemInfoModal/Close");
  driver.Seconds(0.6f);
  driver.TapAt(beside);
  driver.WaitUntil([] { return !GameObject::Find("TreeItemInfoModal"); }, "the item to close");
  driver.Seconds(0.6f);
  EXPECT_TRUE(driver.IsTappable("NodeInfoModal/Release"));
  driver.TapAt(beside);
  driver.WaitUntil([] { return !GameObject::Find("NodeInfoModal"); }, "the node to close");
}

// A cost item's own details cover the dialogs' header while they are open.
TEST_F(CardTreeTest, ACostItemsDetailsHideTheHeaderUntilTheyClose) {
  using TAVRO::Modal::ModalDetailItem;
  using TAVRO::Modal::ModalManager;
  OpenTree(kTreeCard);
  driver.Tap("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  const auto header = GameObject::Find("ModalHeader");
  ASSERT_TRUE(header && header->activeSelf());
  const auto icon = GameObject::Find("NodeInfoModal")
                        ->GetComponentInChildren<TAVRO::SceneContacts::ContactsNodeInfoItemUI>()
                        ->GetComponentInChildren<TAVRO::Common::Item::ItemSUI>();
  ASSERT_TRUE(icon);
  const Coroutine details = Start(icon->ViewItemInfo());
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalDetailItem>(); }, "the details");
  EXPECT_FALSE(header->activeSelf());
  driver.Back();
  driver.WaitUntil([&] { return !details.IsRunning(); }, "the details to close");
  EXPECT_TRUE(header->activeSelf());
}

// A cost item the master data lack counts as none held: its node stays closed for want of items,
// and its row, which has no picture to show, tells that there is no way to get it.
TEST_F(CardTreeTest, ACostItemUnknownToTheMasterDataCountsAsNoneHeld) {
  constexpr int kUnknownItem = 987654;
  AnswerTreeAltered(kTreeCard, [](auto& node) {
    if (node.node_id == kPrideNode) node.cost[0]->item_id = kUnknownItem;
  });
  OpenTree(kTreeCard);
  EXPECT_EQ(Node(kPrideNode)->unlock_status, ToInt(NodeStatus::unreleseable));
  ExpectClosedDialog("Node2/Tap", "CONTACTS_TREE_CONDITION_ITEM");
  Shot("cards_tree_unknown_cost");
  driver.Tap("NodeInfoModal/CostItem/Tap");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOWTOGET_NONE")));
  EXPECT_FALSE(GameObject::Find("TreeItemInfoModal"));
  EXPECT_TRUE(driver.IsVisible("NodeInfoModal/Release"));
}

// A cost item's quest route leaves for the quest map; the map's way back brings the tree with
// that node's dialog open, once.
TEST_F(CardTreeTest, ACostItemsQuestRouteComesBackToTheNodesDialogOnce) {
  using TAVRO::SceneHome::App::AppSceneManager;
  OpenTree(kTreeCard);
  driver.Tap("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/CostItem/Tap");
  driver.WaitFor("TreeItemInfoModal/Route1/Go");
  driver.Seconds(0.6f);
  driver.Tap("TreeItemInfoModal/Route1/Go");
  SettleApps();
  ASSERT_EQ(AppSceneManager::LatestScene()->SceneID(), SceneId::SceneQuest);
  AppSceneManager::LatestScene()->SetReturnPrevApp();
  SettleApps();
  WaitForViews();
  driver.WaitFor("NodeInfoModal/Release");
  EXPECT_EQ(Views()->View(), ContactsUI::PreContactsUI::EnhanceTree);
  EXPECT_EQ(Dialog()->NodeShown()->node_id, kPrideNode);
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/Cancel");
  driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialog to close");
  driver.Frames(10);
  EXPECT_FALSE(GameObject::Find("NodeInfoModal")) << "it opens once";
  EXPECT_TRUE(driver.IsTappable("Node2/Tap"));
}

// Back from another app with the saved node to reopen: its dialog opens once; a saved node this
// tree lacks opens nothing.
TEST_F(CardTreeTest, ComingBackReopensTheSavedNodesDialogOnceAndNothingForAnUnknownNode) {
  OpenTree(kTreeCard);
  for (const int saved : {kPrideNode, 999999}) {
    EnhanceTreeOption::saveNode = saved;
    EnhanceTreeOption::isGoNode = true;
    TAVRO::ScenePhone::OpenPhoneApp();
    SettleApps();
    TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnPrevApp();
    SettleApps();
    WaitForViews();
    driver.Frames(10);
    EXPECT_EQ(static_cast<bool>(GameObject::Find("NodeInfoModal")), saved == kPrideNode) << saved;
    EXPECT_FALSE(EnhanceTreeOption::isGoNode);
    if (saved == kPrideNode) {
      EXPECT_EQ(Dialog()->NodeShown()->node_id, kPrideNode);
      driver.Seconds(0.6f);
      driver.Tap("NodeInfoModal/Cancel");
      driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialog to close");
    }
  }
}

TEST_F(CardTreeTest, ACardWhoseTreeIsClosedToastsAndStaysOnItsDetails) {
  const auto card = CardDataManager::GetCharaCardByCardID(1001);
  ASSERT_TRUE(card);
  AnswerTreeClosed(1001);
  SceneContacts::FirstCardId = 1001;
  OpenCards();
  driver.Tap("Page1/Tree");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT")));
  WaitForViews();
  EXPECT_EQ(Views()->View(), ContactsUI::PreContactsUI::CardInfo);
  EXPECT_EQ(Views()->LocalizeLabel(), "CONTACTS_CARD_INFO_TITLE") << "the app names what it shows";
  EXPECT_TRUE(driver.IsTappable("Page1/Tree"));
}

TEST_F(CardTreeTest, FromAnotherScreenTheAppOpensOnTheTreeOnlyWhenItIsOpen) {
  SceneContacts::FirstCardId = 0;
  OpenCards();
  LeaveApps({"SceneContacts"});
  AnswerTreeClosed(1001);
  EnhanceTreeOption::PlayEnhanceTree(1001, true, 0);
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT")));
  SettleApps();
  EXPECT_FALSE(GameObject::Find("Contacts"));
  EXPECT_FALSE(EnhanceTreeOption::isFirstEnhanceTree);
  server.Recover();
  EnhanceTreeOption::PlayEnhanceTree(kTreeCard, true, 20101);
  SettleApps();
  WaitForTree();
  EXPECT_EQ(EnhanceTreeOption::collectionId, 0);  // Spent on scrolling to its node.
  EXPECT_EQ(Tree()->cardId(), kTreeCard);
}

// A tree opened from another scene has no detail behind it: after another app covered it, the
// back key still leaves the app instead of sliding in an empty detail.
TEST_F(CardTreeTest, ATreeOpenedFromElsewhereStillLeavesOnBackAfterAnotherAppCoveredIt) {
  SceneContacts::FirstCardId = 0;
  OpenCards();
  LeaveApps({"SceneContacts"});
  EnhanceTreeOption::PlayEnhanceTree(kTreeCard, true, 0);
  SettleApps();
  WaitForTree();
  TAVRO::ScenePhone::OpenPhoneApp();
  SettleApps();
  TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnPrevApp();
  SettleApps();
  WaitForViews();
  ASSERT_EQ(Views()->View(), ContactsUI::PreContactsUI::EnhanceTree);
  driver.Back();
  SettleApps();
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneContacts));
}

// When the card's tree cannot be had, another card's tree held from before does not stand in
// for it: nothing opens and nothing is said of a closed tree.
TEST_F(CardTreeTest, ATreeThatCannotBeHadOpensNothingInsteadOfAnotherCardsTree) {
  SceneContacts::FirstCardId = 0;
  OpenCards();
  auto request = New<Api::CardGetTree>();
  request->post_data.card_id = kTreeCard;
  ASSERT_TRUE(Send(request)->IsSuccess());
  Scenes::Unload("SceneContacts");
  SettleApps();
  server.Fail("card/getTree", Fault::Status(TAVRO::Network::AppStatus::Ignore),
              TestServer::kAlways);
  EnhanceTreeOption::PlayEnhanceTree(kLongChainCard, true, 0);
  driver.Frames(2);
  driver.WaitUntil([] { return !EnhanceTreeOption::isLoading; }, "the tree's requests");
  TakeErrors();
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  SettleApps();
  EXPECT_FALSE(GameObject::Find("Contacts"));
  EXPECT_FALSE(EnhanceTreeOption::isOpen);
  EXPECT_FALSE(EnhanceTreeOption::isFirstEnhanceTree);
  EXPECT_FALSE(
      driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT"))));
}

// The card's row of a reward's dialog goes into the card's tree when it is open; for a card
// whose tree is closed it toasts, and the dialog stays and answers taps.
TEST_F(CardTreeTest, ARewardsCardRowOpensTheCardsTreeOnlyWhenItIsOpen) {
  using TAVRO::Modal::ModalHowToGetReward;
  using TAVRO::Modal::ModalManager;
  constexpr int kLineOfClosedTreeCard = 31601;
  constexpr int kClosedTreeCard = 1016;
  constexpr int kLineOfTreeCard = 31701;
  SceneContacts::FirstCardId = 0;
  OpenCards();
  Scenes::Unload("SceneContacts");
  SettleApps();
  const auto openReward = [&](int collectionId, bool closesOnJump) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        ModalManager::OpenHowToGetReward(collectionId, nullptr, nullptr, closesOnJump));
    driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetReward>(); }, "the dialog");
    driver.WaitFor("Row1/Go");
    driver.Seconds(0.5f);
  };

  AnswerTreeClosed(kClosedTreeCard);
  openReward(kLineOfClosedTreeCard, false);
  driver.Tap("Row1/Go");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT")));
  SettleApps();
  EXPECT_FALSE(GameObject::Find("Contacts"));
  EXPECT_TRUE(ModalManager::IsOpen<ModalHowToGetReward>());
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(driver.IsTappable("Row1/Go")) << "the dialog still answers";
  ModalManager::RemoveAllModalObjects();
  server.Recover();

  openReward(kLineOfTreeCard, true);
  driver.Tap("Row1/Go");
  SettleApps();
  WaitForTree();
  EXPECT_EQ(Tree()->cardId(), kTreeCard);
  EXPECT_FALSE(ModalManager::IsOpen<ModalHowToGetReward>());
  EXPECT_EQ(Tree()->NodeList().size(), 12u);
}

// The card dialog that sends the player to the tree hides under it and shows again, still open,
// once the player comes back, by the header's button or by the back key; its phone frame stays
// hidden until it closes. The tree's home button closes it hidden as it is, input given back.
TEST_F(CardTreeTest, TheCardDialogHidesUnderTheTreeAndComesBackOverItsScreen) {
  using TAVRO::Modal::CardInfoModal;
  SceneContacts::FirstCardId = 0;
  OpenCards();
  Scenes::Unload("SceneContacts");
  SettleApps();
  for (const std::string way : {"BackApp", "back key", "HeaderCommon/Home"}) {
    SCOPED_TRACE(way);
    int closed = 0;
    const Ref<CardInfoModal> dialog = CardInfoModal::Open();
    ASSERT_TRUE(dialog);
    dialog->Init(CardDataManager::GetCharaCardByCardID(kTreeCard), {kNoOwner, [&] { ++closed; }});
    driver.WaitFor("Modal_CardInfo/Close");

    dialog->GoEnhanceTree_Collection(kTreeCard, true, 20101);
    SettleApps();
    WaitForTree();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->gameObject()->activeInHierarchy());

    if (way == "HeaderCommon/Home") {
      driver.Tap(way);
      driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
      EXPECT_EQ(closed, 1);
      EXPECT_TRUE(EventSystemInstance::Enabled());
      continue;
    }
    if (way == "back key") {
      driver.Back();
    } else {
      driver.Tap(way);
    }
    SettleApps();
    driver.Frames(2);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(closed, 0);
    const auto& backs = TAVRO::BackButtonManager::backActions();
    ASSERT_FALSE(backs.empty());
    EXPECT_EQ(backs.back(), (Action<>{dialog, &CardInfoModal::Close})) << "the back key closes it";
    dialog->Close();
    driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(EventSystemInstance::Enabled());
  }
}

// The client works statuses out from the links: a node the server marked open stays closed
// behind a node it marked closed, which is itself worked out afresh from its own conditions.
TEST_F(CardTreeTest, ANodeAfterAClosedOneStaysClosedWhateverTheServerSays) {
  constexpr int kChainLevel = 20;
  constexpr int kNodeB = kLongChainCard * 1000 + 2;
  constexpr int kNodeC = kLongChainCard * 1000 + 3;
  OnServer([](devserver::Call& call) {
    call.Get<devserver::Cards>().Find(kLongChainCard)->level = kChainLevel;
  });
  AnswerTreeAltered(kLongChainCard, [](auto& node) {
    if (node.node_id == kNodeB) node.unlock_status = ToInt(NodeStatus::unreleseable);
    if (node.node_id == kNodeC) node.unlock_status = ToInt(NodeStatus::releaseable);
  });
  OpenTree(kLongChainCard);
  EXPECT_EQ(Node(kNodeC)->unlock_status, ToInt(NodeStatus::unreleseable));
  EXPECT_EQ(Node(kNodeB)->unlock_status, ToInt(NodeStatus::releaseable));
  ExpectClosedDialog("Node3/Tap", "CONTACTS_TREE_CONDITION_NODE");
}

// The tree's lesson shows on the first visit; the player pages through it and it is not shown
// again.
TEST_F(CardTreeTest, TheFirstVisitShowsTheTreesLessonAndPassesItsStepToTheServer) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Tree, TutorialStep::Start, false);
  OpenTree(kTreeCard);
  driver.WaitFor(ByText("Each card grows along its own tree."));
  driver.Seconds(0.5f);
  Shot("cards_tree_lesson");
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.WaitFor(ByText("Tap a node to see what it costs"));
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_FALSE(
      TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Tree, TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
}

TEST_F(CardTreeTest, ACardAtItsCapAndTopRankRaisesItsCapByTen) {
  SceneContacts::FirstCardId = kCappedCard;
  OpenCards();
  const int cap = CardDataManager::GetCharaCardByCardID(kCappedCard)->row().max_level;
  driver.Tap("Page1/LevelCap");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::ShowPopup));
  driver.WaitFor("NodeInfoModal/Raise");
  EXPECT_EQ(server.LastBody<Api::CardGetExceed>().card_id, kCappedCard);
  EXPECT_TRUE(TAVRO::SceneWeekQuest::SceneWeekQuest::IsLevelLimitExceed())
      << "a weekly goal reached now is told as the level cap's";
  EXPECT_TRUE(TAVRO::SceneQuest::Option().IsLevelLimitExceed) << "and a quest's item toasts too";
  EXPECT_TRUE(EnhanceTreeOption::IsGoLevelLimitExceedModal);
  EXPECT_EQ(
      TextOf("maxLvUp_Test"),
      Format(TAVRO::Localize::LocalizeManager::Get("CONTACTS_LVLIMITEXCEEDED_MAX_LEVEL"), 10));
  driver.Seconds(0.6f);
  Shot("cards_level_cap");
  driver.Tap("NodeInfoModal/Raise");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::DecideBig));
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_LVLIMITEXCEEDED_TOAST")));
  EXPECT_GT(server.LastBody<Api::CardUnlockExceed>().exceed_id, 0);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kCappedCard)->row().max_level, cap + 10);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kCappedCard)->row().exceed_rest_num, 0);
  driver.WaitUntil([] { return !TAVRO::SceneWeekQuest::SceneWeekQuest::IsLevelLimitExceed(); },
                   "the level cap dialog closed");
  EXPECT_FALSE(TAVRO::SceneQuest::Option().IsLevelLimitExceed);
  EXPECT_FALSE(EnhanceTreeOption::IsGoLevelLimitExceedModal);
}

// The tree's own level-cap button opens the same dialog, with the pop-up's sound.
TEST_F(CardTreeTest, TheTreesLevelCapButtonSoundsAndOpensTheRaise) {
  OpenTree(kCappedCard);
  driver.Tap("EnhanceTree/LevelCap");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::ShowPopup));
  driver.WaitFor("NodeInfoModal/Raise");
  EXPECT_EQ(server.LastBody<Api::CardGetExceed>().card_id, kCappedCard);
}

// Without a cap record there is nothing to raise: no dialog opens and no quest words its toasts
// for a cap raise.
TEST_F(CardTreeTest, TheLevelCapDialogWithoutItsRecordOpensNothing) {
  SceneContacts::FirstCardId = kCappedCard;
  OpenCards();
  const auto host =
      GameObject::Find("Modals")->GetComponent<TAVRO::SceneContacts::ContactsModalUI>();
  host->OpenLevelLimitExceedModal(nullptr, nullptr, nullptr);
  driver.Frames(2);
  EXPECT_FALSE(GameObject::Find("NodeInfoModal"));
  EXPECT_FALSE(host->isActive());
  EXPECT_FALSE(TAVRO::SceneQuest::Option().IsLevelLimitExceed);
  EXPECT_FALSE(TAVRO::SceneWeekQuest::SceneWeekQuest::IsLevelLimitExceed());
  EXPECT_FALSE(EnhanceTreeOption::IsGoLevelLimitExceedModal);
}

// A route from the level-cap dialog leads to the quest map, where a battle replaces every app.
// Leaving the quest map afterwards rebuilds the card app on the same card's details, with the
// cards fetched again without the loading overlay and the level-cap dialog open again.
TEST_F(CardTreeTest, AfterARouteAndABattleTheAppComesBackOnTheSameCardsDetails) {
  using TAVRO::SceneHome::App::AppSceneManager;
  SceneContacts::FirstCardId = kCappedCard;
  OpenCards();
  driver.Tap("Page1/LevelCap");
  driver.WaitFor("NodeInfoModal/Raise");
  driver.Seconds(0.6f);
  driver.Tap("NodeInfoModal/CostItem/Tap");
  driver.WaitFor("TreeItemInfoModal/Route1/Go");
  driver.Seconds(0.6f);
  Shot("cards_level_cap_route");
  driver.Tap("TreeItemInfoModal/Route1/Go");
  SettleApps();
  ASSERT_EQ(AppSceneManager::LatestScene()->SceneID(), SceneId::SceneQuest);

  // The battle's full-screen scene takes the place of both apps; it ends on the quest map.
  Scenes::Unload("SceneQuest");
  Scenes::Unload("SceneContacts");
  SettleApps();
  AppSceneManager::LoadAppScene(SceneId::SceneQuest, nullptr,
                                TAVRO::SceneHome::App::LoadOption::RemoveAppScene);
  SettleApps();
  ASSERT_EQ(AppSceneManager::LatestScene()->SceneID(), SceneId::SceneQuest);
  server.ForgetReceived();

  AppSceneManager::LatestScene()->SetReturnPrevApp();
  SettleApps();
  WaitForViews();
  EXPECT_EQ(AppSceneManager::LatestScene()->SceneID(), SceneId::SceneContacts);
  EXPECT_EQ(Views()->View(), ContactsUI::PreContactsUI::CardInfo);
  EXPECT_EQ(Views()->card_id(), kCappedCard);
  EXPECT_EQ(std::ranges::count(server.Names(), std::string(Api::CardGet::kPath)), 1);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  driver.WaitFor("NodeInfoModal/Raise");
  driver.Seconds(0.6f);
  Shot("cards_restored_level_cap");
}

}  // namespace

namespace {

struct BloomingNode {
  int cardId;
  int nodeNo;
};

class CardTreeImageChangeTest : public CardTreeTest,
                                public testing::WithParamInterface<BloomingNode> {};

// A card before its blooming leads from the image-change button to the node that gives the art,
// found by its number also where the numbers have gaps.
TEST_P(CardTreeImageChangeTest, BeforeBloomingTheButtonScrollsTheTreeToTheBloomingNode) {
  const int cardId = GetParam().cardId;
  // Before its blooming the card has one picture.
  OnServer(
      [&](devserver::Call& call) { call.Get<devserver::Cards>().Find(cardId)->max_image_no = 0; });
  auto page = New<Api::CardGet>();
  page->post_data.page_no = 1;
  Send(page);
  SceneContacts::FirstCardId = cardId;
  OpenCards();
  driver.Tap("Page1/ImageChangeButton");
  driver.WaitUntil([] { return Views()->View() == ContactsUI::PreContactsUI::EnhanceTree; },
                   "the tree");
  WaitForViews();
  driver.Frames(3);
  EXPECT_TRUE(driver.IsTappable(Format("Node{0}/Tap", GetParam().nodeNo)));
  EXPECT_FALSE(driver.IsTappable("Node1/Tap")) << "the start is out of view";
  EXPECT_GT(Find<engine::ScrollRect>("scroll")->horizontalNormalizedPosition(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(InTurnAndWithGaps, CardTreeImageChangeTest,
                         testing::Values(BloomingNode{kTreeCard, 7},
                                         BloomingNode{kGappedTreeCard, 6}));

}  // namespace

namespace {

class CardTreeJourneyTest : public CardTreeTest {
 protected:
  /// Scrolls the board sideways, on and then back, until the node can be tapped.
  void Reach(const std::string& node) {
    for (int tries = 0; tries < 8 && !driver.IsTappable(node); ++tries) {
      driver.Drag("Board/scroll", {tries < 4 ? -500.0f : 500.0f, 0});
      driver.Seconds(0.6f);
    }
  }
  void Release(int nodeNo) {
    const std::string node = Format("Node{0}/Tap", nodeNo);
    Reach(node);
    driver.Tap(node);
    driver.WaitFor("NodeInfoModal/Release");
    driver.Seconds(0.6f);
    driver.Tap("NodeInfoModal/Release");
  }
  /// Opens the present with one tap and closes it with another.
  void OpenAndClosePresent() {
    driver.WaitFor("PresentModal/Shade");
    // The touch visit has clips of these names too: the dialog plays the card app's.
    const Ref<Animation> anim = GameObject::Find("PresentModal")->GetComponent<Animation>();
    for (const std::string_view clip : {"Present_Add", "Present_Open"}) {
      ASSERT_TRUE(anim->State(clip)) << clip;
      EXPECT_EQ(anim->State(clip)->clip->folder.filename(), "cards") << clip;
    }
    driver.Seconds(0.6f);
    driver.Tap("PresentModal/Shade");
    driver.Seconds(0.6f);
    driver.Tap("PresentModal/Shade");
    driver.WaitUntil([] { return !GameObject::Find("PresentModal"); }, "the present to close");
  }
  void WaitForDialogs() {
    driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialogs to close");
    WaitForNetwork();
    driver.Frames(5);
  }
  /// Taps through the call until it has ended.
  void EndCall() {
    const auto callOver = [] { return !GameObject::Find("Phone_Call_Root(Clone)"); };
    driver.WaitUntil(
        [&] {
          if (!callOver()) driver.TapAt({960, 540});
          return callOver();
        },
        "the call to end");
  }
};

// From the first node to the blooming: each kind's presentation, toast and effect on the card.
TEST_F(CardTreeJourneyTest, ReleasingTheTreeInTurnRanksUpGivesItsRewardsAndBloomsTheCard) {
  OpenTree(kTreeCard);
  const auto card = [] { return CardDataManager::GetCharaCardByCardID(kTreeCard)->row(); };
  const int cap = card().max_level;
  Release(2);
  WaitForDialogs();

  Release(4);
  driver.WaitFor("RankUpModal/Ok");
  EXPECT_EQ(TextOf("levelNumText_before"), Format("Lv {0}", cap));
  EXPECT_EQ(TextOf("levelNumText_after"), Format("Lv {0}", cap + 10));
  EXPECT_EQ(GameObject::Find("NewStar")->transform()->parent()->gameObject()->name, "Place2");
  driver.Seconds(1);
  Shot("cards_rank_up");
  driver.Tap("RankUpModal/Ok");
  WaitForDialogs();
  EXPECT_EQ(card().rank, 3);
  EXPECT_EQ(card().max_level, cap + 10);

  Release(3);
  WaitForDialogs();
  Release(5);
  OpenAndClosePresent();
  driver.WaitFor(ByText("\"Rehearsal Notes\" is open"));
  WaitForDialogs();
  Release(6);
  driver.WaitFor("PresentModal/Shade");
  driver.Seconds(0.6f);
  driver.Tap("PresentModal/Shade");
  driver.Seconds(0.6f);
  Shot("cards_present");
  driver.Tap("PresentModal/Shade");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_RECEIVE_ALL_ITEM")));
  WaitForDialogs();

  server.ForgetReceived();
  Release(7);
  driver.WaitFor("FloweringModal/Shade");
  EXPECT_EQ(server.LastBody<Api::CardSetImage>().image_no, 1);
  EXPECT_EQ(card().image_no, 1);
  driver.Seconds(2);
  Shot("cards_flowering");
  driver.Tap("FloweringModal/Shade");
  driver.WaitUntil([] { return !GameObject::Find("FloweringModal"); }, "the blooming to close");
  WaitForDialogs();
  EXPECT_EQ(Node(1017007)->unlock_status, ToInt(NodeStatus::released));
  // What the blooming node kept hidden shows now.
  EXPECT_NE(Node(1017008)->unlock_status, ToInt(NodeStatus::notShow));
}

}  // namespace

namespace {

// A reward that unlocks a call rings as soon as its present is opened; tapped again, the released
// node calls him back. The movie reward plays the card's movie over the app until a tap.
TEST_F(CardTreeJourneyTest, ACallRewardRingsAtOnceAndItsNodeCallsBackAndAMovieRewardPlaysAgain) {
  OpenTree(kTreeCard);
  Release(11);
  OpenAndClosePresent();
  driver.WaitFor(ByText("\"Between Fittings\" is open"));
  driver.WaitFor(ByText("Incoming call"));
  EXPECT_TRUE(TAVRO::Data::PhoneDataManager::IsOpenCardNode());
  driver.Seconds(0.5f);
  Shot("cards_tree_call");
  driver.Tap("Handset/Buttons/Answer");
  driver.WaitFor(ByText("Don't hang up, I have three pins in my mouth and one in my thumb."));
  EndCall();
  WaitForDialogs();
  EXPECT_EQ(Node(1017011)->unlock_status, ToInt(NodeStatus::released));

  // Called back: he answers by himself.
  Reach("Node11/Tap");
  driver.Tap("Node11/Tap");
  driver.WaitFor(ByText("Don't hang up, I have three pins in my mouth and one in my thumb."));
  EXPECT_FALSE(driver.IsVisible(ByText("Incoming call")));
  EndCall();
  WaitForDialogs();

  Release(12);
  OpenAndClosePresent();
  WaitForDialogs();
  Reach("Node12/Tap");
  driver.Tap("Node12/Tap");
  const auto movie = [] { return GameObject::Find("MovieImage"); };
  driver.WaitUntil(
      [&] {
        const auto image = movie();
        return image && image->GetComponent<RawImage>()->texture;
      },
      "the card's movie");
  driver.Seconds(0.5f);
  Shot("cards_tree_movie");
  EXPECT_FALSE(driver.IsVisible("Header/TitleBar")) << "the movie covers the app";
  driver.TapAt({960, 540});
  driver.WaitUntil([&] { return !movie(); }, "the movie to end at a tap");
  EXPECT_TRUE(driver.IsVisible("Header/TitleBar"));
}

// A reward of a costume, a background, an icon, a still or a frame opens on its own picture.
TEST_F(CardTreeTest, APresentOpensOnTheCollectionsOwnPicture) {
  OpenCards();
  WaitForManifest();
  const auto host = GameObject::Find("Contacts")->GetComponent<SceneContacts>()->modalUI;
  // The node's dialog holds the dialog layer open beneath its present.
  host->transform()->Find("ModalCanvas")->gameObject()->SetActive(true);
  struct Case {
    int collectionId;
    const char* picture;
    bool movieMark;
  };
  for (const Case& c :
       {Case{40101, "Costume/Picture", false}, Case{50005, "Background/Picture", true},
        Case{70009, "UserIcon/Picture", false}, Case{100101, "Still/Picture", false},
        Case{110004, "Frame/Picture", false}}) {
    SCOPED_TRACE(c.collectionId);
    auto node = MakeShared<TAVRO::Network::Response::CardTree::Tree>();
    node->node_type = ToInt(EnhanceTreeOption::NodeType::reward);
    node->collection_id = c.collectionId;
    host->StartCoroutine(host->Present(node, 1));
    driver.WaitFor("PresentModal/Shade");
    driver.Seconds(0.6f);
    driver.Tap("PresentModal/Shade");
    const std::string picture = std::string("ModalCanvas/PresentModal/Contents/") + c.picture;
    driver.WaitUntil(
        [&] {
          const Ref<Transform> image = host->transform()->Find(picture);
          return image && image->gameObject()->activeInHierarchy() &&
                 image->gameObject()->GetComponent<RawImage>()->texture;
        },
        picture);
    EXPECT_EQ(driver.IsVisible("PresentModal/Contents/MovieMark"), c.movieMark);
    driver.Seconds(0.6f);
    Shot(Format("cards_present_{0}", c.collectionId));
    driver.Tap("PresentModal/Shade");
    driver.WaitUntil([] { return !GameObject::Find("PresentModal"); }, "the present to close");
  }
  // A kind the present has no picture for leaves the groups as the last present left them.
  for (const int collectionId : {40101, 130101}) {
    auto node = MakeShared<TAVRO::Network::Response::CardTree::Tree>();
    node->node_type = ToInt(EnhanceTreeOption::NodeType::reward);
    node->collection_id = collectionId;
    host->StartCoroutine(host->Present(node, 1));
    driver.WaitFor("PresentModal/Shade");
    driver.Seconds(0.6f);
    driver.Tap("PresentModal/Shade");
    EXPECT_TRUE(driver.IsVisible("PresentModal/Contents/Costume")) << collectionId;
    driver.Seconds(0.6f);
    Shot(Format("cards_present_after_{0}", collectionId));
    driver.Tap("PresentModal/Shade");
    driver.WaitUntil([] { return !GameObject::Find("PresentModal"); }, "the present to close");
  }
  // An item node that gives nothing is never shown.
  auto empty = MakeShared<TAVRO::Network::Response::CardTree::Tree>();
  empty->node_type = ToInt(EnhanceTreeOption::NodeType::item);
  host->StartCoroutine(host->Present(empty, 1));
  driver.Frames(5);
  EXPECT_FALSE(GameObject::Find("PresentModal")) << "an empty present";
  host->AllClose();
}

// A refused rank-up puts back the rank, the cap and the items it gave, and presents nothing.
TEST_F(CardTreeJourneyTest, ARefusedRankUpLeavesTheCardAsItWasAndShowsNoPresentation) {
  OpenTree(kTreeCard);
  Release(2);
  WaitForDialogs();
  const auto card = [] { return CardDataManager::GetCharaCardByCardID(kTreeCard)->row(); };
  const int rank = card().rank;
  const int cap = card().max_level;
  const int stars = ItemDataManager::TotalCountByItemId(601);
  server.Fail("card/openNode", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Release(4);
  WaitForNetwork();
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the release to end");
  TakeErrors();
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Frames(30);
  EXPECT_FALSE(GameObject::Find("RankUpModal")) << "no presentation of a refused rank-up";
  EXPECT_EQ(card().rank, rank);
  EXPECT_EQ(card().max_level, cap);
  EXPECT_EQ(ItemDataManager::TotalCountByItemId(601), stars);
  EXPECT_EQ(Node(1017004)->unlock_status, ToInt(NodeStatus::releaseable));
  EXPECT_TRUE(driver.IsTappable("NodeInfoModal/Release")) << "the dialog can be used again";
}

struct RefusedReward {
  int node;
  /// Released first, when the node needs it; 0 for none.
  int first;
  /// What the granted reward marks.
  bool (*granted)();
  bool raisesChatNotice;
};

class CardTreeRefusedRewardTest : public CardTreeJourneyTest,
                                  public testing::WithParamInterface<RefusedReward> {
 protected:
  /// Chat notices raised, held for the notification area or passed to the server.
  int ChatNotices() {
    using TAVRO::NoticeWidManager;
    const auto& pending = NoticeWidManager::Pending();
    return static_cast<int>(std::ranges::count_if(pending,
                                                  [](const auto& notice) {
                                                    return notice.toastType ==
                                                           TAVRO::Network::ToastType::Chat;
                                                  })) +
           server.Count("info/setToast");
  }
};

// A refused reward rings no call, raises no chat notice and presents nothing; granted on the
// next try, it does.
TEST_P(CardTreeRefusedRewardTest, ARefusedRewardRingsNoCallAndRaisesNoNotice) {
  const RefusedReward& reward = GetParam();
  OpenTree(kTreeCard);
  if (reward.first) {
    Release(reward.first);
    WaitForDialogs();
  }
  TAVRO::NoticeWidManager::Pending().clear();
  server.ForgetReceived();
  server.Fail("card/openNode", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Release(reward.node);
  WaitForNetwork();
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the release to end");
  TakeErrors();
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Seconds(1);
  EXPECT_FALSE(GameObject::Find("PresentModal"));
  EXPECT_FALSE(driver.IsVisible(ByText("Incoming call")));
  EXPECT_FALSE(reward.granted());
  EXPECT_EQ(ChatNotices(), 0);

  driver.Tap("NodeInfoModal/Release");
  OpenAndClosePresent();
  driver.WaitUntil(reward.granted, "the reward");
  EXPECT_EQ(ChatNotices() > 0, reward.raisesChatNotice);
  if (!reward.raisesChatNotice) {
    driver.WaitFor(ByText("Incoming call"));
    driver.Tap("Handset/Buttons/Answer");
    EndCall();
  }
}

INSTANTIATE_TEST_SUITE_P(
    ChatAndCall, CardTreeRefusedRewardTest,
    testing::Values(RefusedReward{5, 3, &TAVRO::Data::ChatDataManager::IsOpenCardNode, true},
                    RefusedReward{11, 0, &TAVRO::Data::PhoneDataManager::IsOpenCardNode, false}));

// A memory card's rank-up has its own star clip; a rank past the rarity puts the star first.
TEST_F(CardTreeJourneyTest, AMemoryCardRanksUpWithItsOwnStarClip) {
  constexpr int kMemoryTreeCard = 2001;
  OpenTree(kMemoryTreeCard);
  EXPECT_FALSE(Tree()->isChara());
  Release(2);
  WaitForDialogs();
  Release(3);
  driver.WaitFor("RankUpModal/Ok");
  const auto star = GameObject::Find("NewStar");
  EXPECT_TRUE(star->GetComponent<engine::Animation>()->IsPlaying("RankUp_Star2"));
  EXPECT_EQ(star->transform()->parent()->gameObject()->name, "Place1");
  driver.Seconds(1);
  driver.Tap("RankUpModal/Ok");
  WaitForDialogs();
  EXPECT_EQ(CardDataManager::GetMemoryCardByCardID(kMemoryTreeCard)->row().rank, 2);
}

struct RewardTab {
  int node;
  const char* shown;
  const char* hidden;
};

class CardTreeRewardTabTest : public CardTreeJourneyTest,
                              public testing::WithParamInterface<RewardTab> {};

// A released icon or frame reward opens the settings on the tab of its kind.
TEST_P(CardTreeRewardTabTest, AReleasedIconOrFrameOpensTheSettingsOnItsTab) {
  OpenTree(kCappedCard);
  Release(GetParam().node);
  OpenAndClosePresent();
  WaitForDialogs();
  const std::string node = Format("Node{0}/Tap", GetParam().node);
  Reach(node);
  driver.Tap(node);
  driver.WaitFor(GetParam().shown);
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(GetParam().hidden));
  Shot(Format("cards_tree_reward_node{0}", GetParam().node));
  LeaveApps({"SceneOption"});
}

INSTANTIATE_TEST_SUITE_P(IconAndFrame, CardTreeRewardTabTest,
                         testing::Values(RewardTab{3, "Icons/Scroll", "Frames/Scroll"},
                                         RewardTab{4, "Frames/Scroll", "Icons/Scroll"}));

// The rank-up that reaches the card's rarity lights the top star in the first place.
TEST_F(CardTreeJourneyTest, ARankUpToTheTopRankLightsTheTopStar) {
  const int top = CardDataManager::GetCharaCardByCardID(kTreeCard)->master().rarity;
  OnServer(
      [&](devserver::Call& call) { call.Get<devserver::Cards>().Find(kTreeCard)->rank = top - 1; });
  OpenTree(kTreeCard);
  Release(2);
  WaitForDialogs();
  Release(4);
  driver.WaitFor("RankUpModal/Ok");
  driver.Seconds(1);
  const auto star = GameObject::Find("NewStar");
  EXPECT_EQ(star->GetComponent<Image>()->sprite->name, "Rank_On_Max");
  EXPECT_EQ(star->transform()->parent()->gameObject()->name, "Place1");
  driver.Tap("RankUpModal/Ok");
  WaitForDialogs();
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kTreeCard)->row().rank, top);
}

// Closing the app while a release is under way, or while its presentation shows, holds nothing.
TEST_F(CardTreeJourneyTest, LeavingDuringAReleaseOrItsPresentationHoldsNothing) {
  OpenTree(kTreeCard);
  server.Fail("card/openNode", Fault::Stall());
  Release(2);
  driver.Frames(3);
  LeaveAndExpectNothingHeld();

  OpenTree(kTreeCard);
  Release(4);
  driver.WaitFor("RankUpModal/Ok");
  LeaveAndExpectNothingHeld();
}

}  // namespace
