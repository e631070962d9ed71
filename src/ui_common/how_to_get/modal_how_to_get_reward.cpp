/*
 * Runs a reward dialog as one long step. Open stores the reward and the server's access answer,
 * draws the picture, builds the rows, then waits frame by frame until Close or AfterJump sets
 * bFinished. SetItem picks between two row builders: the card path for a collection with a card
 * id, the access list for the rest. UpdateView replaces the answer and repeats the row part alone.
 * The rows in items decide whether the "none" text shows, so ShowNone has to follow SetItem.
 */
#include "ui_common/how_to_get/modal_how_to_get_reward.h"

#include <algorithm>

#include "backgrounds/entry.h"
#include "cards/entry.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/canvas_extension.h"
#include "data/cards/card_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/api/mission.h"
#include "net/enums/event.h"
#include "net/response_cache.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;
using Network::CollectionType;
using Network::TaAccessType;
using OrbisUtil::Scene::SceneManager;
using Access = SceneContacts::ConfirmationAccessUI::Access;

// Panel missions are finished once every one of their orders is.
constexpr int kMissionOrderDone = 2;

bool Is(const Access& access, TaAccessType type) { return access.access_type == ToInt(type); }

// Decides from cached data whether a mission still has something to do. An unknown id is closed,
// and a mission of another type than Panel is open whatever its progress. A Panel mission needs
// one order that is not done: statuses 2, 1, 2 leave it open, 2, 2, 2 close it, and so does an
// empty order list, since Find then has nothing to return.
bool IsMissionOpen(int missionId) {
  const auto master = Network::ResponseCache::Tables().GetMission(missionId);
  if (!master) return false;
  if (master->mission_type != ToInt(Network::MissionType::Panel)) return true;
  const auto list = Network::ResponseCache::Get<Network::Api::InfoGetMissionList>();
  // Without the cached list the progress of a panel mission is unknown, and it counts as closed.
  if (!list || !list->mission) return false;
  const auto mission =
      list->mission->list.Find([&](const auto& row) { return row->mission_id == missionId; });
  return mission && mission->order.Find([](const auto& order) {
    return order->mission_status != kMissionOrderDone;
  });
}

// Both arguments are taken by value because the step lives on after the call that starts it;
// references could dangle after the first co_await. The asset name serves twice, to find the
// bundle and to find the texture in it: code "0042" gives "icon_bg_movie_still_0042". After a
// failed load the image stays hidden, as DrawIcon left it.
Step LoadMovieStillIcon(std::string code, Ref<RawImage> image) {
  const std::string asset = "icon_bg_movie_still_" + code;
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset<Texture>(
      AssetBundle::Utility::GetCollectionStillAssetBundleName(asset), asset);
  co_await operation;
  if (!operation || operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  if (const Ref<Texture> texture = operation->GetAsset<Texture>()) {
    UIBase::SetTexture(image, texture);
    UIBase::SetActive(image, true);
  }
}

}  // namespace

/// Whether a source is to be offered at all: the ranking of an event that also has a hunt is
/// the hunt's, and the weekly quests count only once they are released.
bool IsSourceShown(const Network::Response::TargetAccess::Target& target, const Access& access) {
  if (Is(access, TaAccessType::Ranking) && target.IsHunt(access.id)) return false;
  if (Is(access, TaAccessType::WeekQuest)) {
    const auto release =
        Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
    // No configured release time counts as not released. The comparison includes the release
    // moment itself, so the quests appear exactly then and not a tick later.
    return release && App::GameTimer::Now() >= *release;
  }
  return true;
}

COMPONENT(ModalHowToGetReward)

void ModalHowToGetReward::Awake() {
  CanvasExtension::SetCanvasCamera(canvas);
  SetText(textTitle, LocalizeManager::Get("HOWTOGET_REWARD_TITLE"));
  SetText(textMessage, LocalizeManager::Get("HOWTOGET_REWARD_MESSAGE"));
  if (buttonClose) {
    buttonClose->Init(LocalizeManager::Get("HOWTOGET_REWARD_CLOSE"),
                      {this, &ModalHowToGetReward::Close});
  }
  if (buttonOutSide) {
    buttonOutSide->seId = Util::Sound::SeId::Cancel;
    buttonOutSide->SetButtonListener({this, &ModalHowToGetReward::Close});
  }
  // The counter belongs to the fragment route; SetCardRoutes switches it on together with that
  // row.
  SetActive(textFragmentNum, false);
}

// An app that suspends itself hides the dialogs over it; the back key must not close one unseen.
void ModalHowToGetReward::OnEnable() {
  // When the object is enabled before Open has run, bOpened is still false and Open registers the
  // action itself. A dialog that is already closing does not take the back key again either.
  if (bOpened && !bFinished) BackButtonManager::SetBackAction({this, &ModalHowToGetReward::Close});
}

