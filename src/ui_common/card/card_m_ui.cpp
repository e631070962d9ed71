/*
 * Draws a medium card from a character or memory card, given as a server row or as an id. Each
 * Init records the kind and id, looks up the card data and passes its code to SetImage, which
 * starts the art load and then calls ViewSetting to redraw the marks, stars, level, names and
 * parameters. ViewSetting reads the card through Shown(), so the kind and data must be set before
 * it runs. The rarity animation's coroutine is shared by ViewSetting, OnEnable and OnDisable.
 */
#include "ui_common/card/card_m_ui.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "engine/assets/resources.h"
#include "ui_common/card/card_info_star_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/card/rarity_animation.h"

namespace TAVRO::Common::Card {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using SceneContacts::CardInfoStarUI;

// Index k holds the sin numbered k + 1, from pride to sloth. Types and the icon paths in
// ViewSetting rely on the same order, so a change here alone would pair a parameter with another
// sin's type or icon.
std::array<int, CardMUI::kSinCount> Params(const Network::Response::OwnedCard& row) {
  return {row.param_pride, row.param_greed,   row.param_envy, row.param_wrath,
          row.param_lust,  row.param_glutony, row.param_sloth};
}

std::array<int, CardMUI::kSinCount> Types(const Network::Response::MasterCard& master) {
  return {master.type_pride, master.type_greed,   master.type_envy, master.type_wrath,
          master.type_lust,  master.type_glutony, master.type_sloth};
}

// Single precision, truncated toward zero.
std::array<int, CardMUI::kSinCount> InTeamLight(const Data::CardData& card) {
  const auto params = Params(card.row());
  const auto types = Types(card.master());
  std::array<int, CardMUI::kSinCount> values{};
  for (int k = 0; k < CardMUI::kSinCount; ++k) {
    // The factor depends on both the sin, numbered from 1, and the card's type value for that sin.
    const float scaled = static_cast<float>(params[k]) *
                         Data::TeamDataManager::MagnificationAppealBySin(k + 1, types[k]);
    // The cast drops the fraction instead of rounding: a parameter of 333 with a factor of 1.5
    // gives 499.5 and is shown as 499.
    values[k] = static_cast<int>(scaled);
  }
  return values;
}

}  // namespace

COMPONENT(CardMUI)

std::array<int, CardMUI::kSinCount> CardMUI::GetCharaParam_UseTeamDataSin(
    const Data::CharaCardData& cardData) {
  return InTeamLight(cardData);
}

// Both kinds share one calculation because it needs just the owned row and the master, which the
// common CardData provides.
std::array<int, CardMUI::kSinCount> CardMUI::GetMemoryParam_UseTeamDataSin(
    const Data::MemoryCardData& cardData) {
  return InTeamLight(cardData);
}

// Memory cards are never UR plus. The pointer test comes before the master is read, so this can be
// called before Init has found a card.
bool CardMUI::IsURPlus() const {
  return isChara && charaCardData && charaCardData->master_charaCard()->IsURPlus();
}

void CardMUI::Init(const Shared<Network::Response::CharaCard::List>& chara) {
  isChara = true;
  // A null row becomes id 0, which also keeps ViewSetting from looking the card up again.
  cardId = chara ? chara->card_id : 0;
  charaCardData = WithMaster(CardDataManager::GetCharaCardByCardID(cardId));
  // Clears the other kind, so a widget reused for a character keeps no memory card from its
  // previous use.
  memoryCardData = nullptr;
  // The art number comes from the row passed in, whereas the overload taking an id uses the one in
  // the looked-up card's row.
  SetImage(charaCardData ? charaCardData->master().card_code : "", chara ? chara->image_no : 0);
}

void CardMUI::Init(const Shared<Network::Response::MemoryCard::List>& memory) {
  isChara = false;
  cardId = memory ? memory->card_id : 0;
  memoryCardData = WithMaster(CardDataManager::GetMemoryCardByCardID(cardId));
  charaCardData = nullptr;
  SetImage(memoryCardData ? memoryCardData->master().card_code : "", memory ? memory->image_no : 0);
}

void CardMUI::Init(int cardId_, bool isChara_) {
  isChara = isChara_;
  cardId = cardId_;
  charaCardData = isChara ? WithMaster(CardDataManager::GetCharaCardByCardID(cardId)) : nullptr;
  memoryCardData = isChara ? nullptr : WithMaster(CardDataManager::GetMemoryCardByCardID(cardId));
  const Shared<Data::CardData> card = Shown();
  SetImage(card ? card->master().card_code : "", card ? card->row().image_no : 0);
}

void CardMUI::SetImage(std::string code, int imageId) {
  // The placeholder goes up before the load starts. With an empty code no load starts, and the
  // placeholder stays.
  SetActive(imageDefault, true);
  if (!code.empty()) CardLoader::LoadCardMTexture(std::move(code), imageId, image, imageDefault);
  // Resets the view to plain parameters, no match effect and the first display. A caller that
  // wants other options has to call ViewSetting or ChangeMode after Init, not before.
  ViewSetting(true, true, true, true, true, true, true, false, false, true);
  SetActive(display1, true);
  SetActive(display2, false);
}

