#include "chat_phone/chat/room/talk_view_controller.h"

#include "chat_phone/chat/room/input_form.h"
#include "chat_phone/chat/room/talk_history.h"
#include "content/images/general_image_manager.h"
#include "core/animation/tween_func.h"
#include "data/items/item_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout_group.h"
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

/// A line in the player's language as the reader sees it, with the names filled in.
std::string Readable(std::string line, int charaId) {
  line = MessageUtility::ReplaceSpace(line);
  if (charaId > 0) line = Adv::Message::ReplaceCallName(charaId, line);
  return Replace(Adv::Message::ReplaceName(line), "\\n", "\n");
}

/// What may hide below the view before it no longer counts as at the bottom, besides the last
/// entry; and the height taken for an entry that cannot be measured.
constexpr float kUnderSlack = 57;

constexpr float kDefaultItemHeight = 114;
/// A timeline of fewer entries draws them all; a longer one only those within so many view
/// heights of the view: drawn whole, a chat of a thousand entries would cost every frame for the
/// entries out of sight (the chat scroll benchmark).
constexpr std::ptrdiff_t kCullFrom = 60;
constexpr float kShowReach = 1;
constexpr float kKeepReach = 2;
/// How long the view takes to slide to the newest entry.
constexpr float kAutoScrollSeconds = 0.25f;
/// How near the bottom the view must come before the someone-is-writing mark goes.
constexpr float kBottomSlack = 0.01f;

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
  co_return request->IsSuccess();
}

/// Seconds a character types before a text: longer texts take longer.
float TypingSeconds(std::string_view message) {
  return static_cast<float>(Utf16Length(message)) * kTypingSecondsPerUnit + kTypingSecondsBase;
}

}  // namespace

std::string InPlayerLanguage(std::string_view text) {
  return text.find('@') == std::string_view::npos ? std::string(text)
                                                  : MessageUtility::SplitByLanguage(text);
}

COMPONENT(Chat::Room::TalkViewController)

void TalkViewController::Init(Shared<Adv::Data::Sns> room, MoveRootFactory factory) {
  WireOutside(false);
  snsData = std::move(room);
  createMoveRoot = std::move(factory);
  DestroyAll();
  WireInput();
  // The pointer never reports a drag as a tap, so a drag needs no mark of its own here: one kept
  // until the next tap would swallow that tap.
  outsideTrigger->onClick = {this, [this](const PointerEventData&) {
                               if (inputForm->IsIn()) StartCoroutine(FormOut(false));
                             }};
  // A drag beside the form still scrolls the timeline.
  outsideTrigger->onBeginDrag = {
      this, [this](const PointerEventData& data) { scrollRect->OnBeginDrag(data); }};
  outsideTrigger->onDrag = {this,
                            [this](const PointerEventData& data) { scrollRect->OnDrag(data); }};
  outsideTrigger->onEndDrag = {
      this, [this](const PointerEventData& data) { scrollRect->OnEndDrag(data); }};
  scrollRect->SetVerticalNormalizedPosition(0);
  StartCoroutine(EndSelect(true));
  inputForm->Init();
  WillFullScreen.RemoveAllListeners();
  DidFullScreen.RemoveAllListeners();
  coWritingOutsideDeactiver.Stop();
  // The stopped step hid the mark itself: left up, the last room's typing would show in this one.
  goWritingOutside->SetActive(false);
}

void TalkViewController::WireInput() {
  backForAdv = {};
  // A drag is never a tap (see the area beside the form above).
  inputTrigger->onClick = {this, [this](const PointerEventData&) { OnTap(); }};
  inputTrigger->onBeginDrag = {
      this, [this](const PointerEventData& data) { scrollRect->OnBeginDrag(data); }};
  inputTrigger->onDrag = {this, [this](const PointerEventData& data) { scrollRect->OnDrag(data); }};
  inputTrigger->onEndDrag = {this,
                             [this](const PointerEventData& data) { scrollRect->OnEndDrag(data); }};
}

