/*
 * Shows one story card with its picture, character, hashtags, favourite toggle, story bars and
 * still, and shares it. Awake wires what stays the same, while Init can run again for another
 * card, so it clears what the last one left before filling in the new one. Pictures and the still
 * arrive later, and LoadStill checks after its wait that its card is still the one shown. Presses
 * on tags, story bars and the bonds button are passed on through OnHashtag, OnMore and
 * OnBondsList. Sharing a movie still first waits for a choice, which the dialog's buttons write
 * into shareStatus.
 */
#include "card_story/detail/card_detail.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/still/still_util.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/response_cache.h"
#include "platform/share/share.h"
#include "ui_common/card/contacts_share_modal.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::SceneCardStory::Detail {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The channels are fractions of 255: 235 becomes about 0.92, 83 about 0.33, and blue is full.
const Color kBondsListOpen{235 / 255.0f, 83 / 255.0f, 1, 1};
constexpr float kStillFadeSeconds = 0.25f;
/// The hashtag row is laid out again this many frames after its buttons were made.
constexpr int kHashtagLayoutFrames = 2;
// Used both to load the still and to share its movie, so that the two mean the same one.
constexpr int kStillImageNo = 0;
constexpr std::string_view kShareFileName = "cs.png";

/// Hides the hashtag row for a frame once its new buttons exist, so that its layout takes them.
Step UpdateHashtag(Ref<GameObject> container) {
  for (int frame = 0; frame < kHashtagLayoutFrames; ++frame) co_await NextFrame();
  if (!container) co_return;
  container->SetActive(false);
  co_await NextFrame();
  if (container) container->SetActive(true);
}

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Detail::CardDetail)

void CardDetail::Awake() {
  UIBase::Awake();
  SetButtonListener(buttonBondsList, {this, [this] {
                                        SePlayer::PlaySE(SeId::Select);
                                        if (OnBondsList) OnBondsList(this);
                                      }});
  SetButtonListener(buttonShare, {this, &CardDetail::OnShare});
  // Remembered before a list can open, because SetBondsListOpenColor overwrites the colour and
  // ResetBondsListColor needs the first one.
  if (imageBondsList) colorBondsListOrigin = imageBondsList->color;
  // The prefab is a template inside the row; only the clones that SetHashtags makes from it are
  // shown.
  SetActive(hashtagPrefab, false);
  SetActive(goMarkNew, false);
  SetActive(goMarkComplete, false);
  SetActive(goMarkMovieStill, false);
  SetText(textComplete, LocalizeManager::Get("CARDSTORY_COMPLETE"));
  SetText(textNew01, LocalizeManager::Get("CARDSTORY_DETAIL_NEW1"));
  SetText(textNew02, LocalizeManager::Get("CARDSTORY_DETAIL_NEW2"));
  SetText(textNew03, LocalizeManager::Get("CARDSTORY_DETAIL_NEW3"));
}

