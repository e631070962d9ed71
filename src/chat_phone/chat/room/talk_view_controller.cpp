#include "chat_phone/chat/room/talk_view_controller.h"

#include "chat_phone/chat/room/input_form.h"
#include "chat_phone/chat/room/talk_history.h"
#include "chat_phone/chat/room/talk_item_picture.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "net/api/scenario.h"
#include "net/records/chat.h"
#include "net/server_config.h"
#include "scenario/commands/base.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/stage/asset_loader.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Room {
namespace {

using Adv::Data::ChatData;
using Common::MessageUtility;
using Localize::LocalizeManager;

void SetChildText(const Ref<GameObject>& row, std::string_view path, std::string text) {
  if (const Ref<Transform> part = row->transform()->Find(path)) {
    UIBase::SetText(part->gameObject()->GetComponent<Text>(), std::move(text));
  }
}

void ShowChild(const Ref<GameObject>& row, std::string_view path, bool shown) {
  if (const Ref<Transform> part = row->transform()->Find(path))
    part->gameObject()->SetActive(shown);
}

/// A line in the player's language as the reader sees it, with the names filled in.
std::string Readable(std::string line, int charaId) {
  line = MessageUtility::ReplaceSpace(line);
  if (charaId > 0) line = Adv::Message::ReplaceCallName(charaId, line);
  return Replace(Adv::Message::ReplaceName(line), "\\n", "\n");
}

/// The lines of a text of the script or the log, which holds every language, last line first.
std::vector<std::string> LinesNewestFirst(std::string_view text) {
  std::vector<std::string> lines = Adv::Message::SplitMessage(InPlayerLanguage(text));
  std::erase(lines, "");
  std::ranges::reverse(lines);
  return lines;
}

/// What may hide below the view before it no longer counts as at the bottom, besides the last
/// entry; and the height taken for an entry that cannot be measured.
constexpr float kUnderSlack = 57;

/// The player's name as the script writes it; the timeline shows the name chosen.
constexpr std::string_view kPlayerNameToken = "オナマエ";
constexpr float kDefaultItemHeight = 114;

/// The least pull past the top that loads an earlier chat.
constexpr float kLoadPrevPull = 20;

/// How long a character types: per UTF-16 unit of the text, and at least; and before a stamp.
constexpr float kTypingSecondsPerUnit = 0.05f;
constexpr float kTypingSecondsBase = 0.5f;
constexpr float kTypingSecondsMedia = 1.0f;

/// Sends a purchase of a chat picture or movie; true when the server sold it.
template <class Purchase>
StepOf<bool> Buy(Ref<Purchase> request) {
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true);
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false);
  co_return request->Status == Network::Status::Success &&
      request->response_data->api_status.Is(Network::AppStatus::Success);
}

/// Seconds a character types before a text: longer texts take longer.
float TypingSeconds(std::string_view message) {
  return static_cast<float>(Utf16Length(message)) * kTypingSecondsPerUnit + kTypingSecondsBase;
}

/// The log of a chat as the server saved it; null when it holds none.
Shared<ChatData::Data> SavedLog(const std::string& scenarioCode) {
  if (scenarioCode.empty()) return nullptr;
  return Adv::ScenarioValueFactory::GetChatData(
      Data::ScenarioSaveDataManager::GetByScenarioCode(scenarioCode));
}

}  // namespace

std::string InPlayerLanguage(std::string_view text) {
  return text.find('@') == std::string_view::npos ? std::string(text)
                                                  : MessageUtility::SplitByLanguage(text);
}

COMPONENT(Chat::Room::TalkViewController)

void TalkViewController::LoadIcon(const Ref<GameObject>& row, int charaId) const {
  const Ref<Transform> icon = row->transform()->Find("IconFrame/Icon");
  if (!icon || !snsData) return;
  for (const auto& user : snsData->users) {
    if (user.charaId != charaId || user.profileImage.empty()) continue;
    GeneralImageManager::Load(user.profileImage, icon->gameObject()->GetComponent<RawImage>());
    return;
  }
}

