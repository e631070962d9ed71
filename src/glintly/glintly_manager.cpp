/*
 * Runs navigation between tabs and stacked windows, and sends what the player posts. Next and Prev
 * move through the windows: m_currentInfo describes the layer on top, and m_history holds the
 * layers under it, the tab itself being the entry of kind eNone. Comments and effects are first
 * gathered in one pending request per movie, and also added to the local data. A single sender
 * coroutine delivers them, started whenever a window opens or closes or the tab changes.
 * Favourites and friend requests go out directly.
 */
#include "glintly/glintly_manager.h"

#include "core/fade/fade_manager.h"
#include "core/input/back_button_manager.h"
#include "core/ui/ui_base.h"
#include "data/service/server_setting_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "net/api/friend.h"

namespace TAVRO::Glintly {
namespace {

using Network::Api::FlickreelOffFavorite;
using Network::Api::FlickreelOnFavorite;
using Network::Api::FlickreelSendComment;

constexpr auto kCommentQueue = Network::QueueType::AsyncQueue5;

/// What one send took from a pending request: the entries at its front when it left.
struct SentPart {
  // Holding the reference keeps the request valid until its sent entries have been removed.
  Ref<FlickreelSendComment> pending;
  size_t comments = 0;
  size_t effects = 0;
};

}  // namespace

COMPONENT(::TAVRO::Glintly::GlintlyManager)

void GlintlyManager::AwakeChild() {
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    m_tabs[i]->Init(Ref<GlintlyManager>(this));
    UIBase::AddToggleListener(m_tabs[i]->Toggle(), {this, [this, i](bool on) {
                                                      // A toggle also reports being switched off; only the
                                                      // tab switched on may become current.
                                                      if (!on) return;
                                                      m_currentTab = static_cast<int>(i);
                                                      m_tabs[i]->Init();
                                                    }});
  }
  for (const Ref<WindowBase>& window : m_window) window->Init(Ref<GlintlyManager>(this));
  if (const auto button = m_backButton->GetComponent<Button>())
    UIBase::SetButtonListener(button, {this, &GlintlyManager::OnPrev});
}

void GlintlyManager::Init() {
  m_history.clear();
  FadeManager::FadeIn(kFadeInSeconds);
  if (const Ref<TabBase> tab = CurrentTab()) tab->Init();
  // Without this setting the limit keeps its present value.
  if (const auto limit =
          Data::ServerSettingManager::Get(Network::ServerSettingType::FlickreelCommentLimit)) {
    m_commentLimit = limit->value;
  }
}

void GlintlyManager::OpenMovie(int movieId) { Open(EWindowKind::eMovie, {.m_movieId = movieId}); }

void GlintlyManager::OpenProfile(int userId) { Open(EWindowKind::eProfile, {.m_userId = userId}); }

void GlintlyManager::OpenCharaProfile(int charaId) {
  Open(EWindowKind::eProfile, {.m_charaId = charaId});
}

void GlintlyManager::OpenHashtagList(int tagId) {
  Open(EWindowKind::eHashtag, {.m_hashtagId = tagId});
}

void GlintlyManager::Open(EWindowKind kind, Param param) { StartCoroutine(Next(kind, param)); }

void GlintlyManager::OnPrev() { StartCoroutine(Prev()); }

void GlintlyManager::ChangeTab(int /*kind*/) {
  // Changing tabs drops the whole stack, so kind, order and history are reset together; a leftover
  // entry would let the back button return to a window of the old tab.
  m_currentWindow = EWindowKind::eNone;
  m_orderInLayer = 0;
  m_history.clear();
  ShowHeaderButtons();
  m_currentInfo.m_kind = EWindowKind::eNone;
  m_currentInfo.m_orderInLayer = 0;
  StartSenderUnlessRunning();
}