void CardDetail::Init(Shared<CardData> card) {
  cardData = std::move(card);
  // These buttons were made for the previous card. They have to be destroyed before the list is
  // cleared, as it is the only record of them here.
  for (const Ref<::UI::TextButton>& button : buttonHashtags) {
    if (button) Destroy(button->gameObject());
  }
  buttonHashtags.clear();
  SetTexture(imageCardStory, nullptr);
  // The default picture and icon stand in until the new textures arrive, so that the last card's
  // images are not seen with the new card.
  SetActive(defaultImage, true);
  SetTexture(imageCharaIcon, nullptr);
  SetActive(defaultIcon, true);
  SetActive(texturePr, false);
  SetActive(goMarkComplete, false);
  SetActive(goMarkNew, false);
  SetActive(stillObj, false);
  SetActive(goStillDefault, false);
  // A fade still running would go on changing the alpha of the still that was just hidden.
  StopStillTween();
  SetActive(goMarkMovieStill, false);
  // A null card is allowed and ends here, after the reset.
  if (!cardData) return;
  if (cardData->responseCard)
    gameObject()->name = fmt::format("CardDetail{}", cardData->responseCard->card_id);
  SetText(textStoryName, cardData->CardName());
  SetActive(goMarkMovieStill, cardData->IsMovieStill());
  if (const auto& row = cardData->responseCard) {
    if (toggleFavorite) {
      // The listener is off while the value is set, so that filling in a liked card does not pass
      // for a press, which would play the sound and write the value back.
      RemoveToggleListener(toggleFavorite, {this, &CardDetail::OnFavorite});
      SetToggleValue(toggleFavorite, row->IsLike());
      AddToggleListener(toggleFavorite, {this, &CardDetail::OnFavorite});
    }
    SetLikes();
    auto stories = row->story.ToVector();
    std::ranges::stable_sort(stories, {}, [](const auto& story) { return story ? story->no : 0; });
    // The sorted order is written back to the card, because a bar is given the card and an index:
    // index 1 must mean the same story there as it does here.
    row->story = Array<Shared<Network::Response::CardStory::List::Story>>(stories);
    // The stories end at an empty entry; the bars after it are hidden rather than left showing
    // the stories of the card this bar showed before.
    int shown = 0;
    while (shown < row->story.size() && row->story[shown]) SetStory(shown++);
    // With five bars and three stories, shown ends at 3 and the bars at index 3 and 4 are hidden.
    for (size_t i = static_cast<size_t>(shown); i < messageBars.size(); ++i)
      SetActive(messageBars[i], false);
    // Completeness wins over newness, so at most one of the two marks is on; both were switched
    // off above.
    if (row->IsComplete()) {
      SetActive(goMarkComplete, true);
    } else {
      SetActive(goMarkNew, row->IsNew());
    }
    SetActive(goBadge, cardData->IsOpenable1());
  }
  SetHashtags();
  SetCharacter();
  SceneManager::StartCoroutineByInstance(
      CardData::SetTexture(cardData, imageCardStory, defaultImage));
}

void CardDetail::SetHashtags() {
  const auto& master = cardData->masterCardStory;
  if (!master || master->tag.IsNull() || !hashtagPrefab) return;
  std::vector<std::string> tags;
  for (const auto& tag : master->tag) {
    // A repeated tag gets a single button: a, b, a gives a and b, in the order of first
    // appearance.
    if (tag && std::ranges::find(tags, tag->TagString()) == tags.end())
      tags.push_back(tag->TagString());
  }
  // The clones go beside the template, under the same parent, whose layout then arranges them.
  const Ref<Transform> container = hashtagPrefab->transform()->parent();
  for (const std::string& tag : tags) {
    const Ref<::UI::TextButton> button =
        Instantiate(hashtagPrefab->gameObject(), container)->GetComponent<::UI::TextButton>();
    button->gameObject()->name = tag;
    button->gameObject()->SetActive(true);
    // The tag is captured by value, since the list it comes from is local and gone by the time a
    // button is pressed.
    button->Init(tag, {this, [this, tag] {
                         if (OnHashtag) OnHashtag(tag);
                       }});
    buttonHashtags.push_back(button);
  }
  SceneManager::StartCoroutineByInstance(UpdateHashtag(container->gameObject()));
}

// Also called after a change of the favourite, so that the text follows the count held in the
// card.
void CardDetail::SetLikes() {
  if (cardData->responseCard)
    SetText(textGood, LocalizeManager::FormatPlural("CARDSTORY_DETAIL_LIKE",
                                                    cardData->responseCard->good_count));
}

