#include "chat_phone/chat/top/item_view_controller.h"

#include "chat_phone/chat/room/talk_view_controller.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "engine/reflect/json.h"
#include "net/response_cache.h"
#include "scenario/data/chat_data.h"
#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Top {
namespace {

using Adv::Data::ChatData;
using Network::ResponseCache;

/// The preview of a saved log entry: the last page of a message, or what was sent.
std::string PreviewOf(const ChatData::LogBase& entry) {
  switch (entry.type) {
    case ChatData::LogType::Message: {
      std::string text =
          Common::MessageUtility::ReplaceSpace(Chat::Room::InPlayerLanguage(entry.message));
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

void ItemViewController::Init(Shared<TimelineList> room) {
  if (!room) return;
  TimelineData = std::move(room);
  masterSnsRoom = ResponseCache::Tables().GetSnsRoom(TimelineData->id);
  if (!masterSnsRoom) return;
  UpdateInfo();
  goNozokiRoot->SetActive(masterSnsRoom->IsNozoki());
  SetButtonListener(button, {this, [this] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (OnSelect) OnSelect(this);
                             }});
  SetUserIcon();
  RoomName = masterSnsRoom->title;
  SetText(textRoomName, RoomName);
  SetLastMessage();
}

void ItemViewController::UpdateInfo() {
  currentChat = TimelineData->GetCurrent();
  if (!currentChat) return;
  const auto& master = ResponseCache::Tables();
  const auto chat = master.GetChat(currentChat->id);
  const auto scenario = chat ? master.GetScenario(chat->scenario_id) : nullptr;
  if (!scenario) return;
  ScenarioCode = scenario->scenario_code;
  const int unread = std::max(TimelineData->GetUnreadNum(), 0);
  goBadgeRoot->SetActive(unread != 0);
  SetText(textBadgeNum, Format("{0:#,0}", unread));
  const bool read =
      currentChat->is_clear != 0 && currentChat->id == TimelineData->current_collection_id;
  SetColor(textRoomName, read ? colorRoomNameOrig : colorUnread);
}

void ItemViewController::SetUserIcon() {
  // The first member who talks to the player stands for the room.
  for (const auto& member : masterSnsRoom->character) {
    if (member->character_id == 0 || member->is_right != 0) continue;
    const auto character = ResponseCache::GetMasterCharacterFromId(member->character_id);
    if (character) GeneralImageManager::Load(character->SnsIconPath(), icon);
    return;
  }
}

void ItemViewController::SetLastMessage() {
  std::string preview;
  const std::string& last = TimelineData->last_message;
  if (!last.empty()) {
    const std::optional<ChatData::LogBase> entry = ReadEntry(last);
    preview =
        entry ? PreviewOf(*entry) : Network::Response::MasterChat::List::GetChatMessage(last, true);
  }
  if (preview.empty() && currentChat) {
    if (const auto chat = ResponseCache::Tables().GetChat(currentChat->id))
      preview = chat->GetDefaultMessage(true, currentChat->is_skip != 0);
  }
  SetText(textMessage, Replace(preview, "\\n", "\n"));
}

}  // namespace TAVRO::Chat::Top
