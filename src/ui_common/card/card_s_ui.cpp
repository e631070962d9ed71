/*
 * Fills a small card icon from a card record or from a card code alone. The record forms of Init
 * look the card up, take its code from the master data and hand over to the code form, which
 * starts loading the art, redraws the marks through ViewSetting and binds the button. ViewSetting
 * can be called again with other flags, since it reads the card, level and count that Init left in
 * the members. The rarity loop is a coroutine restarted on each redraw and on enable, and stopped
 * on disable.
 */
#include "ui_common/card/card_s_ui.h"

#include <algorithm>
#include <optional>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/assets/resources.h"
#include "ui_common/card/card_info_star_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/rarity_animation.h"

namespace TAVRO::Common::Card {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using SceneContacts::CardInfoStarUI;

constexpr std::string_view kDateFormat = "yyyy/MM/dd";

// What the view shows of a record; empty without one.
struct CardFacts {
  int attribute = 0;
  int rarity = 0;
  int rank = 0;
  int total = 0;
  int treeProgress = 0;
  std::string getDate;
  bool isMovieStill = false;
  bool isURPlus = false;
};

// Without a card every number stays 0, which the drawing code reads as nothing to show: the
// attribute and rarity marks hide below 1, and the star loop makes no stars.
CardFacts FactsOf(const Data::CardData* card, bool isChara, bool useTeamDataSin) {
  CardFacts facts;
  if (!card) return facts;
  const auto& row = card->row();
  const auto& master = card->master();
  facts.attribute = card->GoodSin();
  facts.rarity = master.rarity;
  facts.rank = row.rank;
  facts.total = useTeamDataSin ? card->totalParam_useTeamDataSin() : card->totalParam();
  facts.treeProgress = row.unlock_progress;
  // A card without an acquisition time keeps an empty date text, and the conversion is not tried
  // on an empty string.
  if (!row.get_datetime.empty())
    facts.getDate = row.GetDatetime().ToLocalTime().ToString(kDateFormat);
  facts.isMovieStill = master.is_movie_still == 1;
  // The cast is unchecked, so isChara must match the real type of the card.
  if (isChara)
    facts.isURPlus = static_cast<const Data::CharaCardData*>(card)->master_charaCard()->IsURPlus();
  return facts;
}

}  // namespace

COMPONENT(CardSUI)

std::string CardMarks::AttributePath(int sin) {
  // The number is padded to two digits: attribute 3 gives icon_attribute_s_03.
  return fmt::format("Contacts/icon_attribute/icon_attribute_s_{:02}", sin);
}

void CardMarks::SetAttribute(const Ref<Image>& image, bool show, int sin) {
  if (!image) return;
  if (!show || sin < 1) {
    BehaviourBase::SetActive(image, false);
    return;
  }
  BehaviourBase::SetActive(image, true);
  UIBase::SetSprite(image, Resources::Load<Sprite>(AttributePath(sin)));
}

void CardMarks::SetSkills(const Ref<Image>& skill1, const Ref<Image>& skill2, bool show,
                          const Shared<Data::CardData>& card, bool isChara) {
  using Skills = SceneBattle::PassiveSkillController;
  using Tie = Skills::TieType;
  // Hides the image when marks are off, when no icon number is given, or when the number is the
  // default IconNo, which counts as no icon here.
  const auto setIcon = [show](const Ref<Image>& image, std::optional<Skills::IconNo> icon) {
    const bool found = show && icon && *icon != Skills::IconNo{};
    BehaviourBase::SetActive(image, found);
    if (!found) return;
    if (const auto sprite = Resources::Load<Sprite>(Skills::IconPath(*icon)))
      UIBase::SetSprite(image, sprite);
  };
  if (!card) {
    setIcon(skill1, std::nullopt);
    setIcon(skill2, std::nullopt);
    return;
  }
  const int cardId = card->row().card_id;
  // At most one of these two is set, depending on isChara. For a memory card chara stays null, so
  // the passive test below fails and the second icon is hidden.
  const auto chara = isChara ? card.As<Data::CharaCardData>() : nullptr;
  const auto memory = isChara ? nullptr : card.As<Data::MemoryCardData>();
  setIcon(skill1, Skills::GetSkillIconNo(cardId, ToInt(isChara ? Tie::activeSkill : Tie::memory),
                                         chara, memory));
  const bool hasPassive = chara && chara->passive() && chara->passive()->passiveSkill;
  setIcon(skill2, hasPassive
                      ? std::optional(Skills::GetSkillIconNo(cardId, ToInt(Tie::chara), chara))
                      : std::nullopt);
}

