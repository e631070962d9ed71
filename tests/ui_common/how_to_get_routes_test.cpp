// The rows of the fragment dialog: where each kind of route leads, what it hands the app it opens,
// and what a closed route says or where its event runs again.
#include <gmock/gmock.h>

#include "core/app/app_scene_base.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "missions/entry.h"
#include "net/api/event.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "tests/home/home_test.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Modal::ModalManager;
using TAVRO::Network::TaAccessType;
using TAVRO::SceneContacts::ConfirmationAccessUI;
using TAVRO::SceneContacts::ConfirmationFragmentModal;
using TAVRO::SceneWanderling::SceneWanderling;
using TAVRO::SceneWeekQuest::SceneWeekQuest;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

constexpr int kCard = 1020;  // Made of 50 "Not for Sale" fragments.
constexpr int kFragment = 11020;
constexpr int kFirstRehearsal = 1104;    // Chapter 1 of the main story, front side.
constexpr int kAfterHours = 1151;        // Its reverse side.
constexpr int kMoonflowerPart = 111101;  // A part of event 111's own quest.
constexpr int kMoonflower = 111;
// An event the re-run list does not hold, unlike kMasquerade.
constexpr int kStarlit = 101;
constexpr int kMasquerade = 201;  // A past event the re-run app offers.
constexpr int kDropByTheTheatre = 100101;
constexpr int kWeekQuest = 9301;
// The same number as kStarlit, but a gacha's id and not an event's: the access type decides what
// an id refers to.
constexpr int kFirstNightSummons = 101;
constexpr int kDebutBundle = 4101;

/// An app that only shows that it was opened; the back key closes it.
class RouteTargetApp : public TAVRO::SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_WEEKQUEST"; }
  // The id is a field of the object, so one class can serve all seven scenes that SetUp writes.
  SceneId SceneID() const override { return scene; }
  // Nothing to load, so the opening ends without waiting for anything of the app's own.
  Step Prepare() override { co_return; }

 private:
  SceneId scene = SceneId::Invalid;
  FIELDS(RouteTargetApp, scene)
};
COMPONENT(RouteTargetApp)

/// One row's settings: the route, and what the dialog's row is given.
struct Route {
  TaAccessType type;
  int id;
  // As the server sends it: 1 for an open route, 0 for a closed one.
  int isAble = 1;
  // -1 means the row is not about an item.
  int itemId = -1;
  // How many are still missing. 0 means the player has enough, while -1 means no count was given;
  // the routes treat the two differently from a real count.
  int needNum = -1;
  // True as in the fragment dialog. For a part route without an item this alone decides whether
  // the battle preparation opens.
  bool isCardFragment = true;
};

// Starts from the home screen, with the seven apps the routes lead to written as RouteTargetApp
// scenes. A test fills a row with OpenWith, taps its button, and then checks what the route left
// in the target app's static options, or that nothing moved. Records got from the server are
// shared with the response cache, so a test can edit them in place to change what the dialog sees.
class HowToGetRoutesTest : public HomeTest {
 protected:
  void SetUp() override {
    for (const char* scene : {"SceneQuest", "SceneMission", "SceneDailyQuest", "SceneWanderling",
                              "ScenePost", "SceneGacha", "SceneShop"})
      WriteAppScene(scene, scene, scene, "@mist", "RouteTargetApp");
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    // These options are static and outlive a test. Cleared here, a value found after the tap was
    // put there by the route under test. The quest app's options are not among them; OpenRouteTest
    // resets those itself.
    SceneWanderling::option() = {};
    SceneWeekQuest::NeedItemId() = SceneWeekQuest::NeedItemNum() = 0;
    SceneWeekQuest::InitialWeekQuestId() = 0;
    TAVRO::SceneMission::SceneMission::option().mission_id = 0;
  }
  void TearDown() override {
    // The apps are left first, while the home they were opened from still stands.
    LeaveApps({"SceneQuest", "SceneMission", "SceneDailyQuest", "SceneWanderling", "ScenePost",
               "SceneGacha", "SceneShop"});
    HomeTest::TearDown();
  }

