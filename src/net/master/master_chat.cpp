/*
 * Turns a stored chat message into the short text shown as its preview. Media markers are replaced
 * by localized phrases first; other messages are split into speaker and text, cut into pages by
 * the scenario code, and reduced to one page.
 */
#include "net/master/master_chat.h"

#include "content/localize/localize_manager.h"
#include "engine/base/strings.h"
#include "scenario/entry.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Network::Response {

std::string MasterChat::List::GetChatMessage(const std::string& msg, bool bLast) {
  if (Contains(msg, "SNS_IMAGE")) return Localize::LocalizeManager::Get("CHAT_TOP_SEND_IMAGE");
  if (Contains(msg, "SNS_MOVIE")) return Localize::LocalizeManager::Get("CHAT_TOP_SEND_MOVIE");
  if (Contains(msg, "SNS_STAMP")) return Localize::LocalizeManager::Get("CHAT_TOP_SEND_STAMP");

  // Splits at the first space, so "12 Hello there" gives speaker 12 and text "Hello there". A
  // message without a space, or with nothing after it, has no preview.
  const size_t blank = msg.find(' ');
  if (blank == std::string::npos || blank + 1 == msg.size()) return "";
  const std::optional<int> speaker = ParseInt(msg.substr(0, blank));
  if (!speaker) return "";

  std::string text = Common::MessageUtility::SplitByLanguage(msg.substr(blank + 1));
  text = Common::MessageUtility::ReplaceSpace(text);
  const std::vector<std::string> pages = Adv::ScriptTextPages(*speaker, text);
  if (pages.empty()) return "";
  // Turns the two characters backslash and n into a real line break.
  return Replace(bLast ? pages.back() : pages.front(), "\\n", "\n");
}

}  // namespace TAVRO::Network::Response
