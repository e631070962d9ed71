/*
 * Compares times with the date texts of records, taking the current time from the game timer.
 * Texts are parsed anew on each call, and an empty one is settled before parsing, which would turn
 * it into the current time.
 */
#include "net/records/server_date.h"

#include "core/time/game_timer.h"

namespace TAVRO::Network::Response {

bool Period::Contains(DateTime time) const {
  return (start.empty() || time >= ParseServerDate(start)) &&
         (end.empty() || time < ParseServerDate(end));
}

bool Period::ContainsInclusive(DateTime time) const {
  return (start.empty() || time >= ParseServerDate(start)) &&
         (end.empty() || time <= ParseServerDate(end));
}

DateTime ServerNow() { return App::GameTimer::Now(); }

bool HasCome(const std::string& date) {
  return !date.empty() && ServerNow() >= ParseServerDate(date);
}

}  // namespace TAVRO::Network::Response
