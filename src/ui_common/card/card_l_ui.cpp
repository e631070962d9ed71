/*
 * Shows one card large, with its art, stars, frame, sparkles and optional animated still. Init
 * gives up the previous still, looks up the record for the requested type, then starts the art
 * load, rebuilds the stars and, if wanted, starts the still. Art and still arrive later in
 * coroutines, so their results are checked against the card held at that moment where the widget
 * may have been reused. The virtual LoadTexture and SetRank let CardLSUI swap in its own art and
 * stars while Init stays common. A still in use is counted on the card's record, and that count
 * decides when its data is unloaded.
 */
#include "ui_common/card/card_l_ui.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_star_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/card/rarity_animation.h"

namespace TAVRO::Common::Card {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using SceneContacts::CardInfoStarUI;
using Util::Still::StillUtil;
using Kind = StillUtil::AnimationKind;

constexpr int kCollectionTypeMovieStill = 9;

struct LargeState {
  bool isloading = false;
};

// Runs on the caller's host if there is one, otherwise on CardLoader's shared instance, so a load
// can start without a host.
Coroutine RunOn(const Ref<BehaviourBase>& host, Step step) {
  if (host) return host->StartCoroutine(std::move(step));
  return CardLoader::StartCoroutineByInstance(std::move(step));
}

// Only the bundle name uses the lower-case code; the asset name keeps its case. Code "Ab1" with
// picture 0 asks for "Card_L_Ab1_0" in the bundle named from "ab1".
Ref<AssetBundles::Operation> LoadLarge(const std::string& code, int imageId) {
  return AssetBundles::Manager::LoadAsset(
      AssetBundle::Utility::GetCardAssetBundleName(ToLower(code)),
      Format(CardLUI::TextureNameFormat, code, imageId), nullptr, "");
}

// A null operation counts as a failed load.
bool Succeeded(const Ref<AssetBundles::Operation>& operation) {
  return operation && operation->Error() == AssetBundles::AssetBundleError::None;
}

}  // namespace

COMPONENT(CardLUI)
COMPONENT(CardLSUI)

bool& CardLUI::isloading() { return Global<LargeState>().isloading; }

// Types 1 to 4 belong to art 0 and types 5 to 8 to art 1; a mismatch returns an empty list. Type 6
// with art 1 gives Wait, A, but with art 0 gives nothing. Types outside 1 to 8 skip that check and
// give a plain Wait for either art.
std::vector<StillUtil::AnimationKind> CardLUI::LoopOf(int movieStillType, int art) {
  const int appliesTo = movieStillType >= 5 && movieStillType <= 8 ? 1 : 0;
  if (movieStillType >= 1 && movieStillType <= 8 && art != appliesTo) return {};
  switch (movieStillType) {
    case 2:
    case 6:
      return {Kind::Wait, Kind::A};
    case 3:
    case 7:
      return {Kind::Wait, Kind::B};
    case 4:
    case 8:
      return {Kind::Wait, Kind::A, Kind::Wait, Kind::B};
    default:
      return {Kind::Wait};
  }
}

Shared<Data::CardData> CardLUI::Record() const {
  if (IsCharaType()) return charaCardData;
  return memoryCardData;
}

bool CardLUI::IsURPlus() const {
  return IsCharaType() && charaCardData && charaCardData->master_charaCard()->IsURPlus();
}

// One view of the still ends; the last view of an art unloads it.
void CardLUI::ReleaseStill() {
  const Shared<Data::CardData> card = Record();
  // Reads the flag and the record of the card still held, so it has to run before either is
  // replaced.
  if (!isMovieStill || !card || card->master().is_movie_still != 1) return;
  const int art = card->row().image_no;
  card->UseMovieStill(art, true);
  // Runs on CardLoader's instance because this is also reached from OnDisable, when the widget
  // itself is going inactive.
  if (card->GetUseMovieStillNum(art) <= 0)
    CardLoader::StartCoroutineByInstance(UnloadStill(card->master().card_code, art));
}