void ModalHowToGetReward::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ModalHowToGetReward::Close});
}

void ModalHowToGetReward::SetSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

// The rows are built before the opening animation, so the dialog comes in already filled. Without
// a collection there is no icon, no title and no row, and ShowNone puts up the "none" text
// instead.
Step ModalHowToGetReward::Open(Collection _collection, TargetAccess _targetAccess,
                               bool _bDestroyBySelect, int charaId, Action<> _onMoveScene) {
  collection = std::move(_collection);
  targetAccess = std::move(_targetAccess);
  bDestroyBySelect = _bDestroyBySelect;
  onMoveScene = std::move(_onMoveScene);
  bOpened = true;
  BackButtonManager::SetBackAction({this, &ModalHowToGetReward::Close});
  if (collection) {
    DrawIcon(charaId);
    SetText(textItemName, collection->title);
  }
  SetItem();
  ShowNone();
  // The step runs on the caller's host, so it looks out for the dialog being thrown away.
  const Ref<ModalHowToGetReward> self = this;
  // A Close during the opening animation only sets the flag; the loop notices it once the
  // animation has ended. Without an animation the step goes straight to the loop.
  if (anmInOut) co_await anmInOut->In();
  while (self && !bFinished) co_await NextFrame();
  // Once the dialog is destroyed from elsewhere its members may not be touched, so the step ends
  // without the closing work below.
  if (!self) co_return;
  // The back key is given up before the closing animation, which can last several frames, so that
  // a press in that time is not spent on a dialog that is already finished.
  BackButtonManager::DelBackAction({this, &ModalHowToGetReward::Close});
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  // The closing animation spans frames as well, so the dialog may have vanished meanwhile and is
  // checked once more.
  if (self) Destroy(gameObject());
}

// ClearRows has to come before SetItem, because AddRow appends to items and numbers by its size:
// with three old rows left, the first new one would be "Row4" below them.
void ModalHowToGetReward::UpdateView(TargetAccess _targetAccess) {
  targetAccess = std::move(_targetAccess);
  ClearRows();
  SetItem();
  ShowNone();
}

// The text appears whenever no row was added: no collection, no scroll content, no server answer,
// or every source filtered out.
void ModalHowToGetReward::ShowNone() {
  SetText(textNone, LocalizeManager::Get("HOWTOGET_NONE"));
  SetActive(textNone, items.empty());
}

// The image is hidden at the start so that an earlier picture does not stand in for the new one
// while it loads. A null texture means the load failed, and the image then stays hidden.
void ModalHowToGetReward::LoadImage(std::string path, Ref<RawImage> image) {
  SetActive(image, false);
  OrbisUtil::GeneralImageManager::Load(path, {this, [image](Ref<Texture> texture) {
                                                if (!texture) return;
                                                SetTexture(image, texture);
                                                SetActive(image, true);
                                              }});
}

void ModalHowToGetReward::DrawBackground(bool hasPicture) {
  SetActive(iconReward, false);
  SetActive(rectBG, true);
  SetActive(iconBG, false);
  if (!hasPicture) return;
  // The callback below holds this copy of the reference, so it needs nothing from the dialog
  // itself.
  const Ref<RawImage> icon = iconBG;
  // The load is started and not awaited: drawing goes on, and iconBG is switched on whenever its
  // callback comes.
  SceneManager::StartCoroutineByInstance(SceneVestaire::UI::LoadBackGroundIcon(
      icon, collection->collection_code, {icon, [icon] { SetActive(icon, true); }}));
}