void CardMarks::SetRarity(const Ref<Image>& image, bool show, int rarity, bool isURPlus) {
  if (!image) return;
  if (!show || rarity < 1) {
    BehaviourBase::SetActive(image, false);
    return;
  }
  BehaviourBase::SetActive(image, true);
  // The UR+ picture is chosen before the table is consulted, so for such a card the rarity only
  // has to be 1 or more.
  if (isURPlus)
    UIBase::SetSprite(image, Resources::Load<Sprite>(rarePathURPlus));
  else if (rarity < static_cast<int>(rarePath.size()))
    UIBase::SetSprite(image, Resources::Load<Sprite>(rarePath[rarity]));
}

void CardMarks::ClearStars(const Ref<Transform>& root, const Ref<GameObject>& keep) {
  if (!root) return;
  // Walks a copy of the child list, so the loop does not depend on the list staying unchanged
  // while children are switched off and destroyed.
  for (const Ref<Transform>& child : std::vector(root->children())) {
    if (child->gameObject() == keep) continue;
    // Gone from layouts and searches at once; the object itself goes at the end of the frame.
    child->gameObject()->SetActive(false);
    Destroy(child->gameObject());
  }
}

template <class Row>
void CardSUI::InitRecord(const Shared<Row>& row, bool chara, int lv, Action<> onClick,
                         Action<> onLongPressInit, Action<> onLongPress, bool IsNoUser,
                         Action<> iconLoaded, std::string tagName, int count_, int loadingCardId) {
  isChara = chara;
  isNoUser = IsNoUser;
  // A negative level, the default, stands for the row's own level. A level of 0 is kept as given,
  // and ViewSetting then shows no level.
  if (lv < 0 && row) lv = row->level;
  cardId = row ? row->card_id : 0;
  // Both records must be cleared before the lookup. LookUpRecord returns at once while Shown()
  // gives a card, so a reused widget could otherwise keep the earlier one.
  charaCardData = nullptr;
  memoryCardData = nullptr;
  LookUpRecord();
  std::string code;
  // When no card is found the code stays empty, and Init then skips the art and leaves the default
  // picture up.
  if (const auto shown = Shown()) code = shown->master().card_code;
  Init(std::move(code), row ? row->image_no : 0, lv, std::move(onClick), std::move(onLongPressInit),
       std::move(onLongPress), std::move(iconLoaded), std::move(tagName), count_, loadingCardId);
}

void CardSUI::Init(const Shared<Network::Response::CharaCard::List>& chara, int lv,
                   Action<> onClick, Action<> onLongPressInit, Action<> onLongPress, bool IsNoUser,
                   Action<> iconLoaded, std::string tagName, int count_, int loadingCardId) {
  InitRecord(chara, true, lv, std::move(onClick), std::move(onLongPressInit),
             std::move(onLongPress), IsNoUser, std::move(iconLoaded), std::move(tagName), count_,
             loadingCardId);
}

void CardSUI::Init(const Shared<Network::Response::MemoryCard::List>& memory, int lv,
                   Action<> onClick, Action<> onLongPressInit, Action<> onLongPress, bool IsNoUser,
                   Action<> iconLoaded, std::string tagName, int count_, int loadingCardId) {
  InitRecord(memory, false, lv, std::move(onClick), std::move(onLongPressInit),
             std::move(onLongPress), IsNoUser, std::move(iconLoaded), std::move(tagName), count_,
             loadingCardId);
}