void CardLUI::Init(Type type_, int cardId_, int imageId, Ref<BehaviourBase> host, int loadingCardId,
                   bool isMoveStill, bool isMovieStillMark) {
  // Must come before type, record and isMovieStill change below, or the count would be taken from
  // the new card instead of the old one.
  ReleaseStill();
  type = type_;
  cardId = cardId_;
  isMovieStill = isMoveStill;
  SetActive(imageDefault, true);
  coStillAnim.Stop();
  coLoadStill.Stop();

  // Both are cleared so that a failed lookup leaves no record from the previous card, and Record()
  // then returns null.
  charaCardData = nullptr;
  memoryCardData = nullptr;
  switch (type) {
    case Type::Character:
      charaCardData = WithMaster(CardDataManager::GetCharaCardByCardID(cardId));
      break;
    case Type::CharacterNoUser:
      charaCardData = WithMaster(CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1));
      break;
    case Type::Memory:
      memoryCardData = WithMaster(CardDataManager::GetMemoryCardByCardID(cardId));
      break;
    case Type::MemoryNoUser:
      memoryCardData = WithMaster(CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1));
      break;
    default:
      return;
  }
  const bool noUser = type == Type::CharacterNoUser || type == Type::MemoryNoUser;
  if (const Shared<Data::CardData> card = Record()) {
    const auto& master = card->master();
    const std::string code = master.card_code;
    // Only -1 means the record's own picture; 0 is a real picture number.
    const int art = imageId == -1 ? card->row().image_no : imageId;
    // Virtual, so a CardLSUI loads its "LS" art from this same call.
    LoadTexture(code, art, host, loadingCardId, [](bool) {});

    if (starRootObj) {
      for (const auto& graphic : starRootObj->GetComponentsInChildren<Graphic>(true)) {
        // The search also returns a graphic on the root itself, which must survive as the parent
        // of the new stars.
        if (graphic->transform() == starRootObj->transform()) continue;
        // Switched off as well as destroyed, so the old stars vanish without depending on when
        // Destroy takes effect.
        graphic->gameObject()->SetActive(false);
        Destroy(graphic->gameObject());
      }
    }
    // SetRank only adds stars, so the old ones have to be cleared before it. Rank -1 marks a card
    // shown without the player's own row.
    SetRank(master.rarity, noUser ? -1 : card->row().rank);

    const int sin = card->GoodSin();
    // Rarity 5 gets the UR sparkles and frame, 4 the SSR ones. The frame sprite is chosen by sin:
    // sin 3 at rarity 4 loads "CardFram/FramL_SSR_03".
    if (master.rarity == 5 || master.rarity == 4) {
      const bool ur = master.rarity == 5;
      SetActive(particleUR_obj, ur);
      SetActive(particleSSR_obj, !ur);
      if (framImage)
        SetSprite(framImage,
                  Resources::Load<Sprite>(Format(ur ? FrameURPlusFormat : FrameSSRFormat, sin)));
    } else {
      SetActive(particleUR_obj, false);
      SetActive(particleSSR_obj, false);
    }

    if (IsCharaType()) {
      SetActive(charaNameText, true);
      SetText(charaNameText,
              LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(master.chara_id)));
    } else {
      SetActive(charaNameText, false);
    }

    const bool hasStill = master.is_movie_still == 1;
    // The still needs the caller's request, a card that has one and the player's setting, all
    // three. The frame goes with it: it is hidden in the other branch and shown by LoadStill once
    // the still is ready.
    if (isMoveStill && hasStill && Data::SaveData::Instance().userData.IsStillOn()) {
      // An explicit picture chooses the still only for the NoUser types; otherwise the record's
      // own picture does.
      const int stillArt = noUser && imageId != -1 ? imageId : card->row().image_no;
      coLoadStill = CardLoader::StartCoroutineByInstance(LoadStill(code, stillArt));
    } else {
      SetActive(stillObj, false);
      SetActive(stillMaskObj, false);
      SetActive(framImage, false);
    }
    SetActive(movieStillMarkObj, isMovieStillMark && hasStill);
  }
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::L, IsURPlus());
}