void TalkViewController::Init(Shared<Adv::Data::Sns> room) {
  snsData = std::move(room);
  DestroyAll();
  for (const Ref<GameObject>& prefab :
       {leftPrefab, rightPrefab, leftStampPrefab, rightStampPrefab, leftPicturePrefab,
        rightPicturePrefab, directionPrefab, separatorPrefab})
    prefab->SetActive(false);
  WillFullScreen.RemoveAllListeners();
  DidFullScreen.RemoveAllListeners();
  WireOutside(false);
  outsideTrigger->onClick = {this, [this](const PointerEventData&) {
                               if (!outsideDragged && inputForm->IsIn())
                                 StartCoroutine(FormOut(false));
                               outsideDragged = false;
                             }};
  // A drag beside the form still scrolls the timeline.
  outsideTrigger->onBeginDrag = {this, [this](const PointerEventData& data) {
                                   outsideDragged = true;
                                   scrollRect->OnBeginDrag(data);
                                 }};
  outsideTrigger->onDrag = {this,
                            [this](const PointerEventData& data) { scrollRect->OnDrag(data); }};
  outsideTrigger->onEndDrag = {
      this, [this](const PointerEventData& data) { scrollRect->OnEndDrag(data); }};
  scrollRect->SetVerticalNormalizedPosition(0);
  inputForm->Init();
  StartCoroutine(EndSelect(true));
}

void TalkViewController::Awake() {
  canvasGroupLoadPrev->alpha = 0;
  formUpY = inputForm->transform()->anchoredPosition.y;
  listRestY = transList->anchoredPosition.y;
}

void TalkViewController::WireOutside(bool on) { outsideTrigger->gameObject()->SetActive(on); }

bool TalkViewController::IsScreenUnder() const {
  const float contentHeight = content->rect().height;
  const float viewHeight = scrollRect->viewRect()->rect().height;
  if (contentHeight <= viewHeight) return false;
  float last = kDefaultItemHeight;
  if (!items.empty() && items.back().object) {
    const float height = items.back().object->transform()->rect().height;
    if (height > 0) last = height;
  }
  const float hiddenBelow = (contentHeight - viewHeight) * scrollRect->verticalNormalizedPosition();
  return hiddenBelow < last + kUnderSlack;
}

bool TalkViewController::IsWaitSelect() const {
  return content->rect().height > scrollRect->viewRect()->rect().height && !IsScreenUnder();
}

Step TalkViewController::StartSelect() {
  const Ref<TalkViewController> self = this;
  const float viewHeight = scrollRect->viewRect()->rect().height;
  selectMoveY =
      std::clamp(content->rect().height - (viewHeight - selectScrollMax), 0.0f, selectScrollMax);
  outsideDragged = false;
  inputForm->StartSelect({this, [this] { StartCoroutine(FormIn()); }});
  co_await FormIn();
}

Step TalkViewController::EndSelect(bool bImmediate) {
  const Ref<TalkViewController> self = this;
  WireOutside(false);
  const bool wasIn = inputForm->IsIn();
  inputForm->EndSelect();
  if (wasIn) co_await FormOut(bImmediate);
}

Step TalkViewController::FormIn() {
  const Ref<TalkViewController> self = this;
  const Coroutine move = StartCoroutine(ListMove());
  co_await inputForm->In();
  WireOutside(true);
  co_await NextFrame();
  move.Stop();
}

Step TalkViewController::FormOut(bool bImmediate) {
  const Ref<TalkViewController> self = this;
  const Coroutine move = StartCoroutine(ListMove());
  WireOutside(false);
  co_await inputForm->Out(bImmediate);
  co_await NextFrame();
  move.Stop();
}

Step TalkViewController::ListMove() {
  if (selectMoveY <= 0) co_return;
  const Ref<Transform> form = inputForm->transform();
  while (true) {
    const float up = (form->anchoredPosition.y - (formUpY - selectScrollMax)) / selectScrollMax;
    transList->anchoredPosition.y = listRestY + selectMoveY * std::clamp(up, 0.0f, 1.0f);
    co_await NextFrame();
  }
}

