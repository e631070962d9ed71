/*
 * Checks what the player's device keeps between runs, by sending it through the real file: a test
 * changes the shared SaveData, saves, relaunches and reads the values back. The file is
 * enciphered, so tests that need a certain content encipher their own JSON and write it before the
 * relaunch. The home layout is part of the same save but is also rebuilt from the master icons,
 * the running events and the server settings, so those must be set before BuildHome is called.
 * Whatever is neither saved nor rebuilt is lost at a relaunch.
 */
#include "core/crypt/triple_des.h"
#include "data/home/event_icon_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "net/api/user.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Network::HomeIcon;
using Slot = HomeAppLayoutManager::LayoutData;

class LocalSaveTest : public StoreTest {
 protected:
  // Looked up anew at each call, so a test does not carry a reference from before a relaunch into
  // the time after it.
  static UserData& Settings() { return SaveData::Instance().userData; }
  static HomeAppLayoutManager& Layout() { return SaveData::Instance().layoutMng; }

  // Puts the home together from the master, the events and the settings held at that moment. Tests
  // call it again after changing one of them, so it has to leave the slots that are still good
  // where they were.
  static void BuildHome() {
    const auto events = EventIconManager::GetSortedEventIcons();
    // Has to come first: an outdated layout is thrown away here, and icons added earlier would go
    // with it.
    Layout().CheckVersion();
    Layout().RemoveEndedEvent(events, {});
    Layout().AddIcons(Network::ResponseCache::Tables().master_home_icon);
    Layout().RemoveWeekQuest();
    Layout().FixIcons(events, {});
  }
  static std::vector<HomeIcon> Apps(const Rows<Slot>& slots) {
    std::vector<HomeIcon> apps;
    for (const auto& slot : slots) apps.push_back(slot->appType);
    return apps;
  }
  // Needs a home that has been built, since front() on an empty list is undefined. The ASSERT
  // leaves only this helper and not the test that called it.
  static void MoveFirstAppToDock() {
    const auto slot = Layout().LayoutAppList().front();
    ASSERT_TRUE(Layout().RemoveLayoutData(Home::AppCreatePosType::List, slot));
    // Higher than the default dock's 1 to 3, so the moved app comes last in the dock.
    slot->layoutNumber = 9;
    Layout().AddLayout(Home::AppCreatePosType::Dock, slot);
  }

  // The directory and the file in it have the same name. Tests write here directly to plant a
  // content of their own.
  const Path file =
      dataDir() / "5e195bbe4067c8c036627521faa956bc" / "5e195bbe4067c8c036627521faa956bc";
};

TEST_F(LocalSaveTest, SettingsSurviveARelaunchButNotATakeover) {
  Settings().SetVolumeBGM(0.25f);
  Settings().SetLanguageId(Network::LanguageId::Korean);
  SaveData::Instance().noticeMng.Add(Network::ToastType::Job, 7, 2);
  // Replaces the job notice added just before: the saved JSON below has one entry, with option 8.
  SaveData::Instance().noticeMng.Add(Network::ToastType::Job, 8, 1);
  // Nothing here calls Save, yet the file can be read, so the changes above have written it
  // themselves. A field name must not be legible in it.
  EXPECT_THAT(ReadFile(file).value(), Not(testing::HasSubstr("_volumeBGM")));

  Relaunch();
  EXPECT_EQ(Settings().VolumeBGM(), 0.25f);
  // False because a language is already stored, and the device's own must not replace it.
  EXPECT_FALSE(Settings().SetDefaultLanguageIfNeed());
  EXPECT_EQ(Settings().LanguageId(), Network::LanguageId::Korean);
  EXPECT_THAT(
      SaveData::Instance().CacheJson,
      testing::EndsWith(R"("noticeMng":{"datas":[{"noticeType":10,"optionID":8,"optionNo":1}]}})"));

  // Removes the file and also the values in memory, so the language counts as unset again.
  SaveData::DeleteData();
  EXPECT_FALSE(exists(file));
  EXPECT_TRUE(Settings().SetDefaultLanguageIfNeed());
}