// Each case switches on its own parts but does not switch off those of the other types, so the
// method suits a single call on a fresh dialog, which is how Open uses it. The collection must not
// be null; Open checks that first.
void ModalHowToGetReward::DrawIcon(int charaId) {
  const auto& tables = Network::ResponseCache::Tables();
  const int id = collection->collection_id;
  switch (static_cast<CollectionType>(collection->collection_type)) {
    case CollectionType::Costume:
      SetActive(iconReward, false);
      SetActive(rectCostume, true);
      // A caller that names no character would ask for the icon of character 0, which no costume
      // has, and show an empty frame: it means the costume's own character.
      SceneVestaire::UI::CostumeIconLoader::Load(collection,
                                                 charaId > 0 ? charaId : collection->GetCharaId(),
                                                 {this, [this](Ref<Texture> texture) {
                                                    if (texture) SetTexture(iconCostume, texture);
                                                  }});
      return;
    case CollectionType::Image: {
      const auto home = tables.GetMasterHomeImage(id);
      DrawBackground(static_cast<bool>(home));
      // The mark also serves movie stills, where it keeps its place; only for a multi-background
      // image does it move into the background frame. An id missing from the master table leaves
      // the frame empty and the mark untouched.
      if (home && home->IsMultiBg() && moveStillMark) {
        SetActive(moveStillMark, true);
        moveStillMark->transform()->SetParent(rectBG->transform(), true);
      }
      return;
    }
    case CollectionType::Icon:
      SetActive(iconReward, false);
      SetActive(goUserIcon, true);
      SetActive(goUserIconDefault, true);
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Large, id, imageUserIcon,
                                   goUserIconDefault);
      return;
    case CollectionType::MovieStill:
      SetActive(iconReward, false);
      SetActive(rectStill, true);
      // LoadMovieStillIcon turns the image on once the texture is set, so no blank image shows in
      // the meantime.
      SetActive(iconStill, false);
      SetActive(moveStillMark, true);
      SceneManager::StartCoroutineByInstance(
          LoadMovieStillIcon(collection->collection_code, iconStill));
      return;
    case CollectionType::Still:
      DrawBackground(static_cast<bool>(tables.GetMasterStill(id)));
      return;
    case CollectionType::Frame: {
      SetActive(iconReward, false);
      SetActive(goIconFrame, true);
      SetActive(goFrameDefault, true);
      SetActive(imageFrame, false);
      SetActive(goRareEffect, false);
      // The rarity is settled now and carried into the callback, where the effect is switched on
      // with the real frame; the default frame thus never gets it. A frame missing from the master
      // table counts as not rare.
      const bool rare = tables.GetFrame(id) && tables.GetFrame(id)->IsEffect();
      Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Large, id,
                                        {this, [this, rare](Ref<Texture> texture) {
                                           if (!texture) return;
                                           SetActive(goFrameDefault, false);
                                           SetTexture(imageFrame, texture);
                                           SetActive(imageFrame, true);
                                           SetActive(goRareEffect, rare);
                                         }});
      return;
    }
    default: {
      // Without a picture the image would draw its plain shape, a blank tile: it is hidden.
      const size_t type = collection->collection_type;
      // The collection type is itself the index. With ten sprites, types 0 to 9 have an entry,
      // while 10 lies past the end and hides the image; a negative type becomes a huge size_t and
      // ends the same way.
      SetSprite(iconReward, type < iconTextures.size() ? Ref<Sprite>(iconTextures[type]) : nullptr);
      SetActive(iconReward, type < iconTextures.size() && iconTextures[type]);
      return;
    }
  }
}

// Appends one row under scrollContent and returns its widget for the caller to set up. The name is
// made before the push, so the first row is "Row1". It relies on scrollContent being set, which
// SetItem checks before either path gets here.
Ref<SceneContacts::ConfirmationAccessUI> ModalHowToGetReward::AddRow() {
  const Ref<GameObject> row = Instantiate(buttonHowToGetPrefab, scrollContent);
  row->name = Format("Row{0}", items.size() + 1);
  row->SetActive(true);
  const auto widget = row->GetComponent<SceneContacts::ConfirmationAccessUI>();
  items.push_back(widget);
  return widget;
}

// Emptying items matters as much as destroying the objects: numbering starts again at 1 and
// ShowNone counts only the new rows. A row that is already gone is skipped.
void ModalHowToGetReward::ClearRows() {
  for (const auto& row : items) {
    if (row) Destroy(row->gameObject());
  }
  items.clear();
}

void ModalHowToGetReward::SetItem() {
  if (!scrollContent || !collection) return;
  const int cardId = collection->GetCardId();
  // A card id below 1 means the reward has no card. With card id 57 the method goes to SetCardItem
  // instead, and the sources listed for the collection itself are not read.
  if (cardId < 1) {
    SetItemTargetAccess();
    return;
  }
  SetCardItem(cardId);
}

// The first case that fits wins. An owned card or sufficient fragments give exactly one row and
// need no server answer, so that row appears even while targetAccess is null; only the routes
// depend on it.
void ModalHowToGetReward::SetCardItem(int cardId) {
  if (Data::CardDataManager::IsHave(cardId)) {
    AddRow()->InitForHowToGetRewardForHaveCard(
        collection, {this, [this](Collection owned) {
                       SceneContacts::EnhanceTreeOption::PlayEnhanceTree(
                           owned->GetCardId(),
                           owned->card_type == ToInt(Network::CardType::Character),
                           owned->collection_id);
                       AfterJump();
                     }});
    return;
  }
  const auto fragment = Data::CardDataManager::GetCardFragmentByCardId(cardId);
  if (fragment && fragment->IsCanCreateCard()) {
    const int itemId = fragment->fragment->item_id;
    AddRow()->InitForHowToGetRewardForComposit(
        {this, [this, itemId] {
           // The item id travels through a static option, so it has to be written before the scene
           // is started.
           SceneContacts::SceneContacts::option.SelectCardPartsItemId = itemId;
           SceneContacts::SceneContacts::PlayContactsScene();
           AfterJump();
         }});
    return;
  }
  // The text changes even if SetCardRoutes then finds no route and adds no row.
  SetText(textMessage, LocalizeManager::Get("HOWTOGET_REWARD_MESSAGE_ROUTE"));
  SetCardRoutes(cardId);
}