TalkSide TalkViewController::GetSide(int charaId) const {
  const int right = snsData ? snsData->rightCharaId : 0;
  return charaId == right ? TalkSide::Right : TalkSide::Left;
}

Ref<GameObject> TalkViewController::Place(const Ref<GameObject>& prefab, int id, TalkSide side,
                                          bool bRestore) {
  // The typing bubble stands under the id of the entry that follows it.
  const auto typing = std::ranges::find(items, id, &Item::id);
  if (typing != items.end() && typing->prefab == prefab && typing->object) return typing->object;
  const Ref<GameObject> row = Instantiate(prefab, content);
  row->name = fmt::format("Item{}", id);
  row->SetActive(true);
  Item item{.id = id, .side = side, .object = row, .prefab = prefab};
  if (typing != items.end()) {
    // Another kind of entry takes the typing bubble's place.
    row->transform()->SetSiblingIndex(typing->object->transform()->GetSiblingIndex());
    Destroy(typing->object);
    *typing = std::move(item);
  } else if (bRestore) {
    row->transform()->SetAsFirstSibling();
    items.insert(items.begin(), std::move(item));
  } else {
    items.push_back(std::move(item));
  }
  return row;
}

bool TalkViewController::IsAuto() const {
  return Main && Main->PlaySetting && Main->PlaySetting->menuManager &&
         Main->PlaySetting->menuManager->CurrentAutoPlayType != Adv::AutoPlayType::Off;
}

Step TalkViewController::AddWriting(int id, int charaId, std::string name, float time) {
  const Ref<TalkViewController> self = this;
  if (GetSide(charaId) != TalkSide::Left) co_return;
  if (IsAuto()) {
    SetReaded(charaId);
    co_return;
  }
  const Ref<GameObject> row = Place(leftPrefab, id, TalkSide::Left, false);
  ShowChild(row, "Column/Bubble/Text", false);
  ShowChild(row, "Column/Bubble/Writing", true);
  SetChildText(row, "Column/Name", Readable(InPlayerLanguage(name), 0));
  LoadIcon(row, charaId);
  SetReaded(charaId);
  co_await AutoScroll();
  if (Main) co_await Main->WaitForSecondsForChatWriting(time);
}

Step TalkViewController::Finish(Ref<GameObject> row, int charaId, std::string name, TalkSide side,
                                bool bReaded, bool bRestore) {
  SetChildText(row, "Column/Name", Readable(InPlayerLanguage(name), 0));
  if (side == TalkSide::Left) LoadIcon(row, charaId);
  if (side == TalkSide::Right) {
    // The player's own lines need no name; a character's on the right does.
    ShowChild(row, "Column/Name", snsData && snsData->rightCharaId != 0);
    if (bReaded) SetReadedAll();
    ShowReadMark(bRestore ? items.front() : items.back());
  }
  if (!bRestore) co_await AutoScroll();
}

Step TalkViewController::AddMessage(int id, int charaId, std::string name, std::string message,
                                    bool bReaded, bool bRestore, bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, TypingSeconds(message));
  if (!bRestore && (!Main || Main->IsCommandAbort())) co_return;
  const TalkSide side = GetSide(charaId);
  const Ref<GameObject> row =
      Place(side == TalkSide::Right ? rightPrefab : leftPrefab, id, side, bRestore);
  ShowChild(row, "Column/Bubble/Writing", false);
  ShowChild(row, "Column/Bubble/Text", true);
  SetChildText(row, "Column/Bubble/Text", Readable(message, charaId));
  co_await Finish(row, charaId, name, side, bReaded, bRestore);
}

