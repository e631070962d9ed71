/*
 * Weighs the server's content dates against the time of the last full fetch to decide whether a
 * sync is due. Set stores the dates and UpdateCache stamps the fetch.
 */
#include "data/service/custom_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct CustomDates {
  DateTime lastUpdate;
  DateTime nextRelease;
  DateTime lastCheckDate;
};

// An empty date becomes the far future, so comparing it with the present asks for no sync.
DateTime DateOrNever(const std::string& text) {
  return text.empty() ? DateTime::MaxValue() : Response::ParseServerDate(text);
}

}  // namespace

RESET_ON_RESTART(CustomData, CustomDataManager::Reset)

void CustomDataManager::Set(const Api::ApiResponseBase::Custom& custom) {
  Global<CustomDates>().lastUpdate = DateOrNever(custom.last_update);
  Global<CustomDates>().nextRelease = DateOrNever(custom.next_release);
}

bool CustomDataManager::IsNeedSync() {
  const CustomDates& dates = Global<CustomDates>();
  const DateTime now = GameTimer::Now();
  // With lastUpdate at 10:00 and a check stamped 09:00, the first half is false at 09:59 and true
  // from 10:00 until a new stamp. The second half ignores the stamp, so a passed nextRelease holds
  // until Set brings a later one.
  return (dates.lastCheckDate < dates.lastUpdate && now >= dates.lastUpdate) ||
         now >= dates.nextRelease;
}

void CustomDataManager::UpdateCache() { Global<CustomDates>().lastCheckDate = GameTimer::Now(); }
void CustomDataManager::Reset() { Global<CustomDates>().lastCheckDate = DateTime::MinValue(); }

}  // namespace TAVRO::Data