void CardDetail::SetCharacter() {
  if (cardData->masterCharaCard) {
    const int charaId = cardData->masterCharaCard->chara_id;
    if (const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaId)) {
      GeneralImageManager::Load(master->SnsIconPath(), {this, [this](Ref<Texture> texture) {
                                                          // Without a texture the default icon stays.
                                                          if (!texture) return;
                                                          SetTexture(imageCharaIcon, texture);
                                                          SetActive(defaultIcon, false);
                                                        }});
      SetText(textCharaName, master->title);
    }
    const auto chara = TAVRO::Data::CharacterManager::GetById(charaId);
    // The bonds view is shown only if the character data has an entry for this character.
    SetActive(bondsViewController, static_cast<bool>(chara));
    if (chara && bondsViewController) bondsViewController->Set(chara);
    return;
  }
  // A memory card is the troupe's: a fixed mark and no bond.
  SetActive(texturePr, true);
  SetActive(defaultIcon, false);
  SetActive(bondsViewController, false);
  SetText(textCharaName, LocalizeManager::Get("CARDSTORY_MORTIMES"));
}

void CardDetail::SetStory(int index) {
  // A card may have more stories than there are bars; the surplus is skipped, as is an unset bar.
  if (index >= static_cast<int>(messageBars.size()) || !messageBars[index]) return;
  const Ref<MessageBar>& bar = messageBars[index];
  bar->gameObject()->SetActive(true);
  bar->Init(cardData, index);
  // The bar's press goes through this card's OnMore, which is read at the time of the press, so a
  // handler set after Init is reached too.
  bar->OnMore = {this, [this](Shared<CardData> card, int story) {
                   if (OnMore) OnMore(std::move(card), story);
                 }};
}

void CardDetail::OnFavorite(bool on) {
  SePlayer::PlaySE(SeId::Select);
  if (!cardData || !cardData->responseCard) return;
  cardData->responseCard->SetIsLike(on);
  SetLikes();
}

void CardDetail::UpdateCostNum(int index) {
  if (index < 0 || index >= static_cast<int>(messageBars.size()) || !messageBars[index]) return;
  messageBars[index]->UpdateCostNum();
}

void CardDetail::UpdateCostNumAll() {
  for (const Ref<MessageBar>& bar : messageBars) {
    // An inactive bar shows no story of the current card, so there is no cost to refresh.
    if (bar && bar->gameObject()->activeSelf()) bar->UpdateCostNum();
  }
}

Ref<Transform> CardDetail::GetFirstMoreRt() const {
  return !messageBars.empty() && messageBars[0] ? messageBars[0]->GetMoreRt() : nullptr;
}

// Half the height below the anchored position, which is the centre for a pivot at the top edge: y
// -100 and height 60 give -130.
float CardDetail::LocalCenterPosY() const { return transform()->anchoredPosition.y - Size().y / 2; }

void CardDetail::SetBondsListOpenColor() { SetColor(imageBondsList, kBondsListOpen); }

void CardDetail::ResetBondsListColor() { SetColor(imageBondsList, colorBondsListOrigin); }

// The card's button keeps its open colour for as long as the list's Open step lasts. The card is
// tested again afterwards, as it may have gone in the meantime.
Step CardDetail::OpenBondsList(Ref<Common::Bonds::BondsList> list, Ref<CardDetail> detail) {
  if (!list) co_return;
  if (detail) detail->SetBondsListOpenColor();
  list->Init();
  co_await list->Open();
  if (detail) detail->ResetBondsListColor();
}

bool CardDetail::IsStillActive() const { return stillObj && stillObj->gameObject()->activeSelf(); }

void CardDetail::StopStillTween() {
  // Disabling the tween, rather than just dropping the reference, stops it and also lets a
  // FadeOutStill that waits on it leave its loop.
  if (currentStillTween) currentStillTween->SetEnabled(false);
  currentStillTween = nullptr;
}

Step CardDetail::LoadStill() {
  const Ref<CardDetail> self = this;
  // Kept as it was at the start, to be compared with the card shown after the load.
  const std::string code = cardData ? cardData->CardCode() : "";
  if (code.empty() || !stillObj) co_return;
  SetActive(goStillDefault, true);
  co_await Util::Still::StillUtil::LoadSkeletonDataCharaAndBGS(
      code, stillObj->StillChara(), stillObj->StillBG(), kStillImageNo, "");
  if (!self) co_return;
  SetActive(goStillDefault, false);
  // Init may have given this object another card during the load, or it may have been hidden. If
  // card A's still arrives when B is shown, the codes differ and it is not displayed.
  if (!stillObj || !gameObject()->activeInHierarchy() || !cardData || cardData->CardCode() != code)
    co_return;
  stillObj->gameObject()->SetActive(true);
  StopStillTween();
  currentStillTween =
      engine::TweenAlpha::Begin(stillObj->gameObject(), 0, 1, kStillFadeSeconds, 0, true);
}

