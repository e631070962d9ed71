/*
 * Loops a card's animated still in a dialog, steps through the kinds the player has, and shares a
 * picture or the movie. Init fills stillType before it starts PlayStill and WaitTap, since both
 * read it. stillIndex picks a kind, and ImageNoOf turns that kind into the imageNo used for
 * loading and sharing. Loading raises a use count on the card data, and closing lowers it. The
 * loop, share and close steps run on ModalManager, so they can outlast the dialog and test a Ref
 * to it after waiting.
 */
#include "ui_common/card/contacts_movie_still_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/tap_effect_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/cards/card_data_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "platform/share/share.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_share_modal.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Kind = Util::Still::StillUtil::AnimationKind;

constexpr int kCollectionMovieStill = 9;
constexpr int kStillMovie = 1;

// Held by shared pointer, so the share dialog's callbacks and the waiting ShareProc see the same
// flags whichever of them ends first. The answered flag comes last, once the choice has closed; if
// movie and end are both still false by then, the picture is shared.
struct StillShareMarks {
  bool answered = false;
  bool movie = false;
  bool end = false;
};

// Looks at the first touch alone. The empty test has to stay in front, because front() on an empty
// list is undefined.
bool IsStillTapEnded() {
  const auto touches = engine::Input::touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
}

}  // namespace

COMPONENT(ContactsMovieStillModal)

std::vector<int> ContactsMovieStillModal::ObtainedStillTypes(int cardId, int charaId) {
  // Joins three lists: the card's rows in master_collection, the player's entries with is_get 1,
  // and master_movie_still, which supplies the kind. A row that lacks either match is dropped, and
  // an unknown character gives an empty list.
  std::vector<int> types;
  const auto entry = Data::DressupCollectionManager::GetDataFromCharaID(charaId);
  if (!entry) return types;
  const auto owned = entry->MovieStillList();
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& row : tables.master_collection.list) {
    if (!row || row->card_id != cardId || row->collection_type != kCollectionMovieStill) continue;
    const bool got = std::ranges::any_of(owned, [&](const auto& still) {
      return still && still->id == row->collection_id && still->is_get == 1;
    });
    const auto master = Data::FindFirst(tables.master_movie_still.list,
                                        &Network::Response::MasterMovieStill::List::collection_id,
                                        row->collection_id);
    if (got && master) types.push_back(master->movie_still_type);
  }
  // stillIndex counts in this order, so the order of the table's rows must not show through: rows
  // giving 5 and then 1 return {1, 5}.
  std::ranges::sort(types);
  return types;
}

// For example 4 gives 0, 5 and 8 give 1, and 9 gives 0 again.
int ContactsMovieStillModal::ImageNoOf(int type) { return type >= 5 && type <= 8 ? 1 : 0; }

std::vector<Kind> ContactsMovieStillModal::AnimationsOf(int type) {
  return Common::Card::CardLUI::LoopOf(type, ImageNoOf(type));
}

// Data passed to Init is used first; otherwise it is looked up on the first call and kept. A
// lookup that finds nothing is tried again next time, and the result can be null, so callers test
// it.
Shared<Data::CardData> ContactsMovieStillModal::Card() {
  if (isCharaCard) {
    if (!charaCard) charaCard = CardDataManager::GetCharaCardByCardID(card_id);
    return charaCard;
  }
  if (!memoryCard) memoryCard = CardDataManager::GetMemoryCardByCardID(card_id);
  return memoryCard;
}

