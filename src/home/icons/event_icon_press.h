#pragma once

#include <optional>
#include <string>

#include "data/shop/sale_data_manager.h"
#include "engine/base/date_time.h"
#include "engine/step/step.h"
#include "home/icons/event_time_left.h"

namespace TAVRO::Home {

/// What an event icon of the home or the quick-launch bar shows and does, from the server's icon
/// row of that event. An event the server sent no row for shows nothing and opens nothing.
class EventIconPress {
 public:
  static std::string Title(int eventId);
  /// The icon's picture, "AppIcon/Event/icon_app_Event_<code>".
  static std::string TexPath(int eventId);
  /// How long the event's offer still runs, as of `now`; nothing for a kind without a period.
  static std::optional<EventTimeLeft> TimeLeftText(int eventId, DateTime now);
  /// Opens what the icon leads to, by the kind of its row: a gacha, the missions, a pop-up, the
  /// shop of a sale, the past events. A link opens in the browser only when it is a web address.
  /// True when that started an app or a pop-up.
  static bool Open(int eventId);
  /// Shows a time-limited sale's offer; when the player chose the shop from it, runs `_goShop`,
  /// and when the offer has sold out, rebuilds the home's icons without it.
  static Step OpenTimeLimitSale(Shared<Data::SaleData> saleData, Action<> _goShop);
  /// Only http and https addresses go to the system's opener.
  static bool IsWebAddress(const std::string& url);
};

}  // namespace TAVRO::Home
