/*
 * Fills the master, server-setting, gacha and event-icon stores with one small world, then checks
 * which event ids the launcher bar gets from them under two sets of flags.
 */
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/service/server_setting_manager.h"
#include "home/launcher/launcher.h"
#include "net/records/gacha.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Launcher::Launcher;

std::vector<int> EventIdsOf(const Rows<EventIconData>& icons) {
  std::vector<int> ids;
  for (const auto& icon : icons) ids.push_back(icon->EventID());
  return ids;
}

// The bar takes the home's list of event icons, so the re-run gacha stands in it by its own row.
TEST_F(StoreTest, TheBarOffersTheHomesEventsAndTheReRunGacha) {
  FinishQuestTutorial();
  SetMaster(R"({'master_gacha':{'list':[{'gacha_id':8,'gacha_type':3}]},
    'master_event':{'list':[{'id':30,'is_launcher':1},{'id':31,'is_launcher':0}]}})");
  ServerSettingManager::Set(Parse<Response::ServerSetting>(
      fmt::format("{{'list':[{{'id':{},'datetime_value':@10:00}}]}}",
                  ToInt(Network::ServerSettingType::RevivalRelease))));
  GachaDataManager::Set(Parse<Response::Gacha>(
      "{'list':[{'type_gacha':[{'id':8,'is_display':1,'is_revival':1,'mode':[]}]}]}"));
  // Row 31 has the lowest sort number and a launcher_valid of 1, yet its master row says
  // is_launcher 0, so neither call returns it. Row 40 targets gacha 8 and comes out under
  // RivivalGachaEventId, not under 40.
  EventIconManager::Set(Parse<Response::EventIcon>(R"({'list':[
    {'id':31,'type':2,'sort_no':1,'launcher_valid':1},
    {'id':30,'type':2,'sort_no':2,'launcher_valid':1},
    {'id':40,'type':4,'target_id':8,'sort_no':3}]})"));

  EXPECT_THAT(EventIdsOf(Launcher::GetEventIcons(true, false, true)),
              ElementsAre(30, EventIconManager::RivivalGachaEventId));
  // Only the first argument differs from the call above: with false the re-run gacha drops out and
  // 30 stays.
  EXPECT_THAT(EventIdsOf(Launcher::GetEventIcons(false, false, true)), ElementsAre(30));
}

}  // namespace
}  // namespace TAVRO::Data
