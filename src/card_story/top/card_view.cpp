/*
 * Fills one card tile from its data and reports taps and favourite changes. Init may run many
 * times on the same tile, as rows are reused, so it first resets the picture and marks, then sets
 * them from the new card and starts loading its picture.
 */
#include "card_story/top/card_view.h"

#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::SceneCardStory::Top {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Top::CardView)

void CardView::Awake() {
  UIBase::Awake();
  SetButtonListener(button, {this, &CardView::OnTap});
}

void CardView::Init(Shared<CardData> card) {
  cardData = std::move(card);
  gameObject()->SetActive(true);
  SetTexture(imageCardStory, nullptr);
  SetActive(defaultIcon, true);
  SetActive(goMarkMovieStill, false);
  // Without a card the tile stays active, showing just the default icon.
  if (!cardData) return;
  // Named for its card, so that a tile can be told from the others of its row.
  if (cardData->responseCard)
    gameObject()->name = fmt::format("Card{}", cardData->responseCard->card_id);
  SetActive(goMarkMovieStill, cardData->IsMovieStill());
  SetText(textName, cardData->CardName());
  if (const auto& row = cardData->responseCard) {
    if (toggleFavorite) {
      // The listener is off while the value is set; otherwise filling a tile could count as a tap,
      // playing the sound and writing the like back to the card.
      RemoveToggleListener(toggleFavorite, {this, &CardView::OnFavorite});
      SetToggleValue(toggleFavorite, row->IsLike());
      AddToggleListener(toggleFavorite, {this, &CardView::OnFavorite});
    }
    SetActive(goComplete, row->IsComplete());
    SetActive(goMarkNew, row->is_new != 0);
    SetActive(goBadge, cardData->IsOpenable1());
    for (size_t i = 0; i < goProgresses.size(); ++i) {
      const bool got =
          static_cast<int>(i) < row->story.size() && row->story[i] && row->story[i]->is_get != 0;
      SetActive(goProgresses[i], got);
    }
    for (size_t i = 0; i < progressPlaces.size(); ++i)
      SetActive(progressPlaces[i], static_cast<int>(i) < row->story.size());
  }
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      CardData::SetTexture(cardData, imageCardStory, defaultIcon));
}

void CardView::OnTap() {
  SePlayer::PlaySE(SeId::Select);
  if (OnSelect) OnSelect(cardData);
}

void CardView::OnFavorite(bool on) {
  SePlayer::PlaySE(SeId::Select);
  if (cardData && cardData->responseCard) cardData->responseCard->SetIsLike(on);
}

}  // namespace TAVRO::SceneCardStory::Top
