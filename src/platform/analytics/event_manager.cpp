/*
 * Turns game events into text lines, an event name followed by name=value pairs, and writes them
 * to the analytics log, while failures go to the crash log with the custom keys attached. The
 * public reports mostly look up master data and end in Send, which drops the line until Init has
 * set isReady. One Reporter holds the logs, the keys, the link's book id and the low-memory
 * counters for the whole process.
 */
#include "platform/analytics/event_manager.h"

#include <unistd.h>

#include <atomic>
#include <map>
#include <new>

#include "core/crypt/md5.h"
#include "engine/text/regex.h"
#include "net/response_cache.h"
#include "platform/analytics/log_file.h"
#include "platform/identity/kov_plugin.h"

namespace TAVRO::Util::Ad::Event {

namespace {

using Network::ItemType;
using Network::ResponseCache;

// Milestones past the fifth are not reported: player levels stop at 50 and bonds at 10.
constexpr int kMilestoneCount = 5;

struct Reporter {
  std::atomic<bool> isReady = false;
  LogFile analytics{"analytics.log"};
  LogFile crashes{"crash.log"};
  // Guards customKeys, which one thread may change while another lists it for a failure.
  std::mutex keysMutex;
  std::map<std::string, std::string> customKeys;
  std::optional<ErrorListener> engineErrors;
  int bookId = 0;
  bool bSetLowMemoryCallback = false;
  double lastTime = 0;
  int continueCount = 0;
};

Reporter& Reports() { return Global<Reporter>(); }

// Does not test isReady itself: CrashlyticsLogException does so first, and the engine listener
// exists only after Init. Keys follow in the map's sorted order, as in "error: disk full
// [LowMemory_ContinueCount=2] [User=...]".
void WriteFailure(Reporter& reporter, std::string_view message) {
  std::string line = fmt::format("error: {}", message);
  const std::lock_guard lock(reporter.keysMutex);
  for (const auto& [key, value] : reporter.customKeys) line += fmt::format(" [{}={}]", key, value);
  reporter.crashes.Write(line);
}

// The result becomes the end of an event name, so NoctaCard is reported as Use_item_Diamond.
// Changing a string here renames the event.
std::string_view UsageName(ItemType type) {
  switch (type) {
    case ItemType::NoctaCard:
      return "Diamond";
    case ItemType::Virtual:
      return "Coin";
    case ItemType::Exchange:
      return "Exchange";
    case ItemType::Ap:
      return "AP";
    case ItemType::Meeting:
      return "MeetingItems";
    case ItemType::Cheering:
      return "GlowStick";
    case ItemType::Gacha:
      return "GachaTicket";
    case ItemType::CardStory:
      return "Key";
    default:
      return "Other";
  }
}

/// The master item that stands for a kind of goods. Item ids are not item types: taking item 4 for
/// AP and item 1 for the paid currency would report AP refills under the ticket stub, item 4 of
/// the sample world, and nothing at all where no item is numbered so.
Shared<Network::Response::MasterItem::List> ItemOfType(ItemType type) {
  const auto items = ResponseCache::GetMasterItems(type);
  return items.empty() ? nullptr : items.front();
}

}  // namespace

Manager::Parameter::Parameter(std::string_view name, int value)
    : text(fmt::format("{}={}", name, value)) {}

// Text is quoted, unlike numbers, so a blank inside a title cannot be taken for the gap between
// two parameters.
Manager::Parameter::Parameter(std::string_view name, std::string_view value)
    : text(fmt::format("{}={}", name, JsonQuote(value))) {}

Step Manager::Init() {
  // The desktop's reports are files of the data folder, which the game needs anyway: there is
  // nothing further to check before they are ready.
  Reporter* reporter = &Reports();
  // The exchange lets one call through, however many are made, so the engine listener is
  // registered once.
  if (reporter->isReady.exchange(true)) co_return;
  reporter->engineErrors.emplace(
      [reporter](std::string_view error) { WriteFailure(*reporter, error); });
}

// Does not itself wait for Init: Launch returns without a word while isReady is false, so Init has
// to have run by then.
Step Manager::WaitInitAndLaunch() {
  Launch();
  co_return;
}

void Manager::Launch() {
  Reporter& reporter = Reports();
  if (!reporter.isReady) return;
  const std::string user = Crypt::MD5::Hash(OrbisUtil::Pf::KovPlugin::AuthCode());
  // From here on the failures written to the crash log carry the digest too.
  CrashlyticsSetCustomKey("User", user);
  reporter.analytics.Write(fmt::format("user_id {}", JsonQuote(user)));
  Send("login", {{"method", ""}});
}

void Manager::SetLowMemoryCallback() {
  // Installs the handler once per process. Since the handler removes itself when it runs, a later
  // call does not bring it back.
  if (std::exchange(Reports().bSetLowMemoryCallback, true)) return;
  std::set_new_handler([] {
    // A failed allocation calls the handler again and again until one frees memory or none is
    // set: left in place, a handler that frees nothing would hang the game right here. Later
    // failures throw as they would without it.
    std::set_new_handler(nullptr);
    ApplicationLowMemoryProc();
  });
}

void Manager::ApplicationLowMemoryProc() {
  constexpr double kWindowSeconds = 60;
  Reporter& reporter = Reports();
  // The window runs from the warning that opened it, not from the latest one. Warnings at 100, 130
  // and 165 seconds count 1, 2 and 1 again, because 165 - 100 exceeds 60.
  if (Time::realtimeSinceStartup() - reporter.lastTime > kWindowSeconds) {
    reporter.lastTime = Time::realtimeSinceStartup();
    reporter.continueCount = 0;
  }
  // The product is taken before the shift: 2097152 pages of 4096 bytes come to 8192 megabytes.
  const long megabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20;
  // Both keys are set before the exception is logged, since its line takes the keys as they stand
  // at that moment.
  CrashlyticsSetCustomKey("LowMemory_SystemMemorySize", std::to_string(megabytes));
  CrashlyticsSetCustomKey("LowMemory_ContinueCount", std::to_string(++reporter.continueCount));
  CrashlyticsLogException(std::runtime_error("Received the low-memory warning"));
}

void Manager::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  const auto match = Regex(R"(bookid=(?<id>\d+))").Match(deeplinkURL);
  // Kept even before Init. A link without a number, or with one that ParseInt rejects, resets an
  // earlier id to 0.
  Reports().bookId = match ? ParseInt(match->Group("id")).value_or(0) : 0;
}