void CardMUI::ChangeMode(int mode) {
  SetActive(display1, mode == 1);
  SetActive(display2, mode == 2);
}

void CardMUI::ViewSetting(bool isSin, bool isRare, bool isRank, bool isSkill, bool isLevel,
                          bool isParam, bool isName, bool useTeamDataSin, bool bMatchSin,
                          bool isMovieStillMark) {
  // Tries the lookup again when Init found no card for a non-zero id, so a later call can fill in
  // a card whose data has arrived since.
  if (!Shown() && cardId != 0) {
    if (isChara)
      charaCardData = WithMaster(CardDataManager::GetCharaCardByCardID(cardId));
    else
      memoryCardData = WithMaster(CardDataManager::GetMemoryCardByCardID(cardId));
  }
  const Shared<Data::CardData> card = Shown();
  // Must follow the lookup above, because IsURPlus reads the character data it may just have set.
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::M, IsURPlus());
  const int attribute = card ? card->GoodSin() : 0;
  const int rarity = card ? card->master().rarity : 0;
  const int rank = card ? card->row().rank : 0;

  CardMarks::SetAttribute(attrImage, isSin, attribute);
  CardMarks::SetRarity(rareImage, isRare, rarity, IsURPlus());

  if (isRank) {
    SetActive(starRoot, true);
    SetActive(starObj, false);
    // Copies are added below on each call, so the earlier ones are cleared first; otherwise the
    // stars would pile up with every redraw.
    CardMarks::ClearStars(starRoot, starObj);
    for (int i = 1; starObj && starRoot && i <= rarity; ++i) {
      const Ref<GameObject> copy = Instantiate(Ref<GameObject>(starObj), Ref<Transform>(starRoot));
      copy->SetActive(true);
      // One star per rarity step, lit up to the rank. Rarity 5 with rank 3 gives five stars, the
      // first three lit; the third argument becomes true for all of them once rank equals rarity.
      copy->GetComponent<CardInfoStarUI>()->Init(rank >= i, true, rank == rarity,
                                                 CardInfoStarUI::starSize::s);
    }
  } else {
    SetActive(starRoot, false);
  }

  CardMarks::SetSkills(skillImage1, skillImage2, isSkill, card, isChara);

  SetActive(movieStillMarkObj, isMovieStillMark && card && card->master().is_movie_still == 1);

  const int level = card ? card->row().level : 0;
  // Both level texts start hidden, so level 0 or a cleared flag leaves neither on screen.
  SetActive(statusText, false);
  SetActive(lvText, false);
  if (level > 0 && isLevel) {
    // A layout with lvText shows the bare number, such as 1,234; one without it puts the number
    // into the localized level phrase in statusText.
    if (lvText) {
      SetActive(lvText, true);
      SetText(lvText, Format("{0:#,0}", level));
    } else {
      SetActive(statusText, true);
      SetText(statusText,
              Format(LocalizeManager::Get("BATTLE_RESULT_LV"), Format("{0:#,0}", level)));
    }
  }

  if (isName && card) {
    SetActive(cardNameText, true);
    SetText(cardNameText, card->master().card_name);
    SetActive(charaNameText, isChara);
    // The text key is built from the character id: id 12 reads CONTACTS_CHARA12, and the result
    // follows a slash.
    if (isChara)
      SetText(charaNameText, "/" + LocalizeManager::Get("CONTACTS_CHARA" +
                                                        std::to_string(card->master().chara_id)));
  } else {
    SetActive(cardNameText, false);
    SetActive(charaNameText, false);
  }

  if (isParam && card) {
    SetActive(paramObj, true);
    const auto values = useTeamDataSin ? InTeamLight(*card) : Params(card->row());
    // The prefab's list sets how many parameters are drawn, capped at seven so that values is
    // never read past its end. The icon and slider lists may be shorter and are checked
    // separately.
    const int shown = std::min<int>(kSinCount, static_cast<int>(paramText.size()));
    for (int k = 0; k < shown; ++k) {
      SetText(paramText[k], Format("{0:#,0}", values[k]));
      if (k < static_cast<int>(paramAttrImage.size()))
        SetSprite(paramAttrImage[k], Resources::Load<Sprite>(CardMarks::AttributePath(k + 1)));
      if (k < static_cast<int>(paramSlider.size()) && paramSlider[k]) {
        // The maximum is set first, so the value is placed on the right scale: 5000 of 20000 fills
        // a quarter of a gauge that starts at zero.
        paramSlider[k]->maxValue = kParamGaugeMax;
        SetSliderValue(paramSlider[k], static_cast<float>(values[k]));
      }
    }
  } else {
    SetActive(paramObj, false);
  }
  SetActive(goMatchEffect, bMatchSin);
}

void CardMUI::OnEnable() {
  // OnDisable stops the animation, so it has to be started again whenever the widget comes back.
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::M, IsURPlus());
}

void CardMUI::OnDisable() { coRarityAnim.Stop(); }

}  // namespace TAVRO::Common::Card