Step TalkViewController::AddStamp(int id, int charaId, std::string name, std::string image,
                                  bool bRestore, bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, kTypingSecondsMedia);
  if (!bRestore && (!Main || Main->IsCommandAbort())) co_return;
  const TalkSide side = GetSide(charaId);
  const Ref<GameObject> row =
      Place(side == TalkSide::Right ? rightStampPrefab : leftStampPrefab, id, side, bRestore);
  if (const Ref<Transform> stamp = row->transform()->Find("Column/Stamp"))
    GeneralImageManager::Load(image, stamp->gameObject()->GetComponent<RawImage>());
  co_await Finish(row, charaId, name, side, false, bRestore);
}

TalkViewController::Item* TalkViewController::FindItem(int id) {
  const auto found = std::ranges::find(items, id, &Item::id);
  return found == items.end() ? nullptr : &*found;
}

Step TalkViewController::AddImage(int id, int charaId, std::string name, std::string image,
                                  int purchaseCost,
                                  Shared<Network::Response::SavedCheckPoint> photo, bool bRestore,
                                  bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, kTypingSecondsMedia);
  Item media{.id = id,
             .charaId = charaId,
             .MediaType = MediaType::Picture,
             .ImagePath = image,
             .PurchaseCost = purchaseCost,
             .PhotoData = std::move(photo)};
  co_await AddMedia(std::move(media), std::move(name), bRestore, bFirstMessage);
}

Step TalkViewController::AddMovie(int id, int charaId, std::string name, std::string image,
                                  int purchaseCost, std::string thumbnailImage,
                                  Shared<Network::Response::SavedCheckPoint> movie, bool bRestore,
                                  bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, kTypingSecondsMedia);
  Item media{.id = id,
             .charaId = charaId,
             .MediaType = MediaType::Movie,
             .ImagePath = image,
             .ThumbnailPath = thumbnailImage,
             .PurchaseCost = purchaseCost,
             .MovieData = std::move(movie)};
  co_await AddMedia(std::move(media), std::move(name), bRestore, bFirstMessage);
}

Step TalkViewController::AddMedia(Item media, std::string name, bool bRestore,
                                  bool /*bFirstMessage*/) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && (!Main || Main->IsCommandAbort())) co_return;
  const int id = media.id;
  const int charaId = media.charaId;
  const TalkSide side = GetSide(charaId);
  const Ref<GameObject> row =
      Place(side == TalkSide::Right ? rightPicturePrefab : leftPicturePrefab, id, side, bRestore);
  Item* placed = FindItem(id);
  const auto& saved = media.MediaType == MediaType::Movie ? media.MovieData : media.PhotoData;
  // Bought before: it costs nothing any more.
  if (saved && saved->is_get != 0) media.PurchaseCost = 0;
  placed->MediaType = media.MediaType;
  placed->ImagePath = media.ImagePath;
  placed->ThumbnailPath = media.ThumbnailPath;
  placed->PurchaseCost = media.PurchaseCost;
  placed->PhotoData = media.PhotoData;
  placed->MovieData = media.MovieData;
  placed->charaId = charaId;
  if (!bRestore) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ChatMessage);
  const Ref<TalkItemPicture> picture = row->GetComponentInChildren<TalkItemPicture>();
  const bool bought = media.PurchaseCost < 1;
  if (media.MediaType == MediaType::Movie) {
    co_await picture->SetMovie(media.ThumbnailPath, bRestore, bought);
  } else {
    co_await picture->SetImage(media.ImagePath, bRestore, bought);
  }
  picture->SetOnClick({this, [this, id] { StartCoroutine(OnFullScreen(id)); }});
  picture->SetCost(media.PurchaseCost);
  co_await Finish(row, charaId, name, side, false, bRestore);
}