void CardSUI::Init(std::string code, int imageId, int lv, Action<> onClick,
                   Action<> onLongPressInit, Action<> onLongPress, Action<> iconLoaded,
                   std::string tagName, int count_, int loadingCardId) {
  // Level and count are stored first because ViewSetting, called below, reads them from the
  // members.
  level = lv;
  count = count_;
  SetActive(imageDefault, true);
  if (!code.empty()) {
    // Below 1, the default, the art loads straight into the image. From 1 up, the callback puts it
    // there after checking that the widget still shows that card, so loadingCardId has to equal
    // the card_id of the record shown or the picture is dropped.
    if (loadingCardId < 1) {
      CardLoader::LoadCardSTexture(code, imageId, image, std::move(iconLoaded), imageDefault,
                                   std::move(tagName));
    } else {
      // The art of the card a reused widget showed before is not cleared here: it would stay
      // until this card's art arrives, and for good on the other card when this one has none.
      SetActive(image, false);
      CardLoader::LoadCardSTextureWithCallback(code, imageId,
                                               {this,
                                                [this, loadingCardId](Ref<Texture> texture) {
                                                  // The art may arrive after the widget has been given
                                                  // another card. If the load was started for card 12
                                                  // and cardId is now 15, the late picture is ignored.
                                                  if (cardId != loadingCardId) return;
                                                  SetTexture(image, texture);
                                                  SetActive(image, true);
                                                  SetActive(imageDefault, false);
                                                }},
                                               std::move(iconLoaded), std::move(tagName));
    }
  }
  ViewSetting();
  BindButton(std::move(onClick), std::move(onLongPressInit), std::move(onLongPress));
}

void CardSUI::BindButton(Action<> onClick, Action<> onLongPressInit, Action<> onLongPress) {
  if (!button) return;
  // Worked out before the moves below, since a moved-from action can no longer be relied on to
  // tell whether it was set. With no action at all the button is disabled.
  const bool any = onClick || onLongPressInit || onLongPress;
  if (onClick) SetButtonListener(button, std::move(onClick));
  if (onLongPressInit) SetButtonOnPressInitListener(button, std::move(onLongPressInit));
  if (onLongPress) SetButtonOnLongPressListener(button, std::move(onLongPress));
  SetEnable(button, any);
}

void CardSUI::LookUpRecord() {
  // A record already held is not fetched again. One that was not found stays null, so the next
  // ViewSetting tries once more.
  if (Shown()) return;
  if (cardId == 0) return;
  if (isChara) {
    charaCardData = isNoUser ? CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1)
                             : CardDataManager::GetCharaCardByCardID(cardId);
    // A card without master data becomes null here, so the later reads of master() meet only cards
    // that have it.
    charaCardData = WithMaster(charaCardData);
  } else {
    memoryCardData = isNoUser ? CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1)
                              : CardDataManager::GetMemoryCardByCardID(cardId);
    memoryCardData = WithMaster(memoryCardData);
  }
}

