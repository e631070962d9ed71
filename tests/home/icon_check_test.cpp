/*
 * Checks when SceneHome::IsSameIcon takes two lists of event ids as the same set of home icons.
 * The answer also depends on the server settings and the saved layout, which are shared state, so
 * each case writes both through Release and Place before it asks.
 */
#include "data/home/app_create_pos_type.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "home/scene/scene_home.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Network::HomeIcon;

/// Where the weekly quest's icon sits in the saved layout.
enum class WeekQuestSlot { None, Page, Dock };

// One comparison: the ids before and now, the weekly quest's release and icon place, and the
// expected answer.
struct IconCheckCase {
  const char* what;
  std::vector<int> before;
  std::vector<int> now;
  /// The weekly quest's release, on the day of the clock; empty for none.
  std::string release;
  WeekQuestSlot slot;
  bool same;
};

class IconCheckTest : public StoreTest {
 protected:
  static void Release(const std::string& time) {
    // An empty time gives an empty list, so the setting is absent rather than blank. The doubled
    // braces come out as single ones in the formatted row.
    const std::string rows =
        time.empty() ? ""
                     : fmt::format("{{'id':{},'datetime_value':@{}}}",
                                   ToInt(Network::ServerSettingType::WeekQuestRelease), time);
    ServerSettingManager::Set(Parse<Response::ServerSetting>("{'list':[" + rows + "]}"));
  }
  static void Place(WeekQuestSlot slot) {
    auto& layout = SaveData::Instance().layoutMng;
    // Starts from an empty layout, or the icon placed by the case before would still be found.
    layout = HomeAppLayoutManager();
    if (slot == WeekQuestSlot::None) return;
    auto icon = MakeShared<HomeAppLayoutManager::LayoutData>();
    icon->appType = HomeIcon::Weekquest;
    layout.AddLayout(
        slot == WeekQuestSlot::Dock ? Home::AppCreatePosType::Dock : Home::AppCreatePosType::List,
        icon);
  }
};

TEST_F(IconCheckTest, TheSameEventsInAnyOrderAreTheSameUnlessTheWeeklyQuestLacksItsIcon) {
  // The clock stands between the two releases used, so 11:00 has passed and 13:00 is to come. With
  // ids {1} on both sides, the passed release without an icon is what makes the answer false.
  const IconCheckCase cases[] = {
      {"one more event", {1, 2}, {1, 2, 3}, "", WeekQuestSlot::None, false},
      {"another event", {1, 2}, {1, 3}, "", WeekQuestSlot::None, false},
      {"another order", {1, 2, 3}, {3, 1, 2}, "", WeekQuestSlot::None, true},
      {"released, no icon", {1}, {1}, "11:00", WeekQuestSlot::None, false},
      {"released, on a page", {1}, {1}, "11:00", WeekQuestSlot::Page, true},
      {"released, on the dock", {1}, {1}, "11:00", WeekQuestSlot::Dock, true},
      {"not released yet", {1}, {1}, "13:00", WeekQuestSlot::None, true},
  };
  for (const IconCheckCase& check : cases) {
    Release(check.release);
    Place(check.slot);
    EXPECT_EQ(SceneHome::SceneHome::IsSameIcon(check.before, check.now), check.same) << check.what;
  }
}

}  // namespace
}  // namespace TAVRO::Data
