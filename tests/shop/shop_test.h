#pragma once

#include <string>
#include <string_view>

#include "content/localize/localize_manager.h"
#include "net/enums/shop.h"
#include "platform/analytics/log_file.h"
#include "tests/support/game_test.h"

/// How often `text` stands in the analytics log so far.
inline int AnalyticsCount(std::string_view text) {
  const std::string log = ReadFile(TAVRO::Util::LogFile::PathOf("analytics.log")).value_or("");
  int count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

/// Adds an item of `type` to the server's master data, unless it is there already; whether it was
/// added. The tests that need a second item of a kind give it an id of their own world.
inline bool AddMasterItem(devserver::Call& call, int id, std::string code,
                          TAVRO::Network::ItemType type, std::string title) {
  auto& items = call.master().master_item.list;
  if (items.Any([id](const auto& item) { return item->item_id == id; })) return false;
  auto item = MakeShared<devserver::Response::MasterItem::List>();
  item->item_id = id;
  item->item_code = std::move(code);
  item->item_type = ToInt(type);
  item->title = std::move(title);
  items.Add(item);
  return true;
}

/// The shop's tests run with a stage, the built-in texts and a veteran's session.
class ShopTest : public GameTest {
 protected:
  /// Also what a relaunched client does again before it reaches the shop.
  void StartSessionWithTexts() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    StartSession();
  }
};