int Manager::BookId() { return Reports().bookId; }

void Manager::CrashlyticsLog(std::string_view message) {
  if (Reports().isReady) Reports().crashes.Write(message);
}

void Manager::CrashlyticsSetCustomKey(std::string_view key, std::string_view value) {
  if (!Reports().isReady) return;
  const std::lock_guard lock(Reports().keysMutex);
  Reports().customKeys[std::string(key)] = value;
}

void Manager::CrashlyticsLogException(const std::exception& exp) {
  if (Reports().isReady) WriteFailure(Reports(), exp.what());
}

// Character 0 stands for the player; the milestones are levels 10, 20, 30, 40 and 50.
void Manager::PlayerLevelUP(int prevLevel, int level) { SendLevelUps(0, prevLevel, level, 10); }

void Manager::CharacterBondsLevelUP(int characterId, int prevBonds, int bonds) {
  SendLevelUps(characterId, prevBonds, bonds, 2);
}

void Manager::ChapterClear(Network::MapType /*type*/, int chapterNo, int chapterId) {
  if (chapterNo > 0) Send("Clear_Chapter", {{"ChapterID", chapterId}});
}

void Manager::GetCard(int cardId) {
  constexpr int kUrPlusRarity = 6;
  // Character cards are searched first, so an id found there is never looked up among the memory
  // cards.
  if (const auto chara = ResponseCache::Tables().GetCharaCard(cardId)) {
    Send("Get_Card",
         {{"CardID", cardId}, {"CardRarity", chara->IsURPlus() ? kUrPlusRarity : chara->rarity}});
  } else if (const auto memory = ResponseCache::Tables().GetMemoryCard(cardId)) {
    Send("Get_Card", {{"CardID", cardId}, {"CardRarity", memory->rarity}});
  }
}

void Manager::UseItem(int itemId, int amount) {
  const auto item = ResponseCache::GetMasterItem(itemId);
  if (!item) return;
  Send(fmt::format("Use_item_{}", UsageName(ItemType{item->item_type})),
       {{"ItemID", itemId}, {"Amount", amount}});
}

void Manager::PurchaseItem(int lineupId) {
  const auto lineup = ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!lineup || lineup->cost_type == ToInt(Network::ShopCostType::Product)) return;
  // The lineup names its currency by item id, whereas PurchaseItemEx starts from item types and
  // has to find the items first.
  SendSpend(lineup->lineup_title, lineup->cost_item_id, lineup->cost_count);
}

void Manager::PurchaseAP(int cost) { PurchaseItemEx(ToInt(ItemType::Ap), cost); }
void Manager::PurchaseCoin(int cost) { PurchaseItemEx(ToInt(ItemType::Virtual), cost); }

void Manager::PurchaseItemEx(int itemType, int cost) {
  const auto goods = ItemOfType(ItemType{itemType});
  const auto currency = ItemOfType(ItemType::NoctaCard);
  // Without a master item for both the goods and the paid currency, nothing is sent.
  if (goods && currency) SendSpend(goods->title, currency->item_id, cost);
}

// A cleared battle reads "Clear_Battle BattleStageID=12 StarAmount=3".
void Manager::Send(std::string_view event, std::initializer_list<Parameter> parameters) {
  if (!Reports().isReady) return;
  std::string line(event);
  for (const Parameter& parameter : parameters) line += " " + parameter.text;
  Reports().analytics.Write(line);
}

void Manager::TakePart(std::string_view kind, int id, std::string_view idName) {
  Send(fmt::format("Participation_Event_{}", kind), {{idName, id}});
}

void Manager::SendLevelUps(int character, int before, int now, int milestoneGap) {
  for (int level = milestoneGap; level <= milestoneGap * kMilestoneCount; level += milestoneGap) {
    // The old level is excluded and the new one included, so successive calls do not repeat a
    // milestone: a player going from 9 to 21 reports 10 and 20, and from 21 to 30 only 30.
    if (before < level && level <= now)
      Send("level_up", {{"character", character}, {"level", level}});
  }
}

void Manager::SendSpend(std::string_view goods, int currencyItemId, int cost) {
  const auto currency = ResponseCache::GetMasterItem(currencyItemId);
  if (!currency) return;
  Send("spend_virtual_currency",
       {{"item_name", goods}, {"virtual_currency_name", currency->title}, {"value", cost}});
}

}  // namespace TAVRO::Util::Ad::Event