void ContactsMovieStillModal::Init(int cardId, bool isChara, int charaId, std::string _cardCode,
                                   Action<> imageChange, Shared<Data::CharaCardData> _charaCard,
                                   Shared<Data::MemoryCardData> _memoryCard) {
  card_id = cardId;
  isCharaCard = isChara;
  cardCode = std::move(_cardCode);
  imageChangeAction = std::move(imageChange);
  charaCard = std::move(_charaCard);
  memoryCard = std::move(_memoryCard);
  SetActive(imageChangeDisable, false);
  SetButtonListener(ShareBtn, {this, &ContactsMovieStillModal::Share});
  SetButtonListener(ImageChangeBtn, {this, &ContactsMovieStillModal::ImageChange});
  SetButtonListener(CloseBtn, {this, &ContactsMovieStillModal::Close});
  BackButtonManager::SetBackAction({this, &ContactsMovieStillModal::Close});
  // Read before the launcher is switched off, as CloseProc puts this value back.
  isLauncher = Home::IsLauncherEnabled();
  Home::SetLauncherEnable(false);
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);

  stillType = ObtainedStillTypes(cardId, charaId);
  const auto card = Card();
  const int current = card ? card->row().image_no : 0;
  // The card's image_no serves as the starting index. With kinds {1, 5} an image_no of 1 opens
  // kind 5; with {1} alone, 1 is past the end and the first kind opens.
  stillIndex = current < static_cast<int>(stillType.size()) ? current : 0;
  SetActive(ImageChangeBtn, stillType.size() > 1);
  if (anim) anim->In();
  StartCoroutine(PlayStill());
  StartCoroutine(WaitTap());
}

Step ContactsMovieStillModal::PlayStill() {
  if (stillType.empty()) co_return;
  // The previous loop runs on ModalManager and would go on animating the object while the next
  // still is loaded into it.
  loopStep.Stop();
  if (stillIndex < 0 || stillIndex >= static_cast<int>(stillType.size())) stillIndex = 0;
  const int type = stillType[stillIndex];
  imageNo = ImageNoOf(type);
  // Several kinds can share one picture: kinds 1 and 2 both give 0. The use count is raised only
  // the first time a picture number turns up, however often the player comes back to it.
  const bool isNew = std::ranges::find(imageNos, imageNo) == imageNos.end();
  if (isNew) imageNos.push_back(imageNo);
  SetActive(goStillDefault, true);
  co_await StillUtil::LoadStillDataCharaAndBGL(cardCode, moveStillObj, ImageStillObj, imageNo, "",
                                               true, true, false);
  SetActive(goStillDefault, false);
  if (isNew) {
    if (const auto card = Card()) card->UseMovieStill(imageNo, false);
  }
  if (moveStillObj)
    loopStep = Modal::ModalManager::StartCoroutineByInstance(
        StillUtil::SetLoopAnimation(moveStillObj->StillChara(), AnimationsOf(type)));
}

// A tap on the still shows or hides the buttons.
Step ContactsMovieStillModal::WaitTap() {
  // Taps are ignored until the in-animation has ended.
  co_await NextFrame();
  while (anim && anim->IsPlaying()) co_await NextFrame();
  bool shown = true;
  while (!isClose) {
    co_await NextFrame();
    // A tap skipped here leaves shown unchanged, so sharing, switching or loading does not flip
    // the buttons afterwards.
    if (!IsStillTapEnded() || isShareProc || isImageChangeProc ||
        Common::Loading::LoadingManager::IsViewSimple())
      continue;
    shown = !shown;
    SetActive(ShareBtn, shown);
    SetActive(CloseBtn, shown);
    SetActive(ImageChangeBtn, shown && stillType.size() > 1);
  }
}

// One change at a time: a second one started meanwhile would replace the running loop step's
// handle, and that loop would go on playing after the dialog has gone.
void ContactsMovieStillModal::ImageChange() {
  if (isImageChangeProc) return;
  isImageChangeProc = true;
  StartCoroutine(ImageChangeProc());
}

Step ContactsMovieStillModal::ImageChangeProc() {
  // Wraps at the end: with two kinds the index goes 0, 1, 0.
  stillIndex = stillIndex + 1 < static_cast<int>(stillType.size()) ? stillIndex + 1 : 0;
  const auto card = Card();
  // The caller is told only about an index the card has a picture for. With max_image_no 1, index
  // 2 still plays here but imageChangeAction is not called.
  if (card && card->row().max_image_no >= stillIndex) imageChangeAction();
  co_await PlayStill();
  isImageChangeProc = false;
}

// Closed once: a second close step would lower each still's use count again and unload a bundle
// that another viewer still shows.
void ContactsMovieStillModal::Close() {
  if (isClose) return;
  SePlayer::PlaySE(SeId::Cancel);
  isClose = true;
  // This step goes on past the destruction of the dialog, so the dialog cannot be the one to run
  // it.
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
}