void TalkViewController::OnTap() {
  // In a story the tap leaves the chat instead.
  if (backForAdv) {
    backForAdv();
  } else {
    IsClick = true;
  }
}

void TalkViewController::SetBackForAdv(Action<> action) { backForAdv = std::move(action); }

void TalkViewController::Awake() {
  for (Ref<LayoutElement>* spacer : {&spacerTop, &spacerBottom}) {
    *spacer = GameObject::Create("Spacer", content)->AddComponent<LayoutElement>();
    (*spacer)->gameObject()->SetActive(false);
  }
  for (const Ref<Component>& prefab :
       {Ref<Component>(leftPrefab), Ref<Component>(rightPrefab), Ref<Component>(directionPrefab),
        Ref<Component>(separatorPrefab)})
    SetActive(prefab, false);
  goWritingOutside->SetActive(false);
  canvasGroupLoadPrev->alpha = 0;
}

Step TalkViewController::FadeIn(float seconds) {
  const Ref<TalkViewController> self = this;
  const float from = canvasGroup->alpha;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::deltaTime()) {
    canvasGroup->alpha = std::lerp(from, 1.0f, elapsed / seconds);
    co_await NextFrame();
  }
  canvasGroup->alpha = 1;
}

void TalkViewController::WireOutside(bool on) { outsideTrigger->gameObject()->SetActive(on); }

bool TalkViewController::IsScreenUnder() const {
  const float contentHeight = content->rect().height;
  const float viewHeight = scrollRect->viewRect()->rect().height;
  if (contentHeight <= viewHeight) return false;
  float last = kDefaultItemHeight;
  if (!items.empty() && items.back()) {
    const float height = items.back()->transform()->rect().height;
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
  const Ref<TalkViewController> self = this;
  if (!transList || !inputForm || !inputForm->AnmInOut() || selectMoveY <= 0) co_return;
  // The list follows the form in proportion, from where both stand as the slide starts.
  const Ref<Transform> form = inputForm->transform();
  const float listStart = transList->anchoredPosition.y;
  const float formStart = form->anchoredPosition.y;
  while (self) {
    transList->anchoredPosition.y =
        listStart + selectMoveY * (form->anchoredPosition.y - formStart) / selectScrollMax;
    co_await NextFrame();
  }
}

TalkSide TalkViewController::GetSide(int charaId) const {
  const int right = snsData ? snsData->rightCharaId : 0;
  return charaId == right ? TalkSide::Right : TalkSide::Left;
}

Ref<TalkItemBase> TalkViewController::FindItem(int id) const {
  const auto found = std::ranges::find_if(
      items, [id](const Ref<TalkItemBase>& item) { return item && item->Id == id; });
  return found == items.end() ? nullptr : *found;
}

void TalkViewController::Place(const Ref<TalkItemBase>& item, bool bRestore) {
  if (bRestore) {
    item->transform()->SetAsFirstSibling();
    items.insert(items.begin(), item);
  } else {
    items.push_back(item);
  }
}

Ref<TalkItem> TalkViewController::AddItem(TalkSide side, int id, int charaId, std::string name,
                                          bool bRestore) {
  // The typing bubble stands under the id of the entry that follows it, and becomes it.
  if (const Ref<TalkItemBase> found = FindItem(id)) return found.As<TalkItem>();
  const Ref<TalkItem> prefab = side == TalkSide::StageDirection ? directionPrefab
                               : side == TalkSide::Right        ? rightPrefab
                                                                : leftPrefab;
  if (!prefab) return nullptr;
  const Ref<TalkItem> item = Instantiate(prefab, content);
  item->gameObject()->name = fmt::format("Item{}", id);
  item->gameObject()->SetActive(true);
  item->Init(side, id, charaId, snsData, Readable(InPlayerLanguage(name), 0));
  Place(item, bRestore);
  return item;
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
  const Ref<TalkItem> item = AddItem(TalkSide::Left, id, charaId, std::move(name), false);
  if (!item) co_return;
  item->SetWriting();
  SetReaded(charaId);
  co_await AutoScroll();
  if (content->rect().height > scrollRect->viewRect()->rect().height && !IsScreenUnder()) {
    goWritingOutside->SetActive(true);
    if (!coWritingOutsideDeactiver.IsRunning())
      coWritingOutsideDeactiver = StartCoroutine(WritingOutsideDeactiver());
  }
  if (Main) co_await Main->WaitForSecondsForChatWriting(time);
  goWritingOutside->SetActive(false);
}

Step TalkViewController::WritingOutsideDeactiver() {
  const Ref<TalkViewController> self = this;
  while (scrollRect && scrollRect->verticalNormalizedPosition() > kBottomSlack)
    co_await NextFrame();
  goWritingOutside->SetActive(false);
}

Step TalkViewController::AddMessage(int id, int charaId, std::string name, std::string message,
                                    bool bReaded, bool bRestore, bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, TypingSeconds(message));
  // A restored entry is drawn even while a skip aborts the command: the rebuilt log would
  // otherwise lose the entries restored during the skip.
  if (!bRestore && (!Main || Main->IsCommandAbort())) co_return;
  const Ref<TalkItem> item = AddItem(GetSide(charaId), id, charaId, std::move(name), bRestore);
  if (!item) co_return;
  co_await item->SetMessage(Readable(message, charaId), bRestore);
  if (bRestore || bReaded) SetReadedAll();
  if (!bRestore) co_await AutoScroll();
}