TEST_F(LocalSaveTest, ADamagedFileGivesDefaultsAndIsKept) {
  const auto encipher = [](std::string_view json) {
    return Crypt::TripleDES::Encrypt(SaveData().TDESKEY(), json);
  };
  const std::string good = encipher(R"({"userData":{"_volumeBGM":0.9}})");
  // Five kinds of damage: bytes that are no cipher text, a good file cut three bytes short, an
  // enciphered empty text, a field of the wrong type, and a key that occurs twice. A save is taken
  // whole or not at all: the last two contain a legible volume of 0.9, and the default 0.5 must
  // still come out.
  for (
      const std::string& bytes :
      {std::string("garbage!"), good.substr(0, good.size() - 3), encipher(""),
       encipher(R"({"userData":{"_volumeBGM":0.9,"bAutoSendAp":"yes"}})"),
       encipher(
           R"({"userData":{"_volumeBGM":0.9},"exeAppDataMng":{"appSceneIDs":[1,1],"exeTimeDatas":[{},{}]}})")}) {
    WriteFile(file, bytes);
    Relaunch();
    EXPECT_EQ(Settings().VolumeBGM(), 0.5f);
    EXPECT_EQ(SaveData::Instance().Save(), SaveData::Status::Success);
    // The damaged bytes are set aside before the new save takes their place, and each round finds
    // its own there.
    EXPECT_EQ(ReadFile(SaveData::Instance().DamagedFilePath()), bytes);
  }
  WriteFile(file, good);
  Relaunch();
  EXPECT_EQ(Settings().VolumeBGM(), 0.9f);
  // The good file does not name this field. A missing field keeps its default and is no damage,
  // unlike the wrong type above.
  EXPECT_TRUE(Settings().bAutoSendAp);
}