  static Shared<Response::AccessRow> Access(TaAccessType type, int id, int isAble) {
    auto access = MakeShared<Response::AccessRow>();
    access->access_type = ToInt(type);
    access->id = id;
    access->is_able = isAble;
    return access;
  }
  /// The fragment dialog with `routes`; its first row then filled as `route` says.
  Ref<ConfirmationAccessUI> OpenWith(const Route& route) {
    // The dialog opens with one Present route, which is sure to give it a row, and Init then fills
    // that row anew. This way a test can try settings the dialog would not produce itself, such as
    // a login bonus, a closed route or another item's count.
    dialog =
        ModalManager::OpenHowToGetCardFragment(kCard, {Access(TaAccessType::Present, 0, 1)},
                                               nullptr, 0, true, {kNoOwner, [this] { ++moves; }});
    EXPECT_TRUE(dialog);
    driver.Frames(30);
    const auto row = dialog->Rows().at(0);
    row->Init(Access(route.type, route.id, route.isAble), {kNoOwner, [this] { ++moves; }},
              route.itemId, route.needNum, route.isCardFragment);
    return row;
  }
  static bool IsGreyed(const Ref<ConfirmationAccessUI>& row) {
    // Reads the mark's own switch and not whether it can be seen, so the answer holds even while
    // the dialog is hidden.
    return row->transform()->Find("Closed")->gameObject()->activeSelf();
  }
  static std::string Name(const Ref<ConfirmationAccessUI>& row) {
    return row->transform()->Find("Name")->GetComponent<Text>()->text;
  }
  void WaitForApp(SceneId scene) {
    driver.WaitUntil(
        [scene] {
          // A loaded scene is not enough: the app's opening must have ended too, or the next step
          // would fall in the middle of it.
          return OrbisUtil::Scene::SceneManager::IsLoaded(scene) &&
                 !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
        },
        EnumName(scene));
  }
  /// The re-run list the server sends, as the re-run app would have received it.
  Shared<Response::RevivalEvent> ReceiveRevivals() {
    // The list returned is the one the response cache holds, so rows added to it or dates changed
    // in it are what the dialog reads next.
    return Send(New<Api::EventGetRevivalList>())->response_data->revival_event;
  }
  /// The player back in the quest map's lessons, on this device only.
  static void ReturnToTheQuestLessons() {
    TAVRO::Tutorial::TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Quest,
                                                      TAVRO::Tutorial::TutorialStep::Start, false);
  }

  // Turns empty once the dialog is destroyed, which is how a test sees that it has gone. Each
  // OpenWith points it at the new dialog.
  Ref<ConfirmationFragmentModal> dialog;
  // Runs of the action handed to the dialog and its row, which report a move to another app.
  int moves = 0;
};

// Each open route opens its app with what that app needs to know, and closes the dialogs.
struct OpenCase {
  // Also the name of the generated test, so it may hold letters, digits and underscores only.
  const char* name;
  Route route;
  SceneId scene;
  // Run after the app has opened; it checks the static options the route filled in.
  std::function<void()> expect;
};

class OpenRouteTest : public HowToGetRoutesTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenRouteTest, OpensItsAppWithWhatItNeeds) {
  // SetUp does not reset the quest options. A wish left by an earlier case would otherwise make
  // isItemWish true in a case that expects none.
  auto& quest = TAVRO::SceneQuest::Option();
  quest.InitWishItemInfo();
  quest.isOpenBattlePrepareModal = false;
  OpenWith(GetParam().route);
  driver.Tap("Row1/Go");
  WaitForApp(GetParam().scene);
  // A Present route opens its app without running the action; the other kinds here run it exactly
  // once.
  EXPECT_EQ(moves, GetParam().route.type == TaAccessType::Present ? 0 : 1);
  GetParam().expect();
}