StepOf<Ref<TalkItem>> TalkViewController::AddMediaItem(int id, int charaId, std::string name,
                                                       bool bRestore, bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  if (!bRestore && !bFirstMessage) co_await AddWriting(id, charaId, name, kTypingSecondsMedia);
  // Restored entries stay whole during a skip, as in AddMessage.
  if (!bRestore && (!Main || Main->IsCommandAbort())) co_return nullptr;
  co_return AddItem(GetSide(charaId), id, charaId, std::move(name), bRestore);
}

Step TalkViewController::AddStamp(int id, int charaId, std::string name, std::string image,
                                  bool bRestore, bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  const Ref<TalkItem> item =
      co_await AddMediaItem(id, charaId, std::move(name), bRestore, bFirstMessage);
  if (!item) co_return;
  co_await item->SetStamp(std::move(image), bRestore);
  if (!bRestore) co_await AutoScroll();
}

TalkItem::FullScreenAction TalkViewController::FullScreenAction() {
  return {this, [this](Ref<TalkItem> item) { StartCoroutine(OnFullScreen(std::move(item))); }};
}

Step TalkViewController::AddImage(int id, int charaId, std::string name, std::string image,
                                  int purchaseCost,
                                  Shared<Network::Response::SavedCheckPoint> photo, bool bRestore,
                                  bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  const Ref<TalkItem> item =
      co_await AddMediaItem(id, charaId, std::move(name), bRestore, bFirstMessage);
  if (!item) co_return;
  co_await item->SetImage(std::move(image), purchaseCost, FullScreenAction(), std::move(photo),
                          bRestore);
  if (!bRestore) co_await AutoScroll();
}

Step TalkViewController::AddMovie(int id, int charaId, std::string name, std::string image,
                                  int purchaseCost, std::string thumbnailImage,
                                  Shared<Network::Response::SavedCheckPoint> movie, bool bRestore,
                                  bool bFirstMessage) {
  const Ref<TalkViewController> self = this;
  const Ref<TalkItem> item =
      co_await AddMediaItem(id, charaId, std::move(name), bRestore, bFirstMessage);
  if (!item) co_return;
  co_await item->SetMovie(std::move(image), purchaseCost, std::move(thumbnailImage),
                          FullScreenAction(), std::move(movie), bRestore);
  if (!bRestore) co_await AutoScroll();
}