Step TalkViewController::OnFullScreen(int id) {
  const Ref<TalkViewController> self = this;
  const Item* found = FindItem(id);
  if (!found) co_return;
  const Item item = *found;
  WillFullScreen.Invoke();
  const int owned = Data::ItemDataManager::NoctaCardTotalCount();
  if (owned < item.PurchaseCost) {
    const bool cancelled =
        co_await Shop::ShopShortageController::ShortageProc(item.PurchaseCost - owned);
    if (cancelled) {
      DidFullScreen.Invoke();
      co_return;
    }
  }
  bool bought = true;
  if (item.MediaType == MediaType::Picture && item.PhotoData) {
    auto request = New<Network::Api::ScenarioBuyPhoto>();
    request->post_data.photo_id = item.PhotoData->id;
    request->post_data.character_id = item.charaId;
    bought = co_await Buy(request);
  } else if (item.MediaType == MediaType::Movie && item.MovieData) {
    auto request = New<Network::Api::ScenarioBuyMovie>();
    request->post_data.movie_id = item.MovieData->id;
    request->post_data.character_id = item.charaId;
    bought = co_await Buy(request);
  } else if (item.MediaType == MediaType::None) {
    DidFullScreen.Invoke();
    co_return;
  }
  // A priced picture opens only once the server has sold it.
  if (item.PurchaseCost > 0 && !bought) {
    DidFullScreen.Invoke();
    co_return;
  }
  // A movie streams from the content server; a picture comes from the picture cache.
  const std::string path = item.MediaType == MediaType::Movie
                               ? Network::ServerConfig::AssetUrl() + "movie/" + item.ImagePath
                               : item.ImagePath;
  if (const auto viewer = Common::FullScreenViewMediaController::Create()) {
    co_await viewer->Open(item.MediaType, path, item.ThumbnailPath);
  }
  if (const Item* still = FindItem(id); still && still->object) {
    if (const auto picture = still->object->GetComponentInChildren<TalkItemPicture>())
      picture->SetCost(0);
  }
  DidFullScreen.Invoke();
}

Step TalkViewController::AddStageDirection(int id, std::string text, bool bRestore) {
  const Ref<GameObject> row = Place(directionPrefab, id, TalkSide::StageDirection, bRestore);
  SetChildText(row, "Text", Readable(text, 0));
  if (!bRestore) co_await AutoScroll();
}

Step TalkViewController::AddSeparator(int id, bool /*bImmediate*/, bool bRestore) {
  Place(separatorPrefab, id, TalkSide::StageDirection, bRestore);
  if (!bRestore) co_await AutoScroll();
}

int TalkViewController::OpponentCount() const {
  if (!snsData) return 0;
  return static_cast<int>(std::ranges::count_if(
      snsData->users, [&](const auto& user) { return user.charaId != snsData->rightCharaId; }));
}

void TalkViewController::ShowReadMark(const Item& item) {
  const int readers = static_cast<int>(item.readBy.size());
  ShowChild(item.object, "Column/Read", readers > 0);
  if (readers == 0) return;
  // A group room counts its readers; between two people "Read" says it all.
  const std::string label = LocalizeManager::Get("CHAT_READ");
  SetChildText(item.object, "Column/Read",
               OpponentCount() > 1 ? fmt::format("{} {}", label, readers) : label);
}

void TalkViewController::SetReaded(int charaId) {
  if (snsData && charaId == snsData->rightCharaId) return;
  for (Item& item : items) {
    if (item.side != TalkSide::Right || !item.readBy.insert(charaId).second) continue;
    ShowReadMark(item);
  }
}

void TalkViewController::SetReadedAll() {
  if (!snsData) return;
  for (const auto& user : snsData->users) SetReaded(user.charaId);
}

void TalkViewController::DestroyAll() {
  for (const Item& item : items) {
    if (item.object) Destroy(item.object);
  }
  items.clear();
}

Step TalkViewController::AutoScroll() {
  // The layout settles over the next frame; then the newest entry is at the bottom.
  co_await NextFrame();
  if (scrollRect && !scrollRect->isDragging()) scrollRect->SetVerticalNormalizedPosition(0);
}

Shared<Network::Response::SavedCheckPoint> TalkViewController::SavedPhoto(
    const std::string& code, const std::string& checkPoint, bool bPicture) {
  return bPicture ? Data::ScenarioSaveDataManager::GetPhoto(code, checkPoint)
                  : Data::ScenarioSaveDataManager::GetMovie(code, checkPoint);
}