TEST_F(LocalSaveTest, AFailedSaveLeavesTheOldFile) {
  // Makes sure there is an old file to compare with.
  SaveData::Instance().Save();
  const auto before = ReadFile(file);
  Settings().SetVolumeSE(1);
  SetWriteFault([](const Path&) { return true; });
  EXPECT_EQ(SaveData::Instance().Save(), SaveData::Status::Failed);
  // Lifted at once, as it would otherwise refuse each later write too.
  SetWriteFault(nullptr);
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(LocalSaveTest, AnAppRunIsTheFirstOfTheDayOnlyPastTheBorder) {
  // Every run is at half past the hour, so hour 4 is already past the border at 4. The relaunch
  // means that the time of the run before has to come back from the save.
  const auto runAt = [&](int day, int hour, int month = 1) {
    Relaunch();
    Hold<Api::UserLogin>("{'border_time':{'border_h':4}}");
    App::GameTimer::SettingServerBaseTime(
        DateTime(2030, month, day, hour, 30, 0, DateTimeKind::Local).ToString());
    return SaveData::Instance().exeAppDataMng.UpdateExecuteAppTime(4, true);
  };
  EXPECT_TRUE(runAt(1, 23));
  EXPECT_TRUE(runAt(2, 4));
  EXPECT_FALSE(runAt(2, 11));
  // 03:30 on the 3rd is before the border and still belongs to the 2nd, which has had its first
  // run.
  EXPECT_FALSE(runAt(3, 3));
  EXPECT_TRUE(runAt(31, 23));
  EXPECT_TRUE(runAt(1, 5, 2));  // A new month.
  EXPECT_TRUE(runAt(20, 10)) << "the last run is dated later, but on an earlier day of its month";
  EXPECT_FALSE(runAt(20, 11));
}

TEST_F(LocalSaveTest, AMovedIconStaysAfterARelaunch) {
  using enum HomeIcon;
  SetMaster("{'master_home_icon':{'list':[{'type':2,'page':1},{'type':1,'page':0}]}}");
  BuildHome();
  // The dock is not in the master, which lists only types 1 and 2: these three are its defaults.
  EXPECT_THAT(Apps(Layout().LayoutDockAppList()), ElementsAre(Quest, Gacha, Card));
  EXPECT_EQ(Layout().LayoutDockAppList()[0]->iconTexPath, "AppIcon/icon_app_Quest");
  EXPECT_THAT(Apps(Layout().LayoutAppList()), ElementsAre(Shop, Chat));
  MoveFirstAppToDock();
  SaveData::Instance().Save();

  Relaunch();
  // Building again finds Shop in the dock and must leave it there, after the three defaults.
  BuildHome();
  EXPECT_THAT(Apps(Layout().LayoutDockAppList()), ElementsAre(Quest, Gacha, Card, Shop));
}

TEST_F(LocalSaveTest, TheWeeklyQuestResetsTheLayoutOnlyIfItHasAnIcon) {
  SetMaster("{'master_home_icon':{'list':[{'type':1}]}}");
  BuildHome();
  MoveFirstAppToDock();
  ServerSettingManager::Set(
      Parse<Response::ServerSetting>("{'list':[{'id':55,'datetime_value':@11:00}]}"));
  // The release time is set but the master has no icon of type 16, so the moved app stays and the
  // dock has four.
  BuildHome();
  EXPECT_EQ(Layout().LayoutDockAppList().size(), 4u);

  SetMaster("{'master_home_icon':{'list':[{'type':1},{'type':16}]}}");
  // Now the icon exists and the layout starts afresh: the dock is back to its three defaults and
  // Shop returns to the list, followed by the new icon.
  BuildHome();
  EXPECT_EQ(Layout().LayoutDockAppList().size(), 3u);
  EXPECT_THAT(Apps(Layout().LayoutAppList()), ElementsAre(HomeIcon::Shop, HomeIcon::Weekquest));
}

TEST_F(LocalSaveTest, RunningEventsKeepTheirSlots) {
  SetMaster("{'master_home_icon':{'list':[{'type':5},{'type':5},{'type':5}]}}");
  EventIconManager::Set(Parse<Response::EventIcon>(
      "{'list':[{'id':11},{'id':10,'sort_no':1},{'id':9,'close':@12:00}]}"));
  // Three slots are on offer for two events, as 9 closes at 12:00 and is not shown. The slot left
  // over does not stay in the list.
  BuildHome();
  EXPECT_THAT(Each(Layout().LayoutAppList(), &Slot::eventId), ElementsAre(10, 11));
  EventIconManager::Set(Parse<Response::EventIcon>("{'list':[{'id':12},{'id':11}]}"));
  // Event 10 has ended and 12 is new. The reply names 12 first, but 11 keeps its place and 12 goes
  // behind it.
  BuildHome();
  EXPECT_THAT(Each(Layout().LayoutAppList(), &Slot::eventId), ElementsAre(11, 12));
}

TEST_F(LocalSaveTest, AFirstRunHasTheDefaultsAndTheDevicesLanguage) {
  const auto withLocale = [](const char* locale) {
    const char* held = std::getenv("LC_ALL");
    // Copied because setenv may make the pointer from getenv invalid. Null is kept apart from an
    // empty value, so that a variable that was not set is unset again afterwards.
    const std::optional<std::string> before =
        held ? std::optional<std::string>(held) : std::nullopt;
    setenv("LC_ALL", locale, 1);
    const bool isSet = Settings().SetDefaultLanguageIfNeed();
    before ? setenv("LC_ALL", before->c_str(), 1) : unsetenv("LC_ALL");
    return isSet;
  };
  EXPECT_TRUE(Settings().bAutoSendAp);
  EXPECT_EQ(Settings().Performance(), UserData::PerformanceType::High);
  EXPECT_TRUE(Settings().IsNotificationNews() && Settings().IsNotificationApRecv() &&
              Settings().IsNotificationJobFinished() && Settings().IsNotificationPhoneChat());
  EXPECT_EQ(Settings().VolumeVoice(), 0.5f);
  EXPECT_TRUE(withLocale("ja_JP.UTF-8"));
  EXPECT_EQ(Settings().LanguageId(), Network::LanguageId::Japanese);
  // Choosing the language does not write the file by itself.
  EXPECT_FALSE(exists(file));

  SaveData::Instance().Save();
  EXPECT_TRUE(exists(file));
  EXPECT_THAT(SaveData::Instance().CacheJson, testing::HasSubstr(R"("chatData":{})"));
  // Clears the stored Japanese, without which the English locale would be ignored.
  SaveData::DeleteData();
  EXPECT_TRUE(withLocale("en_GB.UTF-8"));
  EXPECT_EQ(Settings().LanguageId(), Network::LanguageId::English);
}

TEST_F(LocalSaveTest, AnOldLayoutStartsAgainFromTheDefaultDock) {
  using enum HomeIcon;
  WriteFile(file, Crypt::TripleDES::Encrypt(SaveData().TDESKEY(), R"({"layoutMng":{"version":1,
    "layoutAppList":[{"appType":1,"layoutNumber":1},{"appType":2,"layoutNumber":2}],
    "layoutDockAppList":[{"appType":8,"layoutNumber":1,"placementType":1}]}})"));
  Relaunch();
  // Loading alone keeps the old layout as it is; only the version check below discards it.
  EXPECT_THAT(Apps(Layout().LayoutAppList()), ElementsAre(Shop, Chat));
  Layout().CheckVersion();
  EXPECT_THAT(Apps(Layout().LayoutAppList()), IsEmpty());
  EXPECT_THAT(Apps(Layout().LayoutDockAppList()), ElementsAre(Quest, Gacha, Card));
  EXPECT_THAT(Each(Layout().LayoutDockAppList(), &Slot::layoutNumber), ElementsAre(1, 2, 3));
  SaveData::Instance().Save();
  EXPECT_THAT(SaveData::Instance().CacheJson, testing::HasSubstr(R"("layoutMng":{"version":2,)"));
}

