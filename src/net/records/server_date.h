#pragma once

#include <string>

#include "core/extensions/string_extension.h"
#include "engine/base/date_time.h"

namespace TAVRO::Network::Response {

using engine::DateTime;

/// Reads "yyyy-MM-dd HH:mm:ss zzz" as universal time. Any other text reads as the current time.
/// Inline, so that the tools, which take the records without the client, can use them too.
inline DateTime ParseServerDate(const std::string& text) {
  return StringExtension::ToDateTime(text);
}
inline std::string FormatServerDate(DateTime value) {
  return value.ToString("yyyy-MM-dd HH:mm:ss zzz");
}

/// The span between two date texts of a record. An empty text leaves that side open.
struct Period {
  const std::string& start;
  const std::string& end;

  bool HasAnyBound() const { return !start.empty() || !end.empty(); }
  /// The start is inside, the end is not.
  bool Contains(DateTime time) const;
  /// Both ends are inside.
  bool ContainsInclusive(DateTime time) const;
};

/// The current time on the server's clock.
DateTime ServerNow();

/// Whether the server's clock is at or past `date`. An empty text never comes.
bool HasCome(const std::string& date);

}  // namespace TAVRO::Network::Response

/// Gives the date text `field` a getter `Name()` and a setter `SetName(value)`.
#define DATE_PROPERTY(Name, field)                                                             \
  engine::DateTime Name() const { return ::TAVRO::Network::Response::ParseServerDate(field); } \
  void Set##Name(engine::DateTime moment) {                                                    \
    field = ::TAVRO::Network::Response::FormatServerDate(moment);                              \
  }