Step CardDetail::FadeOutStill() {
  const Ref<CardDetail> self = this;
  if (!stillObj) co_return;
  StopStillTween();
  // The local reference keeps the wait on this very fade, even if currentStillTween is replaced
  // meanwhile.
  const Ref<engine::TweenAlpha> fade =
      engine::TweenAlpha::Begin(stillObj->gameObject(), 1, 0, kStillFadeSeconds, 0, true);
  // The wait also ends when the still is hidden from elsewhere, since a tween on an inactive
  // object might never finish.
  currentStillTween = fade;
  while (fade && fade->gameObject()->activeInHierarchy() && fade->enabled()) co_await NextFrame();
  if (self && stillObj) stillObj->gameObject()->SetActive(false);
}

// The scene manager runs the coroutine rather than this object, so _OnShare has to check that the
// object still exists after its waits.
void CardDetail::OnShare() { SceneManager::StartCoroutineByInstance(_OnShare()); }

Step CardDetail::_OnShare() {
  const Ref<CardDetail> self = this;
  SePlayer::PlaySE(SeId::Select);
  // Image is the default, so a card without a movie still is shared as a picture without any
  // question.
  shareStatus = ShareStatus::Image;
  const std::string code = cardData ? cardData->CardCode() : "";
  if (cardData && cardData->IsMovieStill() && modalShare) {
    // None stands for no answer yet and is what the loop below waits on. It has to be set before
    // the dialog's buttons can write their choice.
    shareStatus = ShareStatus::None;
    const auto choose = [this](ShareStatus status) {
      return Action<>{this, [this, status] { shareStatus = status; }};
    };
    const Ref<SceneContacts::ContactsShareModal> choice =
        Instantiate(Ref<GameObject>(modalShare))->GetComponent<SceneContacts::ContactsShareModal>();
    choice->gameObject()->SetActive(true);
    choice->Init(LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_TEXT"),
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_IMAGE"), choose(ShareStatus::Image),
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_MOVIE"),
                 choose(ShareStatus::MovieStill), LocalizeManager::Get("CONTACTS_CANCEL"),
                 choose(ShareStatus::Cancel), nullptr);
    while (self && shareStatus == ShareStatus::None) co_await NextFrame();
    // The status is a member, so it must not be read for the switch once the object has been
    // destroyed.
    if (!self) co_return;
  }
  switch (shareStatus) {
    case ShareStatus::MovieStill:
      co_await OrbisUtil::Share::MovieShare::CardMovieShare(
          code, kStillImageNo, OrbisUtil::Share::MovieShare::MovieStill, "");
      EventSystemInstance::SetEnabled(true);
      break;
    case ShareStatus::Image:
      // Input is off while the picture is being shared, and comes back on after the test, even
      // when there was no picture to share.
      EventSystemInstance::SetEnabled(false);
      if (self && imageCardStory) {
        co_await OrbisUtil::Share::Share::ShareTexture(
            imageCardStory->gameObject(), Ref<engine::Camera>(CameraShare),
            TAVRO::Data::ServerSettingManager::GetTextValue(
                Network::ServerSettingType::ShareMessage),
            std::string(kShareFileName), 0, 0, 0);
      }
      EventSystemInstance::SetEnabled(true);
      break;
    // Cancel ends up here: nothing is shared, and input is left on.
    default:
      EventSystemInstance::SetEnabled(true);
      break;
  }
}

}  // namespace TAVRO::SceneCardStory::Detail