const OpenCase kOpenCases[] = {
    {"PartForAWantedItem",
     {TaAccessType::Part, kFirstRehearsal, 1, kFragment, 3, false},
     SceneId::SceneQuest,
     [] {
       // An item with a count above zero becomes a wish: three of item 11020 are handed to the
       // map, which is also told to open the battle preparation.
       const auto& quest = TAVRO::SceneQuest::Option();
       EXPECT_TRUE(quest.isItemWish);
       EXPECT_EQ(quest.wishItemID, kFragment);
       EXPECT_EQ(quest.requireWishItemNum, 3);
       EXPECT_TRUE(quest.isOpenBattlePrepareModal);
       EXPECT_TRUE(quest.questBootInfo.isInitialize) << "kept for the map's own reset";
     }},
    {"PartForAnItemAlreadyHeld",
     {TaAccessType::Part, kFirstRehearsal, 1, kFragment, 0, false},
     SceneId::SceneQuest,
     [] {
       // A count of 0 means nothing is missing, so no wish is passed on, but the battle
       // preparation still opens.
       const auto& quest = TAVRO::SceneQuest::Option();
       EXPECT_FALSE(quest.isItemWish);
       EXPECT_TRUE(quest.isOpenBattlePrepareModal);
     }},
    {"PartOfTheFragmentDialog",
     {TaAccessType::Part, kFirstRehearsal},
     SceneId::SceneQuest,
     [] {
       // No item, so no wish. The next case differs from this one in isCardFragment alone, and
       // there the preparation stays shut.
       EXPECT_FALSE(TAVRO::SceneQuest::Option().isItemWish);
       EXPECT_TRUE(TAVRO::SceneQuest::Option().isOpenBattlePrepareModal);
     }},
    {"PartOfAnyOtherDialog",
     {TaAccessType::Part, kFirstRehearsal, 1, -1, -1, false},
     SceneId::SceneQuest,
     [] { EXPECT_FALSE(TAVRO::SceneQuest::Option().isOpenBattlePrepareModal); }},
    {"PartClear",
     {TaAccessType::PartClear, kFirstRehearsal, 1, kFragment, 3, false},
     SceneId::SceneQuest,
     [] {
       // The same item and count as in PartForAWantedItem, yet PartClear passes on neither a wish
       // nor the request for the battle preparation.
       EXPECT_FALSE(TAVRO::SceneQuest::Option().isItemWish);
       EXPECT_FALSE(TAVRO::SceneQuest::Option().isOpenBattlePrepareModal);
     }},
    {"Hunt",
     {TaAccessType::Hunt, kMoonflower},
     SceneId::SceneQuest,
     [] {
       // The hunt opens the quest app too, but by way of its event's top dialog: the event id goes
       // along with a mark of where the player came from.
       const auto& boot = TAVRO::SceneQuest::Option().eventTopModalBootInfo;
       EXPECT_EQ(boot.eventID, kMoonflower);
       EXPECT_TRUE(boot.isFromHowToGetCard);
     }},
    {"Mission",
     {TaAccessType::Mission, kDropByTheTheatre},
     SceneId::SceneMission,
     [] { EXPECT_EQ(TAVRO::SceneMission::SceneMission::option().mission_id, kDropByTheTheatre); }},
    {"WeekQuestForAnItem",
     {TaAccessType::WeekQuest, kWeekQuest, 1, kFragment, 4},
     SceneId::SceneDailyQuest,
     [] {
       EXPECT_EQ(SceneWeekQuest::NeedItemId(), kFragment);
       EXPECT_EQ(SceneWeekQuest::NeedItemNum(), 4);
       EXPECT_EQ(SceneWeekQuest::InitialWeekQuestId(), kWeekQuest);
     }},
    {"WeekQuestForAnItemWithoutACount",
     {TaAccessType::WeekQuest, kWeekQuest, 1, kFragment, -1},
     SceneId::SceneDailyQuest,
     [] {
       // The missing count is written as 0; the -1 of the route must not reach the app, where it
       // would read as an amount.
       EXPECT_EQ(SceneWeekQuest::NeedItemId(), kFragment);
       EXPECT_EQ(SceneWeekQuest::NeedItemNum(), 0);
     }},
    {"WeekQuestWithoutAnItem",
     {TaAccessType::WeekQuest, kWeekQuest},
     SceneId::SceneDailyQuest,
     [] {
       // Likewise for the item: -1 arrives as 0, while the quest to show first is still set.
       EXPECT_EQ(SceneWeekQuest::NeedItemId(), 0);
       EXPECT_EQ(SceneWeekQuest::InitialWeekQuestId(), kWeekQuest);
     }},
    {"Present", {TaAccessType::Present, 0}, SceneId::ScenePost, [] {}},
    {"Gacha",
     {TaAccessType::Gacha, kFirstNightSummons},
     SceneId::SceneGacha,
     [] { EXPECT_EQ(TAVRO::SceneGacha::SceneGacha::option().InitGachaId(), kFirstNightSummons); }},
    {"ShopLineup",
     {TaAccessType::ShopLineup, kDebutBundle},
     SceneId::SceneShop,
     [] { EXPECT_EQ(TAVRO::SceneShop::SceneShop::option.LineupId, kDebutBundle); }},
};
INSTANTIATE_TEST_SUITE_P(Kinds, OpenRouteTest, testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A closed route tells why, or leads to its event's re-run; the quest lessons gate both.
struct ClosedCase {
  const char* name;
  Route route;
  /// How the re-run list stands: none received, the server's, or its event not begun.
  enum class Revivals { None, Received, NotYet } revivals;
  // When false, the lessons are put back to their start before the row is opened, and they hold a
  // route back even if its event runs again.
  bool questLessonsDone;
  // Independent of what the tap does: a part whose event runs again is greyed and still opens the
  // re-run app, while a hunt before the quest lessons is not greyed and answers with a toast.
  bool greyed;
  const char* toast;  ///< Null where the re-run app opens.
  // The event the re-run app must have selected; compared only where `toast` is null.
  int revivalEvent = 0;
};

class ClosedRouteTest : public HowToGetRoutesTest,
                        public testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedRouteTest, TellsWhyOrOpensTheReRun) {
  const ClosedCase& param = GetParam();
  // Makes None mean what it says, whatever list was received on the way to the home screen.
  TAVRO::Network::ResponseCache::Clear<Api::EventGetRevivalList>();
  if (param.revivals != ClosedCase::Revivals::None) {
    const auto revivals = ReceiveRevivals();
    // The event quest's own event, as a re-run list may hold it.
    auto moonflower = MakeShared<Response::RevivalEvent::List>(*revivals->list[0]);
    // The copy keeps the dates of the server's first row and changes the event alone, so event 111
    // runs again just as that one does. Adding it to the shared list puts it where the row will
    // look.
    moonflower->event_id = kMoonflower;
    revivals->list.Add(moonflower);
    // The list is there but nothing in it has begun: every row, the added one included, starts
    // tomorrow.
    if (param.revivals == ClosedCase::Revivals::NotYet) {
      for (const auto& row : revivals->list)
        row->SetRevivalDatetime(TAVRO::App::GameTimer::Now().AddDays(1));
    }
  }
  if (!param.questLessonsDone) ReturnToTheQuestLessons();
  const auto row = OpenWith(param.route);
  EXPECT_EQ(IsGreyed(row), param.greyed);
  driver.Tap("Row1/Go");
  if (param.toast) {
    driver.WaitFor(ByText(param.toast));
    // Gives a wrongly started move the time to show before the two checks that nothing opened.
    driver.Seconds(0.5f);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneWanderling));
  } else {
    WaitForApp(SceneId::SceneWanderling);
    // The event comes from the route: a hunt names it directly, while for a part it is the event
    // the part belongs to, 111 for part 111101.
    EXPECT_EQ(SceneWanderling::option().selectEventId, param.revivalEvent);
    EXPECT_EQ(moves, 1);
  }
}