void CardLUI::LoadTexture(std::string code, int imageId, Ref<BehaviourBase> host, int loadingCardId,
                          Action<bool> finished) {
  SetTexture(image, nullptr);
  // Without a loading id the step writes straight into the image and reports success or failure
  // through finished. With an id the texture comes back through a callback, and finished is called
  // only when it is accepted.
  if (loadingCardId < 1) {
    RunOn(host, LoadTexture(std::move(code), imageId, image, imageDefault, std::move(finished)));
    return;
  }
  if (!host) SetActive(imageDefault, true);
  RunOn(host, LoadTextureWithCallback(std::move(code), imageId,
                                      {this, [this, loadingCardId, finished](Ref<Texture> texture) {
                                         // Drops art that arrives late: if the load was started
                                         // for card 12 and the widget now holds card 15, the
                                         // texture is ignored.
                                         if (cardId != loadingCardId) return;
                                         SetTexture(image, texture);
                                         SetActive(image, true);
                                         SetActive(imageDefault, false);
                                         finished(true);
                                       }}));
}

// On failure the default object stays visible and finished receives false; the flag is cleared
// either way.
Step CardLUI::LoadTexture(std::string code, int imageId, Ref<RawImage> rawImage,
                          Ref<GameObject> rawImageDefault, Action<bool> finished) {
  bool success = false;
  isloading() = true;
  BehaviourBase::SetActive(rawImageDefault, true);
  const Ref<AssetBundles::Operation> operation = LoadLarge(code, imageId);
  co_await operation;
  if (Succeeded(operation)) {
    co_await NextFrame();
    if (const Ref<Texture> texture = operation->GetAsset<Texture>()) {
      UIBase::SetTexture(rawImage, texture);
      BehaviourBase::SetActive(rawImageDefault, false);
      success = true;
    }
  }
  isloading() = false;
  finished(success);
}

Step CardLUI::LoadTextureWithCallback(std::string code, int imageId,
                                      Action<Ref<Texture>> onFinished) {
  isloading() = true;
  const Ref<AssetBundles::Operation> operation = LoadLarge(code, imageId);
  co_await operation;
  if (Succeeded(operation)) {
    co_await NextFrame();
    if (const Ref<Texture> texture = operation->GetAsset<Texture>()) onFinished(texture);
  }
  isloading() = false;
}

// Adds one star per rarity step. Rarity 5 with rank 3 passes true as the first flag for stars 1 to
// 3 and false for 4 and 5; the third flag is true for the whole row only when rank equals rarity.
void CardLUI::SetRank(int rarity, int rank) {
  if (!starObj || !starRootObj) return;
  for (int i = 1; i <= rarity; ++i) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(starObj), Ref<Transform>(starRootObj));
    copy->SetActive(true);
    const auto star = copy->GetComponent<CardInfoStarUI>();
    if (rank == -1)
      star->Init(false, false, false, CardInfoStarUI::starSize::s);
    else
      star->Init(i <= rank, true, rank == rarity, CardInfoStarUI::starSize::normal);
  }
}

void CardLUI::RankChange(int rank) {
  if (!starRootObj) return;
  std::vector<Ref<CardInfoStarUI>> stars;
  for (const auto& star : starRootObj->GetComponentsInChildren<CardInfoStarUI>(false))
    stars.push_back(star);
  // The existing stars stand in for the rarity, so no card lookup is needed; SetRank must have
  // built them first.
  const int count = static_cast<int>(stars.size());
  for (int i = 1; i <= count; ++i)
    stars[i - 1]->Init(i <= rank, true, rank == count, CardInfoStarUI::starSize::normal);
}

void CardLUI::ResetImage() {
  SetTexture(image, nullptr);
  SetActive(imageDefault, true);
}