Step TalkViewController::OnFullScreen(Ref<TalkItem> item) {
  const Ref<TalkViewController> self = this;
  WillFullScreen.Invoke();
  const int owned = Data::ItemDataManager::NoctaCardTotalCount();
  if (owned < item->PurchaseCost) {
    const bool cancelled =
        co_await Shop::ShopShortageController::ShortageProc(item->PurchaseCost - owned);
    if (cancelled) {
      DidFullScreen.Invoke();
      co_return;
    }
  }
  bool bought = true;
  if (item->MediaType == MediaType::Picture && item->PhotoData) {
    auto request = New<Network::Api::ScenarioBuyPhoto>();
    request->post_data.photo_id = item->PhotoData->id;
    request->post_data.character_id = item->charaId;
    bought = co_await Buy(request);
  } else if (item->MediaType == MediaType::Movie && item->MovieData) {
    auto request = New<Network::Api::ScenarioBuyMovie>();
    request->post_data.movie_id = item->MovieData->id;
    request->post_data.character_id = item->charaId;
    bought = co_await Buy(request);
  } else if (item->MediaType == MediaType::None) {
    DidFullScreen.Invoke();
    co_return;
  }
  // A priced picture opens only once the server has sold it. Sold, it costs nothing more: at the
  // next tap the balance check would otherwise send a player now short of its price to the shop
  // for a picture they own.
  if (item->PurchaseCost > 0) {
    if (!bought) {
      DidFullScreen.Invoke();
      co_return;
    }
    item->SetBought();
  }
  // A movie streams from the content server; a picture comes from the picture cache.
  const std::string path = item->MediaType == MediaType::Movie
                               ? Network::ServerConfig::AssetUrl() + "movie/" + item->ImagePath
                               : item->ImagePath;
  if (const Ref<Common::FullScreenViewMediaController> viewer = createMoveRoot()) {
    co_await viewer->Open(item->MediaType, path, item->ThumbnailPath);
  }
  if (item) item->SetPaid();
  DidFullScreen.Invoke();
}

Step TalkViewController::AddStageDirection(int id, std::string text, bool bRestore) {
  const Ref<TalkViewController> self = this;
  const Ref<TalkItem> item = AddItem(TalkSide::StageDirection, id, 0, "", bRestore);
  if (!item) co_return;
  co_await item->SetStageDirection(Readable(text, 0), bRestore);
  if (!bRestore) co_await AutoScroll();
}

Step TalkViewController::AddSeparator(int id, bool bImmediate, bool bRestore) {
  const Ref<TalkViewController> self = this;
  if (!separatorPrefab) co_return;
  const Ref<TalkItemBase> separator = Instantiate(separatorPrefab, content);
  separator->gameObject()->name = fmt::format("Item{}", id);
  separator->gameObject()->SetActive(true);
  separator->Id = id;
  Place(separator, bRestore);
  if (!bImmediate) co_await AutoScroll();
}

void TalkViewController::SetReaded(int charaId) {
  for (const Ref<TalkItemBase>& item : items) {
    if (item) item->SetReaded(charaId);
  }
}

void TalkViewController::SetReadedAll() {
  if (!snsData) return;
  std::vector<int> members;
  for (const auto& user : snsData->users) members.push_back(user.charaId);
  for (const Ref<TalkItemBase>& item : items) {
    if (item) item->SetReaded(members);
  }
}