Step GlintlyManager::Next(EWindowKind kind, Param param) {
  // Only the first window covers the tab. Later ones open over another window, when the tab is
  // already suspended.
  if (m_currentWindow == EWindowKind::eNone) {
    if (const Ref<TabBase> tab = CurrentTab()) tab->Suspend();
  }
  m_orderInLayer += csORDER_IN_LAYER_COUNT;
  m_currentWindow = kind;
  ShowWindowAt(kind, m_orderInLayer);
  // m_currentInfo still describes the layer being left, since it is replaced only further down.
  // From a tab its kind is eNone and there is no window to slide out.
  const Ref<WindowBase> outgoing =
      m_currentInfo.m_kind != EWindowKind::eNone ? WindowOf(m_currentInfo.m_kind) : nullptr;
  if (outgoing) outgoing->Out(false);
  const Ref<WindowBase> incoming = WindowOf(kind);
  incoming->Enable();
  incoming->Init(param);
  incoming->In(true);
  // The layer being left is saved, not the new one. Opening a movie from a tab and then a profile
  // gives a history of tab, movie with the profile current, so one step back finds the movie with
  // its order and parameters.
  m_history.push_back(m_currentInfo);
  ShowHeaderButtons();
  m_currentInfo = {.m_kind = kind, .m_orderInLayer = m_orderInLayer, .m_param = param};
  SetHeaderOrderInLayer(m_orderInLayer);
  StartSenderUnlessRunning();
  // The same object may serve both layers (a profile opened from a profile): put away after its
  // slide, it would leave the new layer blank.
  if (!outgoing || outgoing == incoming) co_return;
  // The window is tested again on each pass and after the wait, as it may be gone by then.
  co_await While([&] { return outgoing && outgoing->IsPlayingInOut(); });
  if (outgoing) outgoing->Disable();
}

Step GlintlyManager::Prev() {
  // With no layer beneath, going back leaves the screen.
  if (m_history.empty()) {
    OnExit();
    co_return;
  }
  // A copy is needed, because the entry is popped below while its values are still in use.
  const History prev = m_history.back();
  const Ref<WindowBase> incoming = WindowOf(prev.m_kind);
  if (prev.m_kind == EWindowKind::eNone) {
    if (const Ref<TabBase> tab = CurrentTab()) tab->Resume();
  } else {
    ShowWindowAt(prev.m_kind, prev.m_orderInLayer);
    incoming->In(false);
    // The one object of this kind may have shown something else since, so it is filled again from
    // the saved parameters.
    incoming->Init(prev.m_param);
  }
  const Ref<WindowBase> outgoing = WindowOf(m_currentWindow);
  // Back to a layer of the same kind, the one object slides in again: sent out and put away, it
  // would leave the layer returned to blank.
  if (outgoing && outgoing != incoming) outgoing->Out(true);
  // The header stays above the closing window until it has gone.
  SetHeaderOrderInLayer(m_orderInLayer);
  // All three records of the current layer change together and the history shrinks before the
  // header is refreshed, since its buttons depend on whether the history is empty.
  m_orderInLayer = prev.m_orderInLayer;
  m_currentInfo = prev;
  m_currentWindow = prev.m_kind;
  m_history.pop_back();
  ShowHeaderButtons();
  StartSenderUnlessRunning();
  if (!outgoing || outgoing == incoming) co_return;
  co_await While([&] { return outgoing && outgoing->IsPlayingInOut(); });
  if (outgoing) outgoing->Disable();
}

void GlintlyManager::ShowWindowAt(EWindowKind kind, int order) {
  const Ref<WindowBase> window = WindowOf(kind);
  window->gameObject()->SetActive(true);
  if (const auto canvas = window->GetComponent<Canvas>()) canvas->sortingOrder = order;
}

void GlintlyManager::ShowHeaderButtons() {
  m_backButton->SetActive(!m_history.empty());
  m_homeButton->SetActive(m_history.empty());
}

void GlintlyManager::SetHeaderOrderInLayer(int layer) {
  for (const Ref<Canvas>& canvas : m_headerCanvas)
    canvas->sortingOrder = layer + kHeaderOrderOffset;
}

Ref<WindowBase> GlintlyManager::WindowOf(EWindowKind kind) const {
  const int index = ToInt(kind);
  // A kind whose number is no index into the window list gives null, so callers that may pass
  // eNone have to test the result.
  if (index < 0 || index >= static_cast<int>(m_window.size())) return nullptr;
  return m_window[index];
}

Ref<TabBase> GlintlyManager::CurrentTab() const {
  if (m_currentTab < 0 || m_currentTab >= static_cast<int>(m_tabs.size())) return nullptr;
  return m_tabs[m_currentTab];
}

// Looks for the movie's request and makes one only when `create` is set, so that a mere check
// leaves no empty request to be sent.
Ref<GlintlyManager::SendCommentApi> GlintlyManager::PendingFor(int movieId, bool create) {
  for (const auto& pending : m_sendComments) {
    if (pending->post_data.flickreel_id == movieId) return pending;
  }
  if (!create) return nullptr;
  auto pending = New<SendCommentApi>();
  pending->post_data.flickreel_id = movieId;
  m_sendComments.push_back(pending);
  return pending;
}