Step TalkViewController::RestoreLog(Shared<ChatData::Data> data) {
  const Ref<TalkViewController> self = this;
  const std::vector<ChatData::LogBase> logs = data->logs;
  // The log's own chat, which for the chat above this one is not the room's.
  const std::string code =
      data->snsData ? data->snsData->scenarioCode : (snsData ? snsData->scenarioCode : "");
  for (auto entry = logs.rbegin(); entry != logs.rend(); ++entry) {
    switch (entry->type) {
      case ChatData::LogType::Message:
        for (const std::string& line : LinesNewestFirst(entry->message))
          co_await AddMessage(CurrentId() + 1, entry->charaId, entry->name, line, true, true,
                              false);
        break;
      case ChatData::LogType::Image:
        co_await AddImage(CurrentId() + 1, entry->charaId, entry->name, entry->image,
                          entry->purchaseCost, SavedPhoto(code, entry->checkPoint, true), true,
                          false);
        break;
      case ChatData::LogType::Movie:
        co_await AddMovie(CurrentId() + 1, entry->charaId, entry->name, entry->image,
                          entry->purchaseCost, entry->thumbnailImage,
                          SavedPhoto(code, entry->checkPoint, false), true, false);
        break;
      case ChatData::LogType::Stamp:
        co_await AddStamp(CurrentId() + 1, entry->charaId, entry->name, entry->image, true, false);
        break;
      case ChatData::LogType::StageDirection:
        for (const std::string& line : LinesNewestFirst(entry->message))
          co_await AddStageDirection(CurrentId() + 1, line, true);
        break;
      default:
        break;
    }
  }
}

Step TalkViewController::CreateChatLog(Shared<Adv::ScriptData> script,
                                       Shared<ChatData::Data> chatData, Ref<Adv::Main> main) {
  if (!script || !chatData) co_return;
  const Ref<Adv::Main> runner = main ? main : New<Adv::Main>();
  const std::vector<Adv::Command>& rows = script->commands;
  const auto indexOf = [&](auto matches, size_t from) {
    size_t index = from;
    while (index < rows.size() && !matches(rows[index])) ++index;
    return index;
  };
  size_t index = 0;
  if (const Adv::Command* last = script->GetById(chatData->executeCommandId)) {
    index = static_cast<size_t>(script->IndexOf(last)) + 1;
  }
  while (index < rows.size()) {
    const Adv::Command& row = rows[index];
    const std::string& keyword = row.commandName;
    if (keyword == "sns_end") break;
    if (keyword.starts_with("start_sel_")) {
      // The first answer is the one taken: the player's line, then its branch.
      const size_t answer = indexOf(
          [](const Adv::Command& each) {
            return each.commandName == "sel_text" || each.commandName == "sel_stamp";
          },
          index);
      if (answer >= rows.size()) break;
      const Adv::Command& taken = rows[answer];
      if (taken.commandName == "sel_text") {
        chatData->AddMessage(0, std::string(kPlayerNameToken),
                             MessageUtility::ReplaceSpace(taken.args[1]));
      } else {
        chatData->AddStamp(0, std::string(kPlayerNameToken), taken.args[1]);
      }
      index = indexOf(
                  [&](const Adv::Command& each) {
                    return each.commandName == "sel_label" && each.args[0] == taken.args[0];
                  },
                  answer) +
              1;
      continue;
    }
    if (keyword == "sel_label") {
      // The end of the branch taken: on past the others.
      index = indexOf([&](const Adv::Command& each) { return each.id == row.jumpId; }, index) + 1;
      continue;
    }
    if (keyword.starts_with("sns_") && row.id > 0) {
      if (const Ref<Adv::Commands::Base> command = Adv::CommandList::CreateInstance(keyword)) {
        command->Init(runner);
        command->SetCommand(row);
        co_await command->ExecForChatLog(chatData);
      }
    }
    ++index;
  }
}