// The answer of a closed route that has no re-run to lead to; the text below it belongs to routes
// held back by the quest lessons.
constexpr const char* kNotOpen = "This is not open yet.";
constexpr const char* kNotAvailable = "This opens once you have finished the quest lessons.";
using Revivals = ClosedCase::Revivals;
// Pairs of cases that differ in one thing show which condition decides. The three hunts of event
// 201 vary the re-run list: missing, running, beginning tomorrow. Event 101 is absent from a list
// that was received. The ranking names event 201, which does run again, and still says it is not
// open, so of the kinds tried here only hunts and parts lead to a re-run.
const ClosedCase kClosedCases[] = {
    {"HuntWithoutReRuns",
     {TaAccessType::Hunt, kMasquerade, 0},
     Revivals::None,
     true,
     true,
     kNotOpen},
    {"HuntRunningAgain",
     {TaAccessType::Hunt, kMasquerade, 0},
     Revivals::Received,
     true,
     false,
     nullptr,
     kMasquerade},
    {"HuntRunningAgainTomorrow",
     {TaAccessType::Hunt, kMasquerade, 0},
     Revivals::NotYet,
     true,
     true,
     kNotOpen},
    {"HuntNotReRun", {TaAccessType::Hunt, kStarlit, 0}, Revivals::Received, true, true, kNotOpen},
    {"HuntBeforeTheQuestLessons",
     {TaAccessType::Hunt, kMasquerade, 0},
     Revivals::Received,
     false,
     false,
     kNotAvailable},
    {"PartOfAnEventRunningAgain",
     {TaAccessType::Part, kMoonflowerPart, 0},
     Revivals::Received,
     true,
     true,
     nullptr,
     kMoonflower},
    {"PartOfTheMainStory",
     {TaAccessType::Part, kFirstRehearsal, 0},
     Revivals::Received,
     true,
     true,
     kNotOpen},
    {"PartWithoutReRuns",
     {TaAccessType::Part, kMoonflowerPart, 0},
     Revivals::None,
     true,
     true,
     kNotOpen},
    {"Ranking", {TaAccessType::Ranking, kMasquerade, 0}, Revivals::Received, true, true, kNotOpen},
};
INSTANTIATE_TEST_SUITE_P(Kinds, ClosedRouteTest, testing::ValuesIn(kClosedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Open routes come first, each side in the server's order; a ranking gives way to the hunt of its
// event, and the weekly quest waits for its release.
TEST_F(HowToGetRoutesTest, TheDialogListsOpenRoutesFirstAndOnlyWhatLeadsSomewhere) {
  using TAVRO::App::GameTimer;
  // Sets the release date of the weekly quests. Given nothing, the setting is there without a
  // date, which counts as not released.
  const auto release = [](std::optional<DateTime> at) {
    auto row = MakeShared<Response::ServerSetting::List>();
    row->id = ToInt(TAVRO::Network::ServerSettingType::WeekQuestRelease);
    if (at) row->SetDatetimeValue(*at);
    Response::ServerSetting settings;
    settings.list.Add(row);
    TAVRO::Data::ServerSettingManager::Set(settings);
  };
  // Worked through: of the open routes, the ranking of event 201 drops out because that event's
  // hunt is listed too, which leaves Hunt, WeekQuest and Present in this order. The closed ones
  // follow, Gacha and then the ranking of event 101, which stays since no hunt of 101 is there.
  // Before the release the weekly quest is missing as well.
  const Array<Shared<Response::AccessRow>> routes = {
      Access(TaAccessType::Ranking, kMasquerade, 1),
      Access(TaAccessType::Gacha, kFirstNightSummons, 0),
      Access(TaAccessType::Hunt, kMasquerade, 1),
      Access(TaAccessType::WeekQuest, kWeekQuest, 1),
      Access(TaAccessType::Ranking, kStarlit, 0),
      Access(TaAccessType::Present, 0, 1)};
  const struct {
    const char* name;
    std::optional<DateTime> releasedAt;
    std::vector<TaAccessType> kinds;
  } cases[] = {
      {"never released",
       std::nullopt,
       {TaAccessType::Hunt, TaAccessType::Present, TaAccessType::Gacha, TaAccessType::Ranking}},
      {"released tomorrow",
       GameTimer::Now().AddDays(1),
       {TaAccessType::Hunt, TaAccessType::Present, TaAccessType::Gacha, TaAccessType::Ranking}},
      {"released yesterday",
       GameTimer::Now().AddDays(-1),
       {TaAccessType::Hunt, TaAccessType::WeekQuest, TaAccessType::Present, TaAccessType::Gacha,
        TaAccessType::Ranking}},
  };
  for (const auto& [name, releasedAt, kinds] : cases) {
    SCOPED_TRACE(name);
    // Comes before the dialog opens, as the release date decides which rows it builds.
    release(releasedAt);
    dialog = ModalManager::OpenHowToGetCardFragment(kCard, routes, nullptr, 0, true, nullptr);
    driver.Frames(30);
    std::vector<TaAccessType> shown;
    for (const auto& row : dialog->Rows())
      shown.push_back(static_cast<TaAccessType>(row->Source()->access_type));
    EXPECT_EQ(shown, kinds);
    // The last row is the ranking of event 101, which was sent as closed.
    EXPECT_TRUE(IsGreyed(dialog->Rows().back()));
    EXPECT_FALSE(driver.IsVisible(ByText("There is no way to get this right now.")));
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
  // Takes the release date of the last case back, so it does not carry over to what runs next.
  release(std::nullopt);
}

// "None" answers a list that is empty, not one whose routes all wait: a weekly quest before its
// release leaves the list bare without saying there is no way.
TEST_F(HowToGetRoutesTest, TheDialogSaysThereIsNoWayOnlyForAnEmptyList) {
  auto unreleased = MakeShared<Response::ServerSetting::List>();
  unreleased->id = ToInt(TAVRO::Network::ServerSettingType::WeekQuestRelease);
  // A setting without a date, so the weekly quest of the second case counts as not released.
  Response::ServerSetting settings;
  settings.list.Add(unreleased);
  TAVRO::Data::ServerSettingManager::Set(settings);
  const struct {
    const char* name;
    Array<Shared<Response::AccessRow>> routes;
    bool none;
  } cases[] = {
      {"empty", {}, true},
      {"an unreleased weekly quest", {Access(TaAccessType::WeekQuest, kWeekQuest, 1)}, false}};
  for (const auto& [name, routes, none] : cases) {
    SCOPED_TRACE(name);
    dialog = ModalManager::OpenHowToGetCardFragment(kCard, routes, nullptr, 0, true, nullptr);
    driver.Frames(30);
    // Both cases end without rows; the sentence alone tells an empty list from one whose routes
    // were left out.
    EXPECT_TRUE(dialog->Rows().empty());
    EXPECT_EQ(driver.IsVisible(ByText("There is no way to get this right now.")), none);
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
}

// A route of a kind without an app leaves the row's icon as it was and names nothing.
TEST_F(HowToGetRoutesTest, ARouteOfAnotherKindKeepsTheIconItHad) {
  // Opened as a gacha first, so the row has an icon that the second Init could wrongly replace or
  // hide.
  const auto row = OpenWith({TaAccessType::Gacha, kFirstNightSummons});
  // Fills the same row again with a kind that has no app: the gacha's icon must stay as it was,
  // while the name is emptied and does not keep the gacha's.
  row->Init(Access(TaAccessType::LoginBonus, 1, 1), nullptr);
  const auto image = row->transform()->Find("AppIcon")->GetComponent<Image>();
  EXPECT_EQ(image->sprite, Resources::Load<Sprite>("home/icon/icon_app_Gacha"));
  EXPECT_TRUE(image->gameObject()->activeSelf());
  EXPECT_EQ(Name(row), "");
}

// A newer record of the routes lists the fragment's own ones; with none left the dialog says so.
TEST_F(HowToGetRoutesTest, ANewerRecordOfTheRoutesRebuildsTheRows) {
  OpenWith({TaAccessType::Present, 0});
  ASSERT_EQ(dialog->Rows().size(), 1u);
  const auto record = MakeShared<Response::TargetAccess>();
  const auto target = MakeShared<Response::TargetAccess::Target>();
  target->target_type = ToInt(TAVRO::Network::TaTargetType::Item);
  // The dialog was opened for card 1020, but its routes are found under the item that the card is
  // made of, so the target carries the fragment's id.
  target->id = kFragment;
  target->access = {Access(TaAccessType::Gacha, kFirstNightSummons, 1),
                    Access(TaAccessType::ShopLineup, kDebutBundle, 1)};
  record->target.Add(target);
  dialog->UpdateView(record);
  // Rows are counted after two frames, which gives the old ones time to go and the new ones to be
  // laid out.
  driver.Frames(2);
  EXPECT_EQ(dialog->Rows().size(), 2u);
  EXPECT_EQ(Name(dialog->Rows()[0]), "First Night Summons");
  EXPECT_EQ(Name(dialog->Rows()[1]), "Specials");

  // The same record, changed in place: its two routes now belong to item 11021, so none is left
  // for this dialog.
  target->id = kFragment + 1;  // Another item's routes only.
  dialog->UpdateView(record);
  driver.Frames(2);
  EXPECT_TRUE(dialog->Rows().empty());
  EXPECT_TRUE(driver.IsVisible(ByText("There is no way to get this right now.")));
  Shot("how_to_get_fragments_none");
}

// Closing holds taps off until the dialog has gone, and lets them go even when every dialog is
// thrown away before its closing has ended.
TEST_F(HowToGetRoutesTest, ClosingHoldsTapsOffUntilTheDialogHasGoneEvenWhenItGoesFirst) {
  // The first round lets the closing run to its end; the second destroys the dialog one frame into
  // it, so the hold on taps has to be released some other way than by the closing's end.
  for (const bool thrownAway : {false, true}) {
    SCOPED_TRACE(thrownAway);
    OpenWith({TaAccessType::Present, 0});
    // Makes sure the button could be tapped before, so that the false below comes from the
    // closing.
    ASSERT_TRUE(driver.IsTappable("Row1/Go"));
    driver.Back();
    driver.Frames(1);
    EXPECT_FALSE(driver.IsTappable("Row1/Go")) << "taps are held off while it closes";
    if (thrownAway) ModalManager::RemoveAllModalObjects();
    driver.WaitUntil([this] { return !dialog; }, "the dialog to go");
    driver.Seconds(0.5f);
    OpenWith({TaAccessType::Present, 0});
    EXPECT_TRUE(driver.IsTappable("Row1/Go")) << "taps work again";
    // Clears the second dialog away, so that Row1/Go in the next round means that round's own row.
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
  // The back key closes the dialog without counting as a move.
  EXPECT_EQ(moves, 0);
}

TEST_F(HowToGetRoutesTest, AnOpenQuestRouteWaitsForTheQuestLessonsAndALoginBonusGoesNowhere) {
  ReturnToTheQuestLessons();
  // The route itself is open, with isAble at 1; it is the lessons, put back to their start, that
  // hold it.
  OpenWith({TaAccessType::Part, kFirstRehearsal});
  driver.Tap("Row1/Go");
  driver.WaitFor(ByText(kNotAvailable));
  EXPECT_EQ(moves, 0);

  OpenWith({TaAccessType::LoginBonus, 1});
  driver.Tap("Row1/Go");
  // There is no event to wait for when nothing is to happen, so the test lets a second pass before
  // checking that nothing did.
  driver.Seconds(1);
  EXPECT_EQ(moves, 0);
  EXPECT_FALSE(TAVRO::SceneHome::App::AppSceneManager::IsLoading());
  EXPECT_TRUE(dialog) << "the dialog stays";
}

// A mission whose rewards have closed greys its row when the row shows again, and it stays so.
TEST_F(HowToGetRoutesTest, AMissionThatClosedWhileHiddenIsGreyedWhenShownAgain) {
  const auto missions = Send(New<Api::InfoGetMissionList>())->response_data->mission;
  ASSERT_TRUE(missions && !missions->list.empty());
  // The record in the cached mission list and not a copy, so the change of date below is what the
  // row finds when it looks again.
  const auto mission = missions->list[0];
  const auto row = OpenWith({TaAccessType::Mission, mission->mission_id});
  EXPECT_FALSE(IsGreyed(row));
  const std::string kept = mission->reward_close;
  mission->SetRewardClose(TAVRO::App::GameTimer::Now().AddDays(-1));
  // Hiding and showing the dialog makes the row check its mission again, now with a closing date
  // that lies a day back.
  dialog->gameObject()->SetActive(false);
  dialog->gameObject()->SetActive(true);
  EXPECT_TRUE(IsGreyed(row));
  // The mission is open again from here on, so the grey that remains is the row's own memory. It
  // also leaves the shared record as it was.
  mission->reward_close = kept;
  dialog->gameObject()->SetActive(false);
  dialog->gameObject()->SetActive(true);
  EXPECT_TRUE(IsGreyed(row)) << "an ended route does not come back";
  driver.Tap("Row1/Go");
  driver.WaitFor(ByText(kNotOpen));
  EXPECT_EQ(moves, 0);
}

// Among an item's routes a panel mission shows while one of its tasks is still to be received,
// as the last mission list tells; other missions show while the master data know them.
TEST_F(HowToGetRoutesTest, AnItemListsAPanelMissionOnlyWhileATaskIsLeftToReceive) {
  constexpr int kPanelMission = 2001, kDailyMission = 1001, kUnknownMission = 99999;
  constexpr int kReceived = 2;
  // Asks about a list that holds this one route. IsListed takes the whole list besides the row,
  // because whether a row shows can depend on the others, as with a ranking and its event's hunt.
  const auto listed = [](int missionId) {
    const Array<Shared<Response::AccessRow>> all = {Access(TaAccessType::Mission, missionId, 1)};
    return ConfirmationAccessUI::IsListed(all, *all[0]);
  };
  // Without a list the panel mission cannot show a task left to receive, so it is not listed; the
  // daily mission goes by the master data and is.
  TAVRO::Network::ResponseCache::Clear<Api::InfoGetMissionList>();
  EXPECT_FALSE(listed(kPanelMission)) << "no mission list received";
  EXPECT_TRUE(listed(kDailyMission));
  EXPECT_FALSE(listed(kUnknownMission));

  const auto missions = Send(New<Api::InfoGetMissionList>())->response_data->mission;
  const auto panel =
      missions->list.Find([](const auto& row) { return row->mission_id == kPanelMission; });
  ASSERT_TRUE(panel && !panel->order.empty());
  // Written into the cached record, so the next question sees a panel with nothing left to
  // receive.
  for (const auto& order : panel->order) order->mission_status = kReceived;
  EXPECT_FALSE(listed(kPanelMission)) << "every task received";
  // A single task that is not received yet is enough to list the mission again.
  panel->order[0]->mission_status = 0;
  EXPECT_TRUE(listed(kPanelMission));
}

TEST_F(HowToGetRoutesTest, RowsNameTheChapterTheSideAndTheWeeklyQuestsPlace) {
  auto& master = *TAVRO::Network::ResponseCache::MetaGetData();
  // The weekly quest's name is put together from these two rows: quest 9301 leads to location 93,
  // titled Old Pier, and its difficulty type 3 is shown as Hard. Quest 9302 has no row, so its
  // name falls back to the plain Weekly Quest.
  master.master_location.list.Add(MakeShared<Response::MasterLocation::List>(
      {.location_id = 93, .location_code = "lc93", .title = "Old Pier"}));
  master.master_week_quest.list.Add(MakeShared<Response::MasterWeekQuest::List>(
      {.week_quest_id = kWeekQuest, .location_id = 93, .difficulty_type = 3}));
  using testing::AllOf;
  using testing::EndsWith;
  using testing::StartsWith;
  // Front and reverse side differ in number and icon: 1-4 with the quest icon, S1-1 with the
  // reverse one. The weekly name is expected with no-break spaces, which keep it from being broken
  // between its words. For the mission and the present any name will do, and the icon alone is
  // checked.
  const struct {
    Route route;
    testing::Matcher<std::string> name;
    std::string icon;
  } cases[] = {
      // The chapter does not fit on the line, so it is cut short.
      {{TaAccessType::Part, kFirstRehearsal},
       AllOf(StartsWith("1-4 First Rehearsal (The"), EndsWith("...")),
       "home/icon/icon_app_Quest"},
      {{TaAccessType::Part, kAfterHours},
       AllOf(StartsWith("S1-1 After Hours (Re"), EndsWith("...")),
       "home/icon/icon_app_Quest_reverse"},
      {{TaAccessType::WeekQuest, kWeekQuest},
       testing::Eq("Weekly:\u00A0Old\u00A0Pier\u00A0(Hard)"),
       "home/icon/icon_app_Trundly"},
      {{TaAccessType::WeekQuest, kWeekQuest + 1},
       testing::Eq("Weekly Quest"),
       "home/icon/icon_app_Trundly"},
      {{TaAccessType::Gacha, kFirstNightSummons},
       testing::Eq("First Night Summons"),
       "home/icon/icon_app_Gacha"},
      {{TaAccessType::ShopLineup, kDebutBundle},
       testing::Eq("Specials"),
       "home/icon/icon_app_Brimmart"},
      {{TaAccessType::Mission, kDropByTheTheatre}, testing::_, "home/icon/icon_app_Todo"},
      {{TaAccessType::Present, 0}, testing::_, "home/icon/icon_app_Mail"},
  };
  for (const auto& [route, name, icon] : cases) {
    SCOPED_TRACE(icon);
    const auto row = OpenWith(route);
    EXPECT_THAT(Name(row), name);
    const auto image = row->transform()->Find("AppIcon")->GetComponent<Image>();
    // Stops here if the icon is missing, since the line after it reads the sprite through the
    // pointer.
    ASSERT_TRUE(image && image->sprite);
    EXPECT_EQ(image->sprite, Resources::Load<Sprite>(icon));
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
  OpenWith({TaAccessType::Present, 0});
  // The 50 is the number of fragments that kCard is made of.
  EXPECT_EQ(Find<Text>("textHave")->text, "Fragments held: 10 of 50");
  Shot("how_to_get_routes");
}

}  // namespace
