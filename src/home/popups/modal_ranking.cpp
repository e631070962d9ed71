/*
 * Shows an event's ranking as one coroutine: it reports the popup as viewed, loads pictures behind
 * a loading overlay, lays out language, colour and player rows, and opens. The close button and
 * the back key raise a flag, after which it waits for the report to finish before it closes and
 * destroys itself. Picture loads are wrapped so that a failure ends the wait with a null texture
 * and the layout goes on.
 */
#include "home/popups/modal_ranking.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/save/save_data.h"
#include "home/icons/app_icon_creator.h"
#include "net/api/ranking.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Modal::Ranking {
namespace {

using Common::Loading::LoadingManager;
using MasterEvent = Shared<Network::Response::MasterEvent::List>;

/// English, when no root is the player's language.
constexpr int kFallbackLanguageRoot = 2;
// Kept as text because it goes through the same parse as a colour from the event's row.
constexpr std::string_view kDefaultRankColour = "#FFFFFF";
/// The first rows show the players' large icons.
constexpr int kLargeIconRows = 3;

/// Loads a server picture and ends once it has come or failed; null when it failed.
StepOf<Ref<Texture>> LoadRankingPicture(std::string path) {
  struct Arrival {
    bool done = false;
    Ref<Texture> texture;
  };
  // Both callbacks share this with the coroutine. The error one sets done alone, so the wait ends
  // and the texture stays null.
  const auto arrival = MakeShared<Arrival>();
  GeneralImageManager::Load(path,
                            {GeneralImageManager::Instance(),
                             [arrival](Ref<Texture> texture) {
                               arrival->texture = texture;
                               arrival->done = true;
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, {}, true,
                            {GeneralImageManager::Instance(),
                             [arrival](AssetBundles::AssetBundleError) { arrival->done = true; }});
  co_await While([arrival] { return !arrival->done; });
  co_return arrival->texture;
}

}  // namespace

COMPONENT(ModalRanking)

void ModalRanking::OnEnable() {
  backAction = {this, &ModalRanking::closeAction};
  BackButtonManager::SetBackAction(backAction);
}

void ModalRanking::OnDisable() { BackButtonManager::DelBackAction(backAction); }

Step ModalRanking::Open(ReleaseEvent releaseEvent, Ranking ranking) {
  if (!releaseEvent || !ranking) {
    Destroy(gameObject());
    co_return;
  }
  // Sent at the start, so that the reply can arrive while the player reads; it is waited for after
  // the close, behind the loading overlay.
  const auto viewed = CallViewPopup(releaseEvent->id);

  const auto& tables = Network::ResponseCache::Tables();
  const MasterEvent masterEvent = tables.GetMasterEvent(releaseEvent->id);
  const auto eventItem = tables.GetMasterEventItem(releaseEvent->id);
  const auto item = eventItem ? tables.GetItem(eventItem->item_id) : nullptr;
  Ref<Texture> itemTexture;
  if (eventItem && item) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    if (masterEvent) co_await LoadEventTex(masterEvent);
    itemTexture = co_await LoadRankingPicture(Format("IconItem/icon_item_{0}", item->item_code));
    LoadingManager::SetSimpleLoading(false);
  }
  ShowLanguageRoot();
  TintRankings(masterEvent);
  SetUsers(ranking, itemTexture);

  bClose = false;
  if (buttonClose) {
    buttonClose->Init(Localize::LocalizeManager::Get("MODAL_RANKING_CLOSE"),
                      {this, &ModalRanking::closeAction});
  }
  co_await ModalBase::Open();
  co_await While([this] { return !bClose; });

  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await While([viewed] { return !viewed->IsFinished; });
  LoadingManager::SetSimpleLoading(false);
  co_await Close();
  Destroy(gameObject());
}

Ref<Network::Api::RankingViewPopup> ModalRanking::CallViewPopup(int eventId) {
  const auto viewed = New<Network::Api::RankingViewPopup>();
  viewed->post_data.event_id = eventId;
  viewed->Send(Network::QueueType::Sync);
  return viewed;
}

// The two pictures are independent: a failed banner leaves its image as it is, and the icon is
// still tried. The icon's object is switched on only after its picture has come.
Step ModalRanking::LoadEventTex(MasterEvent masterEvent) {
  const std::string banner =
      "EventBanner/" + masterEvent->code + "/" + masterEvent->EventBanner_Logo_Path();
  if (const Ref<Texture> texture = co_await LoadRankingPicture(banner))
    SetTexture(imageEventBanner, texture);
  const std::string icon = SceneHome::UI::AppIconCreator::CreateEventIconTexPath(masterEvent->id);
  if (icon.empty()) co_return;
  if (const Ref<Texture> texture = co_await LoadRankingPicture(icon)) {
    SetTexture(imageEventIcon, texture);
    SetActive(imageEventIcon, true);
  }
}

// With five roots and language 7 no index matches and root 2 is shown; with two roots there is no
// index 2, so none is.
void ModalRanking::ShowLanguageRoot() {
  const int language = ToInt(Data::SaveData::Instance().userData.LanguageId());
  bool matched = false;
  for (int i = 0; i < std::ssize(goLanguageRoots); ++i) {
    SetActive(goLanguageRoots[i], i == language);
    matched = matched || i == language;
  }
  if (!matched && std::ssize(goLanguageRoots) > kFallbackLanguageRoot)
    SetActive(goLanguageRoots[kFallbackLanguageRoot], true);
}

void ModalRanking::TintRankings(const MasterEvent& masterEvent) {
  // Only a missing row falls back to white: an empty colour does not parse, and the images keep
  // their own.
  const std::string colour =
      masterEvent ? masterEvent->text_period_color : std::string(kDefaultRankColour);
  const auto parsed = Color::Parse(colour);
  if (!parsed) return;
  for (const Ref<Image>& image : imageRankings) SetColor(image, *parsed);
}

// Takes the band that starts at rank 1; without it the rows stay untouched. With ten rows and
// seven entries, rows 0 to 6 get a player and rows 7 to 9 get null, so the list is not read past
// its end. Rows 0 to 2 ask for the large icon.
void ModalRanking::SetUsers(const Ranking& ranking, const Ref<Texture>& texItemIcon) {
  if (!ranking || users.empty()) return;
  const auto top = ranking->list.Find([](auto& band) { return band && band->rank_top == 1; });
  if (!top) return;
  for (int i = 0; i < std::ssize(users); ++i) {
    const auto entry = i < top->ranking_list.size() ? top->ranking_list[i] : nullptr;
    if (users[i]) users[i]->Init(entry, texItemIcon, i < kLargeIconRows);
  }
}

}  // namespace TAVRO::Modal::Ranking
