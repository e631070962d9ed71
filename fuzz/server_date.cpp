// A date as every reply writes it ("2026-12-30 21:00:00 +09:00"), read as the records' dates are
// read, and what the screens work out from it: the local reading, the calendar fields, the
// month steps of the calendars and the countdowns, and the text written back.
#include "net/records/server_date.h"

#include <cstdlib>

#include "engine/base/date_time.h"
#include "fuzz/fuzz_input.h"

namespace {

using engine::DateTime;
using namespace TAVRO::Network::Response;

void Read(std::string_view input) {
  const std::string text(input);
  DateTime parsed;
  if (!StringExtension::TryDateTime(text, parsed)) return;
  const DateTime local = ParseServerDate(text).ToLocalTime();
  local.Year();
  local.Month();
  local.Day();
  local.DayOfWeek();
  local.Date().ToUniversalTime();
  parsed.ToUnixSeconds();
  for (const int months : {-1, 1, 12}) parsed.AddMonths(months);
  parsed.AddDays(1);
  local.ToString("yyyy/MM/dd (ddd) tt hh:mm");
  // A date written back, as a save or a request does, reads as the same second.
  const std::optional<DateTime> again = DateTime::ParseZoned(FormatServerDate(parsed));
  if (!again || again->ToUnixSeconds() != parsed.ToUnixSeconds()) std::abort();
  Period{text, text}.ContainsInclusive(parsed);
}

}  // namespace

FUZZ_TARGET("server_date", Read)