void TalkViewController::DestroyAll() {
  for (const Ref<TalkItemBase>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
  // Before the first Awake of a room that starts hidden there are none yet.
  SetActive(spacerTop, false);
  SetActive(spacerBottom, false);
}

Step TalkViewController::AutoScroll() {
  const Ref<TalkViewController> self = this;
  // The new bubble is laid out over two frames.
  co_await NextFrame();
  co_await NextFrame();
  if (!self) co_return;
  if (const auto fitter = content->gameObject()->GetComponent<ContentSizeFitter>())
    fitter->SetLayoutVertical();
  // A reader who has scrolled up stays where they are.
  if (!IsScreenUnder()) co_return;
  // Position 0 is the bottom: the view slides from where it stands down to it, easing out.
  const float from = scrollRect->verticalNormalizedPosition();
  const Ref<OrbisUtil::Tween::TweenFunc> slide = OrbisUtil::Tween::TweenFunc::Begin(
      gameObject(), kAutoScrollSeconds,
      {this, [this, from](float t) { scrollRect->SetVerticalNormalizedPosition((1 - t) * from); }});
  slide->easeType = EaseType::easeOutQuad;
  while (self && slide && slide->enabled()) co_await NextFrame();
}
void TalkViewController::CullFarItems() {
  for (const Ref<TalkItemBase>& item : items) {
    if (item) item->MeasureShown();
  }
  if (std::ssize(items) < kCullFrom) return;
  const auto group = content->gameObject()->GetComponent<VerticalLayoutGroup>();
  const float spacing = group ? group->spacing : 0;
  // From the content's top down: where each entry begins, and what the view shows.
  std::vector<float> tops;
  tops.reserve(items.size() + 1);
  float at = group ? group->padding.top : 0;
  for (const Ref<TalkItemBase>& item : items) {
    tops.push_back(at);
    at += (item ? item->ShownHeight() : 0) + spacing;
  }
  tops.push_back(at);
  const float viewTop = content->anchoredPosition.y;
  const float viewBottom = viewTop + scrollRect->viewRect()->rect().height;
  const auto near = [&](float reach) {
    const auto first = std::ranges::upper_bound(tops, viewTop - reach) - tops.begin() - 1;
    const auto last = std::ranges::lower_bound(tops, viewBottom + reach) - tops.begin();
    return std::pair(std::max<std::ptrdiff_t>(first, 0),
                     std::min<std::ptrdiff_t>(last, std::ssize(items)));
  };
  // Entries come back within a view's height, and go only beyond twice that, so that a reader
  // scrolling to and fro does not make them come and go at every frame.
  const float view = viewBottom - viewTop;
  const auto [shownFrom, shownTo] = near(view * kShowReach);
  const auto [keptFrom, keptTo] = near(view * kKeepReach);
  for (std::ptrdiff_t index = 0; index < std::ssize(items); ++index) {
    const Ref<TalkItemBase>& item = items[index];
    if (!item) continue;
    if (index >= shownFrom && index < shownTo) {
      item->SetCulled(false);
    } else if (index < keptFrom || index >= keptTo) {
      item->SetCulled(true);
    }
  }
  // The culled entries lie at both ends: a spacer takes the place of each run.
  std::ptrdiff_t above = 0;
  while (above < std::ssize(items) && items[above] && items[above]->IsCulled()) ++above;
  std::ptrdiff_t below = std::ssize(items);
  while (below > above && items[below - 1] && items[below - 1]->IsCulled()) --below;
  SetSpacer(spacerTop, 0, above, spacing);
  SetSpacer(spacerBottom, below, std::ssize(items), spacing);
  spacerTop->transform()->SetAsFirstSibling();
  spacerBottom->transform()->SetAsLastSibling();
}

void TalkViewController::SetSpacer(const Ref<LayoutElement>& spacer, std::ptrdiff_t from,
                                   std::ptrdiff_t to, float spacing) {
  spacer->gameObject()->SetActive(to > from);
  float height = 0;
  for (std::ptrdiff_t index = from; index < to; ++index) {
    if (items[index]) height += items[index]->ShownHeight();
  }
  // One slot of spacing goes with the spacer itself.
  spacer->preferredHeight =
      height + static_cast<float>(std::max<std::ptrdiff_t>(to - from - 1, 0)) * spacing;
}

void TalkViewController::Update() {
  CullFarItems();
  UpdatePull();
}

}  // namespace TAVRO::Chat::Room