Step CardLUI::LoadStill(std::string cardCode, int imageNo) {
  SetActive(stillObj, false);
  SetActive(stillMaskObj, false);
  SetActive(framImage, false);
  SetActive(imageDefault, true);
  if (!stillObj) co_return;
  co_await StillUtil::LoadSkeletonDataCharaAndBGS(cardCode, stillObj->StillChara(),
                                                  stillObj->StillBG(), imageNo, "");
  // The widget may be gone, or show another card by now.
  if (!stillObj) co_return;
  const Shared<Data::CardData> card = Record();
  if (!card || card->master().card_code != cardCode || card->row().image_no != imageNo) co_return;
  // Registers this view's use of the still, which ReleaseStill gives back. It comes after the
  // checks above, so a load that is no longer wanted is not counted.
  card->UseMovieStill(imageNo, false);

  std::vector<Kind> kinds;
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& entry : tables.master_collection.list) {
    if (entry->card_id != cardId || entry->collection_type != kCollectionTypeMovieStill) continue;
    for (const auto& row : tables.master_movie_still.list) {
      if (row->collection_id != entry->collection_id) continue;
      // The last row that fits the art wins, and an empty result never clears an earlier one. For
      // art 0, types 2 and then 6 leave Wait, A from type 2.
      if (auto chosen = LoopOf(row->movie_still_type, imageNo); !chosen.empty())
        kinds = std::move(chosen);
    }
  }
  // Runs on SceneManager's instance rather than on this widget, which is why Init and OnDisable
  // stop it explicitly. With no fitting row the still is shown without a loop being started.
  if (!kinds.empty())
    coStillAnim = SceneManager::StartCoroutineByInstance(
        StillUtil::SetLoopAnimation(stillObj->StillChara(), std::move(kinds)));
  SetActive(stillObj, true);
  SetActive(stillMaskObj, true);
  SetActive(framImage, true);
  SetActive(imageDefault, false);
}

Step CardLUI::UnloadStill(std::string cardCode, int imageNo) {
  StillUtil::UnloadStillData(cardCode, imageNo);
  co_await Resources::UnloadUnusedAssets();
}

// OnDisable stops the rarity animation, so it is started again here. Before the first Init there
// is no record, and IsURPlus is then false.
void CardLUI::OnEnable() {
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::L, IsURPlus());
}

void CardLUI::OnDisable() {
  coRarityAnim.Stop();
  coStillAnim.Stop();
  ReleaseStill();
  // Cleared after the release so that a later Init or OnDisable does not give back the same use
  // twice.
  isMovieStill = false;
}

// Follows the base version's two routes with the "LS" art, but finished is not called on either,
// so callers cannot wait on it.
void CardLSUI::LoadTexture(std::string code, int imageId, Ref<BehaviourBase> host,
                           int loadingCardId, Action<bool> /*finished*/) {
  SetTexture(image, nullptr);
  if (loadingCardId < 1) {
    RunOn(host, CardLoader::LoadCardLS(std::move(code), imageId, image, imageDefault));
    return;
  }
  SetActive(imageDefault, true);
  RunOn(host, CardLoader::LoadCardLSWithCallback(
                  std::move(code), imageId, {this, [this, loadingCardId](Ref<Texture> texture) {
                                               if (cardId != loadingCardId) return;
                                               SetTexture(image, texture);
                                               SetActive(image, true);
                                               SetActive(imageDefault, false);
                                             }}));
}

// Uses small stars throughout and has no special case for rank -1: the first flag is then false
// for the whole row, while the second stays true, unlike in the base class.
void CardLSUI::SetRank(int rarity, int rank) {
  if (!starObj_s || !starRootObj) return;
  for (int i = 1; i <= rarity; ++i) {
    const Ref<GameObject> copy =
        Instantiate(Ref<GameObject>(starObj_s), Ref<Transform>(starRootObj));
    copy->SetActive(true);
    copy->GetComponent<CardInfoStarUI>()->Init(rank >= i, true, rarity == rank,
                                               CardInfoStarUI::starSize::s);
  }
}

}  // namespace TAVRO::Common::Card