bool GlintlyManager::RegistComment(int movieId, int msec, const std::vector<int>& commentIds) {
  const Ref<SendCommentApi> pending = PendingFor(movieId, false);
  const auto movie = Data::FlickreelDataManager::GetMovie(movieId);
  int count = movie ? movie->comment_count : 0;
  // Comments still waiting count towards the limit too. With a limit of 10, a movie with 8
  // comments and 2 pending takes no more.
  if (pending) count += static_cast<int>(pending->post_data.comment.size());
  if (count >= m_commentLimit) return false;
  SendCommentApi::Comment entry{.start_msec = msec};
  for (const int id : commentIds) entry.post_comment.push_back({.comment_id = id});
  // The request is created only after the limit check has passed.
  PendingFor(movieId, true)->post_data.comment.push_back(std::move(entry));
  Data::FlickreelDataManager::AddUserComment(movieId, msec, commentIds);
  return true;
}

bool GlintlyManager::RegistEffect(int movieId, int msec, int effectId) {
  PendingFor(movieId, true)
      ->post_data.effect.push_back({.effect_id = effectId, .start_msec = msec});
  Data::FlickreelDataManager::AddUserEffect(movieId, msec, effectId);
  return true;
}

void GlintlyManager::StartSenderUnlessRunning() {
  // Two senders at once could copy the same entries and post them twice, and each would then erase
  // them from the front.
  if (!m_sender.IsRunning()) m_sender = StartCoroutine(_SendComment());
}

// Each pending request goes out as a copy of what it holds now. Postings made while it travels
// stay behind in the pending request for the next send, and only what was delivered is taken out.
Step GlintlyManager::_SendComment() {
  std::vector<SentPart> delivered;
  // The loop walks a copy of the list, because a posting during a send may add a request to
  // m_sendComments.
  const auto pendings = m_sendComments;
  for (const Ref<SendCommentApi>& pending : pendings) {
    auto copy = New<SendCommentApi>();
    copy->post_data.flickreel_id = pending->post_data.flickreel_id;
    copy->post_data.comment = pending->post_data.comment;
    copy->post_data.effect = pending->post_data.effect;
    // On a background queue of their own, so that a slow send holds up no video's start.
    co_await copy->Send(kCommentQueue);
    // A refusal is an answer too: sent again, the same entries would only be refused again.
    const bool answered =
        copy->Status == Network::Status::Success || copy->Status == Network::Status::ApiError;
    // Unanswered entries stay pending and go out with a later run of the sender.
    if (!answered) continue;
    // The sizes come from the copy, as the pending request may have grown meanwhile.
    delivered.push_back({pending, copy->post_data.comment.size(), copy->post_data.effect.size()});
  }
  for (const SentPart& sent : delivered) {
    auto& data = sent.pending->post_data;
    // New entries are added at the back, so the delivered ones are still at the front. If 3 were
    // sent and 1 was posted meanwhile, the first 3 go and the fourth waits.
    data.comment.erase(data.comment.begin(), data.comment.begin() + sent.comments);
    data.effect.erase(data.effect.begin(), data.effect.begin() + sent.effects);
    // A request with anything left stays in the list for the next send.
    if (data.comment.empty() && data.effect.empty()) std::erase(m_sendComments, sent.pending);
  }
}

void GlintlyManager::SendFav(int movieId, bool isOn) { StartCoroutine(_SendFav(movieId, isOn)); }

Step GlintlyManager::_SendFav(int movieId, bool isOn) {
  if (isOn) {
    auto request = New<FlickreelOnFavorite>();
    request->post_data.flickreel_id = movieId;
    co_await request->Send(true);
  } else {
    auto request = New<FlickreelOffFavorite>();
    request->post_data.flickreel_id = movieId;
    co_await request->Send(true);
  }
}

void GlintlyManager::SendFriendRequest(int userId) { StartCoroutine(_SendFriendRequest(userId)); }

Step GlintlyManager::_SendFriendRequest(int userId) {
  auto request = New<Network::Api::UserRequestFriend>();
  request->post_data.friend_id = userId;
  co_await request->Send(false);
}

}  // namespace TAVRO::Glintly
