/*
 * Turns one room's timeline data and its master row into what a list row shows. Init stores both,
 * splits off the members on the left, and then runs the steps that fill in the badge, icons, name
 * and preview. Those steps read the stored data without checking it again, so they rely on Init
 * having found the room. UpdateInfo and SetLastMessage can be called again later to refresh a row
 * in place, and the preview falls back on the current chat that UpdateInfo picked.
 */
#include "chat_phone/chat/top/item_view_controller.h"

#include "chat_phone/chat/room/talk_view_controller.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/characters/character_manager.h"
#include "data/scenario/chat_data.h"
#include "engine/reflect/json.h"
#include "net/response_cache.h"
#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Top {
namespace {

using Adv::Data::ChatData;
using Network::ResponseCache;

constexpr int kPreviewLines = 2;

/// The preview of a saved log entry: the last page of a message, or what was sent.
std::string PreviewOf(const ChatData::LogBase& entry) {
  switch (entry.type) {
    case ChatData::LogType::Message: {
      std::string text =
          Common::MessageUtility::ReplaceSpace(Chat::Room::InPlayerLanguage(entry.message));
      // The call name is replaced first, as it depends on who speaks, and the general name pass
      // then runs on its result. Pages are split last, so the page shown already holds the final
      // names.
      text = Adv::Message::ReplaceName(Adv::Message::ReplaceCallName(entry.charaId, text));
      const std::vector<std::string> pages = Adv::Message::SplitMessage(text);
      return pages.empty() ? "" : pages.back();
    }
    case ChatData::LogType::Image:
      return Localize::LocalizeManager::Get("CHAT_TOP_SEND_IMAGE");
    case ChatData::LogType::Movie:
      return Localize::LocalizeManager::Get("CHAT_TOP_SEND_MOVIE");
    case ChatData::LogType::Stamp:
      return Localize::LocalizeManager::Get("CHAT_TOP_SEND_STAMP");
    default:
      return "";
  }
}

/// A log entry written as JSON; none for the server's plain "<speaker> <text>" form.
std::optional<ChatData::LogBase> ReadEntry(const std::string& text) {
  // The leading brace tells the two forms apart. Text that starts with one but fails to parse also
  // gives none, so the caller then reads it as the plain form.
  if (!text.starts_with('{')) return std::nullopt;
  try {
    ChatData::LogBase entry;
    engine::FromJsonOverwrite(text, entry);
    return entry;
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

COMPONENT(Chat::Top::ItemViewController)

void ItemViewController::Awake() { colorRoomNameOrig = textRoomName->color; }

// Without a master row the method stops after storing the room: the row keeps its prefab look and
// its button gets no listener. The order matters further down, since the icons, the name and the
// bond all depend on leftCharacters.
void ItemViewController::Init(Shared<TimelineList> room) {
  if (!room) return;
  TimelineData = std::move(room);
  masterSnsRoom = ResponseCache::Tables().GetSnsRoom(TimelineData->id);
  if (!masterSnsRoom) return;
  // Cleared first so that a second Init does not add the same members twice.
  leftCharacters.clear();
  for (const auto& member : masterSnsRoom->character) {
    if (member->character_id != 0 && member->is_right == 0) leftCharacters.push_back(member);
  }
  UpdateInfo();
  goNozokiRoot->SetActive(masterSnsRoom->IsNozoki());
  // OnSelect is looked up at the tap, not here, so the owner may set it after Init has returned.
  SetButtonListener(button, {this, [this] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (OnSelect) OnSelect(this);
                             }});
  if (bonds) {
    // Only a room with one character tells the bond with them.
    const auto chara = leftCharacters.size() == 1
                           ? Data::CharacterManager::GetById(leftCharacters[0]->character_id)
                           : nullptr;
    bonds->gameObject()->SetActive(chara != nullptr);
    if (chara) bonds->Set(chara);
  }
  SetUserIcon();
  SetRoomName();
  SetLastMessage();
}

Ref<Transform> ItemViewController::TransNozoki() const {
  return goNozokiRoot->activeSelf() ? goNozokiRoot->transform() : nullptr;
}

Ref<Transform> ItemViewController::TransBond() const {
  return bonds && bonds->gameObject()->activeSelf() ? bonds->transform() : nullptr;
}

// The player is not among leftMembers, hence the added one: 2 gives "(3)", while 1 or 0 gives an
// empty string.
std::string ItemViewController::RoomUserCountString(int leftMembers) {
  return leftMembers >= 2 ? fmt::format("({})", leftMembers + 1) : "";
}

void ItemViewController::SetRoomName() {
  RoomName = masterSnsRoom->title;
  // Only a group name is shortened to one line, with the member count handed over as the suffix.
  // The width is cut by one font size: a box 300 wide with size 24 text leaves 276.
  if (leftCharacters.size() > 1 && textRoomName) {
    const Vec2 box = textRoomName->transform()->rect().size();
    RoomName = Common::MessageUtility::GetEllipsis(
        RoomName, textRoomName, {box.x - textRoomName->fontSize, box.y}, 1, true,
        RoomUserCountString(static_cast<int>(leftCharacters.size())));
  }
  SetText(textRoomName, RoomName);
}

// Leaves the badge, the colour and ScenarioCode as they were when there is no current chat or the
// master lacks its chat or scenario.
void ItemViewController::UpdateInfo() {
  currentChat = TimelineData->GetCurrent();
  if (!currentChat) return;
  const auto& master = ResponseCache::Tables();
  const auto chat = master.GetChat(currentChat->id);
  const auto scenario = chat ? master.GetScenario(chat->scenario_id) : nullptr;
  if (!scenario) return;
  ScenarioCode = scenario->scenario_code;
  // A negative count is treated as zero, which hides the badge.
  const int unread = std::max(TimelineData->GetUnreadNum(), 0);
  goBadgeRoot->SetActive(unread != 0);
  SetText(textBadgeNum, Format("{0:#,0}", unread));
  // Being cleared is not enough: the chat must also be the one the room currently stands at,
  // otherwise the name keeps the unread colour.
  const bool read =
      currentChat->is_clear != 0 && currentChat->id == TimelineData->current_collection_id;
  SetColor(textRoomName, read ? colorRoomNameOrig : colorUnread);
}

void ItemViewController::SetUserIcon() {
  if (icons.empty() || masterSnsRoom->character.empty()) return;
  std::vector<int> ids;
  if (leftCharacters.size() > 1) {
    // A group shows everyone in the room, the player too, in seat order.
    std::vector<Shared<Network::Response::MasterSnsRoom::List::Character>> seats;
    for (const auto& member : masterSnsRoom->character) seats.push_back(member);
    // The sort is stable, so members with the same sort_no keep their master order. It works on a
    // copy and leaves the shared master row untouched.
    std::ranges::stable_sort(seats, {},
                             &Network::Response::MasterSnsRoom::List::Character::sort_no);
    for (const auto& member : seats) {
      // A character listed twice gets one icon, which also keeps the layout choice below in step
      // with the number of faces.
      if (std::ranges::find(ids, member->character_id) == ids.end())
        ids.push_back(member->character_id);
    }
  } else if (!leftCharacters.empty()) {
    ids.push_back(leftCharacters[0]->character_id);
  }
  if (ids.empty()) return;
  // The layout index is the number of faces minus one, held to the last layout: with three
  // layouts, two ids pick index 1 and five ids pick index 2.
  const int layout =
      std::clamp(static_cast<int>(ids.size()) - 1, 0, static_cast<int>(icons.size()) - 1);
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    icons[static_cast<size_t>(i)]->gameObject()->SetActive(i == layout);
  }
  icons[static_cast<size_t>(layout)]->Init(ids);
}

void ItemViewController::SetLastMessage() {
  std::string preview;
  const std::string& last = TimelineData->last_message;
  if (!last.empty()) {
    const std::optional<ChatData::LogBase> entry = ReadEntry(last);
    preview =
        entry ? PreviewOf(*entry) : Network::Response::MasterChat::List::GetChatMessage(last, true);
  }
  // Reached when nothing was said yet, and also when the last entry yields no text, such as a log
  // type without a preview.
  if (preview.empty() && currentChat) {
    if (const auto chat = ResponseCache::Tables().GetChat(currentChat->id))
      preview = chat->GetDefaultMessage(true, currentChat->is_skip != 0);
  }
  const Vec2 box = textMessage->transform()->rect().size();
  // The two-character sequence of backslash and n becomes a real line break before measuring, so
  // it counts towards the line limit.
  SetText(textMessage, Common::MessageUtility::GetEllipsis(
                           Replace(preview, "\\n", "\n"), textMessage,
                           {box.x - textMessage->fontSize, box.y}, kPreviewLines, true));
}

}  // namespace TAVRO::Chat::Top
