#include "card_story/detail/card_detail.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"
#include "net/response_cache.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::SceneCardStory::Detail {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Detail::CardDetail)

void CardDetail::Awake() {
  UIBase::Awake();
  SetActive(goMarkNew, false);
  SetActive(goMarkComplete, false);
  SetActive(goMarkMovieStill, false);
  SetText(textComplete, LocalizeManager::Get("CARDSTORY_COMPLETE"));
  SetText(textNew, LocalizeManager::Get("CARDSTORY_DETAIL_NEW1"));
}

void CardDetail::Init(Shared<CardData> card) {
  cardData = std::move(card);
  SetTexture(imageCardStory, nullptr);
  SetActive(defaultImage, true);
  SetTexture(imageCharaIcon, nullptr);
  SetActive(defaultIcon, true);
  SetActive(memoryIcon, false);
  SetActive(goMarkComplete, false);
  SetActive(goMarkNew, false);
  SetActive(goMarkMovieStill, false);
  SetText(textHashtags, "");
  if (!cardData) return;
  if (cardData->responseCard)
    gameObject()->name = fmt::format("CardDetail{}", cardData->responseCard->card_id);
  SetText(textStoryName, cardData->CardName());
  SetActive(goMarkMovieStill, cardData->IsMovieStill());
  if (const auto& row = cardData->responseCard) {
    if (toggleFavorite) {
      RemoveToggleListener(toggleFavorite, {this, &CardDetail::OnFavorite});
      SetToggleValue(toggleFavorite, row->IsLike());
      AddToggleListener(toggleFavorite, {this, &CardDetail::OnFavorite});
    }
    SetLikes();
    auto stories = row->story.ToVector();
    std::ranges::stable_sort(stories, {}, [](const auto& story) { return story ? story->no : 0; });
    row->story = Array<Shared<Network::Response::CardStory::List::Story>>(stories);
    int shown = 0;
    while (shown < row->story.size() && row->story[shown]) SetStory(shown++);
    for (size_t i = static_cast<size_t>(shown); i < messageBars.size(); ++i)
      SetActive(messageBars[i], false);
    if (row->IsComplete()) {
      SetActive(goMarkComplete, true);
    } else {
      SetActive(goMarkNew, row->IsNew());
    }
    SetActive(goBadge, cardData->IsOpenable1());
  }
  if (const auto& master = cardData->masterCardStory; master && !master->tag.IsNull()) {
    std::vector<std::string> tags;
    for (const auto& tag : master->tag) {
      if (tag && std::ranges::find(tags, tag->TagString()) == tags.end())
        tags.push_back(tag->TagString());
    }
    SetText(textHashtags, Join(tags, "  "));
  }
  SetCharacter();
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      CardData::SetTexture(cardData, imageCardStory, defaultImage));
}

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
                                                          if (!texture) return;
                                                          SetTexture(imageCharaIcon, texture);
                                                          SetActive(defaultIcon, false);
                                                        }});
      SetText(textCharaName, master->title);
    }
    const auto chara = TAVRO::Data::CharacterManager::GetById(charaId);
    SetActive(bondsViewController, static_cast<bool>(chara));
    if (chara && bondsViewController) bondsViewController->Set(chara);
    return;
  }
  // A memory card is the troupe's: a fixed mark and no bond.
  SetActive(memoryIcon, true);
  SetActive(defaultIcon, false);
  SetActive(bondsViewController, false);
  SetText(textCharaName, LocalizeManager::Get("CARDSTORY_MORTIMES"));
}

void CardDetail::SetStory(int index) {
  if (index >= static_cast<int>(messageBars.size()) || !messageBars[index]) return;
  const Ref<MessageBar>& bar = messageBars[index];
  bar->gameObject()->SetActive(true);
  bar->Init(cardData, index);
  bar->OnMore = {this, [this](Shared<CardData> card, int story) {
                   if (OnMore) OnMore(std::move(card), story);
                 }};
}

void CardDetail::OnFavorite(bool on) {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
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
    if (bar && bar->gameObject()->activeSelf()) bar->UpdateCostNum();
  }
}

Ref<Transform> CardDetail::GetFirstMoreRt() const {
  return !messageBars.empty() && messageBars[0] ? messageBars[0]->GetMoreRt() : nullptr;
}

}  // namespace TAVRO::SceneCardStory::Detail