Step ContactsMovieStillModal::CloseProc() {
  const Ref<ContactsMovieStillModal> self = this;
  loopStep.Stop();
  if (anim) co_await anim->Out();
  if (!self) co_return;
  Home::SetLauncherEnable(isLauncher);
  if (const auto card = Card()) {
    for (const int art : imageNos) {
      // Lowered before the count is read. If another viewer also uses the picture, the count stays
      // above 0 and the data stays loaded.
      card->UseMovieStill(art, true);
      if (card->GetUseMovieStillNum(art) == 0) StillUtil::UnloadStillData(cardCode, art);
    }
  }
  co_await Resources::UnloadUnusedAssets();
  co_await NextFrame();
  if (self) Destroy(gameObject());
  co_await NextFrame();
}

// The back action goes whenever the dialog is disabled, not just through Close. Until then a
// repeated back press ends at the isClose test.
void ContactsMovieStillModal::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelBackAction({this, &ContactsMovieStillModal::Close});
}

void ContactsMovieStillModal::Share() {
  // Set before the step starts, so WaitTap already leaves the buttons alone while ShareProc hides
  // them.
  isShareProc = true;
  SePlayer::PlaySE(SeId::DecideSmall);
  Modal::ModalManager::StartCoroutineByInstance(ShareProc());
}

void ContactsMovieStillModal::RestoreButtons(bool imageChangeWasActive) {
  if (imageChangeWasActive) SetActive(ImageChangeBtn, true);
  SetActive(ShareBtn, true);
  SetActive(LogoImage, false);
}

Step ContactsMovieStillModal::ShareProc() {
  const Ref<ContactsMovieStillModal> self = this;
  // Must be read before the button is hidden, or a hidden button could not be told from one that
  // was showing.
  const bool imageChangeWasActive = ImageChangeBtn->gameObject()->activeSelf();
  SetActive(ImageChangeBtn, false);
  SetActive(ShareBtn, false);
  const auto marks = MakeShared<StillShareMarks>();
  if (shareModal) {
    const auto choice =
        Instantiate(Ref<GameObject>(shareModal))->GetComponent<ContactsShareModal>();
    choice->gameObject()->SetActive(true);
    // The picture choice has no action of its own: it sets neither movie nor end and so reaches
    // the last branch below. Without a shareModal the same branch runs directly.
    choice->Init(LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_TEXT"),
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_IMAGE"), nullptr,
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_MOVIE"),
                 {this, [marks] { marks->movie = true; }}, LocalizeManager::Get("CONTACTS_CANCEL"),
                 {this, [marks] { marks->end = true; }},
                 {this, [marks] { marks->answered = true; }});
    while (self && !marks->answered) co_await NextFrame();
  }
  if (!self) co_return;
  if (marks->end) {
    RestoreButtons(imageChangeWasActive);
    co_await NextFrame();
  } else if (marks->movie) {
    co_await OrbisUtil::Share::MovieShare::CardMovieShare(cardCode, imageNo, kStillMovie, "");
    if (self) RestoreButtons(imageChangeWasActive);
  } else {
    // Keeps tap effects out of the screenshot. The setting is shared by the whole app, so it is
    // switched back on below even if the dialog has gone.
    UI::TapEffectManager::SetEnable(false);
    SetActive(LogoImage, true);
    const std::string text =
        Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage);
    // The plain pictures are shared, so the animated still is swapped for them meanwhile.
    const bool imageShown = ImageStillObj && ImageStillObj->gameObject()->activeSelf();
    // With the plain picture already up, or none to swap in, the screen is captured as it stands.
    if (imageShown || !ImageStillObj) {
      co_await OrbisUtil::Share::Share::ShareScreenShot(text);
    } else {
      // Loaded before the swap, so the animated still stays visible until the picture is ready.
      co_await StillUtil::LoadImageDataCharaAndBGL(cardCode, ImageStillObj->StillChara(),
                                                   ImageStillObj->StillBG(), imageNo, "", nullptr);
      SetActive(ImageStillObj, true);
      SetActive(moveStillObj, false);
      co_await OrbisUtil::Share::Share::ShareScreenShot(text);
      SetActive(ImageStillObj, false);
      SetActive(moveStillObj, true);
    }
    UI::TapEffectManager::SetEnable(true);
    if (self) RestoreButtons(imageChangeWasActive);
  }
  if (self) isShareProc = false;
}

}  // namespace TAVRO::SceneContacts