TEST_F(LocalSaveTest, IconsComeInTheMastersPageOrderAndEachPageCountsFromOne) {
  using enum HomeIcon;
  // Page goes before sort: page 0 gives Shop (1) and Event (5), then page 1 gives Event (1) and
  // Chat (2). The numbers run on from 1 to 4 across both.
  SetMaster(
      R"({'master_home_icon':{'list':[{'type':2,'page':1,'sort':2},{'type':5,'page':1,'sort':1},
    {'type':5,'page':0,'sort':5},{'type':1,'page':0,'sort':1}]}})");
  Layout().CheckVersion();
  Layout().AddIcons(Network::ResponseCache::Tables().master_home_icon);
  EXPECT_THAT(Apps(Layout().LayoutAppList()), ElementsAre(Shop, Event, Event, Chat));
  EXPECT_THAT(Each(Layout().LayoutAppList(), &Slot::layoutNumber), ElementsAre(1, 2, 3, 4));

  HomeAppLayoutManager layout;
  engine::FromJsonOverwrite(R"({"layoutAppList":[{"appType":1,"layoutNumber":5},
    {"appType":2,"layoutNumber":2},{"appType":8,"layoutNumber":7,"pageNo":1}]})",
                            layout);
  // Orders each page by its old numbers and closes the gaps: on the first page Chat goes from 2 to
  // 1 and Shop from 5 to 2, and on page 1 Mail goes from 7 to 1.
  layout.ResetLayoutNumbers();
  EXPECT_THAT(Apps(layout.LayoutAppList()), ElementsAre(Chat, Shop, Mail));
  EXPECT_THAT(Each(layout.LayoutAppList(), &Slot::layoutNumber), ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace TAVRO::Data