Step TalkViewController::Restore() {
  const Ref<TalkViewController> self = this;
  if (talkHistory && Main && Main->PlaySetting) {
    const Ref<Adv::PlaySetting> setting = Main->PlaySetting;
    auto saved = SavedLog(setting->scenarioCode);
    // A chat marked read without being played is shown whole, from its script.
    const auto current = talkHistory->GetCurrentChat();
    if (current && current->is_skip != 0 && (!saved || saved->logs.empty())) {
      saved = MakeShared<ChatData::Data>();
      saved->snsData = snsData;
      co_await CreateChatLog(Main->script, saved, Main);
    }
    if (saved && !saved->logs.empty()) {
      setting->chatData = saved;
      co_await RestoreLog(saved);
      // Go on after the last line the log holds, never back.
      Adv::ScriptData* script = Main->script.get();
      if (const Adv::Command* last = script ? script->GetById(saved->executeCommandId) : nullptr)
        script->Progress = std::max(script->Progress, script->IndexOf(last));
    }
    co_await RestorePrevChat();
  }
  SetReadedAll();
  co_await AutoScroll();
  if (DidRestore) DidRestore();
}

bool TalkViewController::CanLoadPrev() const {
  return Main && Main->PlaySetting && talkHistory && talkHistory->CurrentViewChat &&
         talkHistory->TimelineData &&
         talkHistory->TimelineData->GetPreviouslyChat(talkHistory->CurrentViewChat);
}

void TalkViewController::Update() {
  const bool dragging = scrollRect->isDragging();
  const bool released = wasDragging && !dragging;
  wasDragging = dragging;
  // Below 0 the list is pulled down beyond its top.
  const float pulled = -content->anchoredPosition.y;
  if (released) canvasGroupLoadPrev->alpha = 0;
  if (loadingPrev || !CanLoadPrev()) return;
  if (dragging) canvasGroupLoadPrev->alpha = std::clamp(pulled / HistoryUpdateHeight, 0.0f, 1.0f);
  if (released && pulled >= kLoadPrevPull) StartCoroutine(LoadPrev());
}

Step TalkViewController::LoadPrev() {
  const Ref<TalkViewController> self = this;
  if (!CanLoadPrev()) co_return;
  loadingPrev = true;
  talkHistory->CurrentViewChat =
      talkHistory->TimelineData->GetPreviouslyChat(talkHistory->CurrentViewChat);
  Common::Loading::LoadingManager::SetSimpleLoading(true);
  const Ref<Adv::PlaySetting> setting = Main->PlaySetting;
  const bool wasPaused = setting->IsPause();
  setting->SetPause(true);
  scrollRect->SetVerticalNormalizedPosition(1);
  co_await RestorePrevChat();
  Common::Loading::LoadingManager::SetSimpleLoading(false);
  setting->SetPause(wasPaused);
  loadingPrev = false;
}

Step TalkViewController::RestorePrevChat() {
  const Ref<TalkViewController> self = this;
  const auto shown = talkHistory->CurrentViewChat;
  if (!shown) co_return;
  const std::string code = Network::Response::Chat::GetScenarioCode(shown->id).value_or("");
  auto prev = SavedLog(code);
  if ((!prev || prev->logs.empty()) && shown && shown->is_skip != 0 && Main->loader) {
    // Its log is written now and kept by the server, as if it had been read.
    const auto script = co_await Main->loader->LoadScript(code);
    if (script) {
      prev = MakeShared<ChatData::Data>();
      prev->snsData = snsData;
      co_await CreateChatLog(script, prev, nullptr);
      Network::Api::ScenarioEnd::PostData body;
      body.progress = prev->executeCommandId;
      body.scenario_value.push_back(Adv::ScenarioValueFactory::ScenarioEndChatData(*prev));
      co_await Adv::Manager::ScenarioEndApi(code, body);
    }
  }
  if (!prev || prev->logs.empty()) co_return;
  // The chat before this one shows above it, a line between them.
  co_await AddSeparator(CurrentId() + 1, true, true);
  co_await RestoreLog(prev);
}

}  // namespace TAVRO::Chat::Room