// The card first, then its fragments, each only where the server names a source.
void ModalHowToGetReward::SetCardRoutes(int cardId) {
  if (!targetAccess) return;
  const Ref<Transform> parent = transform()->parent();
  if (targetAccess->GetTypeAndId(Network::TaTargetType::Card, cardId)) {
    AddRow()->InitForHowToGetRute(
        SceneContacts::HowToGetRouteType::Card,
        {this, [this, cardId, parent] {
           // The new dialog shares this one's parent and sits one sorting step above it: 21 over
           // 20. The order is read at the tap, so a later SetSortingOrder counts. Passing
           // AfterJump on lets a jump made up there close this dialog too when bDestroyBySelect is
           // set.
           SceneManager::StartCoroutineByInstance(ModalManager::OpenHowToGetCard(
               cardId, targetAccess, parent, SortingOrder() + 1, bDestroyBySelect,
               {this, &ModalHowToGetReward::AfterJump}));
         }});
  }
  const auto fragment = Data::CardDataManager::GetCardFragmentByCardIdIncludeNoHave(cardId);
  const auto master = fragment ? fragment->master_fragment() : nullptr;
  if (!master) return;
  const auto target =
      targetAccess->GetTypeAndId(Network::TaTargetType::Item, fragment->fragment->item_id);
  if (!target) return;
  // The row keeps its own sources, so its callback does not read targetAccess, which UpdateView
  // may replace.
  const auto sources = target->access;
  AddRow()->InitForHowToGetRute(SceneContacts::HowToGetRouteType::Fragment,
                                {this, [this, cardId, parent, sources] {
                                   ModalManager::OpenHowToGetCardFragment(
                                       cardId, sources, parent, SortingOrder() + 1,
                                       bDestroyBySelect, {this, &ModalHowToGetReward::AfterJump});
                                 }});
  SetActive(textFragmentNum, true);
  // Held and needed numbers go into the text in this order: 12 fragments of a card that takes 50
  // give 12, then 50.
  SetText(textFragmentNum, Format(LocalizeManager::Get("HOWTOGET_REWARD_FRAGMENT"),
                                  fragment->fragment->have_num, master->need_num));
}

void ModalHowToGetReward::SetItemTargetAccess() {
  if (!targetAccess) return;
  const auto target =
      targetAccess->GetTypeAndId(Network::TaTargetType::Collection, collection->collection_id);
  // The lookup passes over a target that lists no source, so a found one has a last source.
  if (!target) return;
  std::vector<Shared<Access>> ordered(target->access.begin(), target->access.end());
  // Usable sources move to the front and the server's order holds within both groups: A, B, C, D
  // with is_able 0, 1, 0, 1 become B, D, A, C. The work is done on a copy, so the cached answer
  // keeps its order.
  std::ranges::stable_partition(ordered, [](const auto& access) { return access->is_able != 0; });
  for (const auto& access : ordered) {
    if (!IsSourceShown(*target, *access)) continue;
    if (Is(*access, TaAccessType::Mission) && !IsMissionOpen(access->id)) continue;
    // These rows call onMoveScene directly and not AfterJump, so bDestroyBySelect does not close
    // the dialog after such a jump.
    AddRow()->Init(access, {this, [this] { onMoveScene(); }}, -1, -1, false);
  }
  // The message follows the last entry of the ordered list, not the last row, so there is one even
  // when the filters above dropped every source. An able quest followed by an unusable present
  // gives the present text.
  const auto& last = *ordered.back();
  SetText(textMessage, LocalizeManager::Get(
                           Is(last, TaAccessType::Present)      ? "HOWTOGET_REWARD_MESSAGE_PRESENT"
                           : Is(last, TaAccessType::ShopLineup) ? "HOWTOGET_REWARD_MESSAGE_SHOP"
                                                                : "HOWTOGET_REWARD_MESSAGE_QUEST"));
}

// Setting the flag does not destroy anything yet: Open's loop sees it on a later frame and does
// the closing, so the dialog still exists while the tapped row's callback finishes. onMoveScene
// comes last, and no member is used after it.
void ModalHowToGetReward::AfterJump() {
  if (bDestroyBySelect) bFinished = true;
  onMoveScene();
}

}  // namespace TAVRO::Modal