void CardSUI::ViewSetting(bool isSin, bool isRare, bool isRank, bool isSkill, bool isLevel,
                          bool isParam, bool isGetTime, bool isTree, bool useTeamDataSin,
                          bool bMatchSin, bool isMovieStillMark) {
  LookUpRecord();
  const Shared<Data::CardData> card = Shown();
  const CardFacts facts = FactsOf(card.get(), isChara, useTeamDataSin);
  // Without a card the new mark is left as it was, so a state set through SetNewMark stays.
  if (card) SetNewMark(card->row().new_flag == 1);

  CardMarks::SetAttribute(attrImage, isSin, facts.attribute);

  // The test is made here as well as in SetRarity because the glint and the UR+ loop must follow
  // the same answer as the mark.
  const bool showRarity = isRare && facts.rarity >= 1;
  CardMarks::SetRarity(rareImage, showRarity, facts.rarity, facts.isURPlus);
  // The loop goes on without the mark, but its glint would flash a bare box in the mark's place.
  SetActive(glint, showRarity);
  // Kept in a member so that OnEnable can restart the loop that fits the last redraw.
  isURPlus = showRarity && facts.isURPlus;
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::S, isURPlus);

  if (isRank) {
    SetActive(starRoot, true);
    // The template star is hidden and spared by ClearStars, because each redraw copies it anew;
    // every copy is switched on by itself.
    SetActive(starObj, false);
    CardMarks::ClearStars(starRoot, starObj);
    // One star for each step of rarity, with the first argument telling whether the rank has
    // reached it. Rarity 4 and rank 2 make four stars, true for the first two; at rank 4 the third
    // argument is true for all four, as rank then equals rarity.
    for (int i = 1; starObj && starRoot && i <= facts.rarity; ++i) {
      const Ref<GameObject> copy = Instantiate(Ref<GameObject>(starObj), Ref<Transform>(starRoot));
      copy->SetActive(true);
      copy->GetComponent<CardInfoStarUI>()->Init(facts.rank >= i, true, facts.rank == facts.rarity,
                                                 CardInfoStarUI::starSize::s);
    }
  } else {
    SetActive(starRoot, false);
  }

  CardMarks::SetSkills(skillImage1, skillImage2, isSkill, card, isChara);

  if (count < 1) {
    SetActive(countObj, false);
  } else {
    SetActive(countObj, true);
    SetText(countNumText, Format(LocalizeManager::Get("ITEM_GET_TEXT"), count));
  }

  SetActive(movieStillMarkObj, isMovieStillMark && facts.isMovieStill);

  // All four lines are switched off first, because the chain below turns on at most one, in the
  // order level, parameter total, date, tree progress. As isLevel defaults to true, a caller that
  // wants the total of a card with a level above 0 must pass isLevel as false.
  SetActive(statusText, false);
  SetActive(statusText_StageSin, false);
  SetActive(lvText, false);
  SetActive(dateObj, false);
  if (level > 0 && isLevel) {
    SetLv(level);
  } else if (isParam) {
    const auto& target = useTeamDataSin ? statusText_StageSin : statusText;
    SetActive(target, true);
    // The format groups thousands, so a total of 12345 reads 12,345.
    SetText(target, Format("{0:#,0}", facts.total));
  } else if (isGetTime) {
    SetActive(dateObj, true);
    SetText(dateText, facts.getDate);
  } else if (isTree) {
    SetActive(statusText, true);
    SetText(statusText,
            Format(LocalizeManager::Get("CONTACTS_ENHANCE_PROGRESS_NUM"), facts.treeProgress));
  }

  SetActive(goMatchEffect, bMatchSin);
}

// A layout with its own level text gets the bare number there and gives up the status line. One
// without it gets the localized level phrase in the status line, with thousands grouped.
void CardSUI::SetLv(int lv) {
  if (lvText) {
    SetActive(lvText, true);
    SetText(lvText, std::to_string(lv));
    SetActive(statusText, false);
  } else {
    SetActive(statusText, true);
    SetText(statusText, Format(LocalizeManager::Get("BATTLE_RESULT_LV"), Format("{0:#,0}", lv)));
  }
}

void CardSUI::SetRankMark(bool isRank) { SetActive(starRoot, isRank); }

// Changes the art alone: the record, the marks and the button stay as they are. An empty code
// keeps the present picture.
void CardSUI::SetImage(std::string code, int imageId) {
  if (code.empty()) return;
  CardLoader::LoadCardSTexture(std::move(code), imageId, image, nullptr, imageDefault, "");
}

void CardSUI::ResetImage() {
  SetTexture(image, nullptr);
  SetActive(imageDefault, true);
}

// Gives an empty Ref when the layout has no attribute image, so callers must test the result.
Ref<Transform> CardSUI::TransAttribute() const {
  return attrImage ? attrImage->transform() : Ref<Transform>();
}

// OnDisable stopped the loop, so it has to be started again each time the widget is shown.
void CardSUI::OnEnable() {
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::S, isURPlus);
}

void CardSUI::OnDisable() { coRarityAnim.Stop(); }

}  // namespace TAVRO::Common::Card
