/*
 * Shows the small icon for card parts, with counts, marks and an optional detail dialog. Init
 * looks up the parts by item id, starts the art load, lets ViewSetting draw the rest and wires the
 * button. ViewSetting looks the parts up again through itemId, so that must be set first. A
 * default click opens the plain or the composite detail, depending on what SetDetailViewEnabled
 * stored, and the steps behind it report opening and closing to the base class's actions.
 */
#include "ui_common/card/card_parts_s_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/card/rarity_animation.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Card {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;

constexpr std::string_view kPartsDateFormat = "yyyy/MM/dd";

// The code of the card that the parts make; empty for neither kind.
std::string PartsCodeOf(const Data::CardFragmentData& parts) {
  if (const auto chara = parts.master_charaCard()) return chara->card_code;
  if (const auto memory = parts.master_memoryCard()) return memory->card_code;
  return "";
}

bool IsMovieStillOf(const Data::CardFragmentData& parts) {
  if (const auto chara = parts.master_charaCard()) return chara->is_movie_still == 1;
  if (const auto memory = parts.master_memoryCard()) return memory->is_movie_still == 1;
  return false;
}

}  // namespace

COMPONENT(CardPartsSUI)

void CardPartsSUI::OnEnable() {
  // Also runs before any Init; IsURPlus then finds no parts and answers false.
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::S, IsURPlus());
}

void CardPartsSUI::OnDisable() { coRarityAnim.Stop(); }

bool CardPartsSUI::IsURPlus() const {
  const auto chara = _cardData ? _cardData->master_charaCard() : nullptr;
  return chara && chara->IsURPlus();
}

void CardPartsSUI::Init(int item_id, Action<> onClick, Action<> onLongPress, Action<> iconLoaded,
                        int getCount, int haveCount, int maxCount, bool shortageIsRed, bool isBoost,
                        std::string tagName, bool bReuse, bool isMovieStillMark) {
  SetActive(imageDefault, true);
  // Set before the load starts, because the art callback compares it with the id it was started
  // for.
  itemId = item_id;
  _cardData = CardDataManager::GetCardFragmentByItemId(item_id);
  const std::string code = PartsCodeOf(*_cardData);
  if (!code.empty() && bReuse) {
    // A reused icon hides the art of the parts it showed before: left up, that art would stay
    // until this card's arrives, and for good when this card has none, as a failed load calls
    // nothing back.
    SetActive(image, false);
    // The captured id guards against late results. If the icon is switched from item 5 to item 8
    // while the art for 5 is loading, that art is dropped on arrival. The placeholder goes away
    // only once the right art is in place.
    CardLoader::LoadCardSTextureWithCallback(code, 0, {this, [this, item_id](Ref<Texture> art) {
                                                         if (itemId != item_id) return;
                                                         SetTexture(image, art);
                                                         SetActive(image, true);
                                                         SetActive(imageDefault, false);
                                                       }});
  } else if (!code.empty()) {
    CardLoader::LoadCardSTexture(code, 0, image, std::move(iconLoaded), imageDefault,
                                 std::move(tagName));
  }
  // Init shows the attribute and rarity but neither the total parameter nor the acquisition date;
  // a caller that wants one of those calls ViewSetting afterwards.
  ViewSetting(true, true, false, false, getCount, haveCount, maxCount, shortageIsRed, isBoost,
              isMovieStillMark);
  // A click handler from the caller replaces the default one entirely, so neither the detail
  // dialog nor the select sound comes from here in that case.
  SetButtonListener(button,
                    onClick ? std::move(onClick) : Action<>{this, &CardPartsSUI::OnDefaultClick});
  if (onLongPress) SetButtonOnLongPressListener(button, std::move(onLongPress));
  ButtonEnabled(true);
}

// The select sound plays even when the detail view is disabled.
void CardPartsSUI::OnDefaultClick() {
  if (enableViewCardPartsInfo)
    StartCoroutine(OnComposite ? ViewCompositeCardPartsInfo() : ViewCardPartsInfo());
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
}

void CardPartsSUI::ViewSetting(bool isSin, bool isRare, bool isParam, bool isGetTime, int getCount,
                               int haveCount, int maxCount, bool shortageIsRed, bool isBoost,
                               bool isMovieStillMark) {
  const auto parts = CardDataManager::GetCardFragmentByItemId(itemId);
  // Without a master row nothing is redrawn, and the earlier parts and marks stay as they were.
  if (!parts->master_fragment()) return;
  // Stored before the animation restarts, because IsURPlus reads this field.
  _cardData = parts;
  RarityAnimation::Restart(coRarityAnim, rarityAnm, RarityAnimation::CardSize::S, IsURPlus());
  CardMarks::SetAttribute(attrImage, isSin, parts->GoodSin());
  CardMarks::SetRarity(rareImage, isRare, parts->rarity(), IsURPlus());

  SetActive(statusText, false);
  SetActive(dateObj, false);
  // The total parameter wins when both flags are set, as the two are alternatives. Both were
  // hidden above, so with neither flag nothing remains.
  if (isParam) {
    SetActive(statusText, true);
    SetText(statusText, Format("{0:#,0}", parts->totalParam()));
  } else if (isGetTime) {
    SetActive(dateObj, true);
    const auto& held = parts->fragment;
    // The date is converted to the player's local time; parts not held, or held without a date,
    // give an empty text.
    SetText(dateText, held && !held->get_datetime.empty()
                          ? held->GetDatetime().ToLocalTime().ToString(kPartsDateFormat)
                          : "");
  }

  SetGetCount(getCount);
  // A negative count hides the label, and a maximum below 1 means there is no target to show. So 3
  // with maximum 10 shows both numbers, 3 with maximum 0 shows just the 3, and -1 shows nothing.
  // Numbers are capped at kVisibleLimit for display.
  if (haveCount >= 0 && maxCount >= 1) {
    SetHaveCount(std::min(haveCount, kVisibleLimit), std::min(maxCount, kVisibleLimit),
                 shortageIsRed);
  } else if (haveCount < 0) {
    SetActive(numHaveObj, false);
  } else {
    SetHaveCount(std::min(haveCount, kVisibleLimit));
  }
  if (isBoost && animNumGet) {
    animNumGet->SetEnabled(true);
    animNumGet->Play("Item_EventBoost");
  }
  SetActive(movieStillMarkObj, isMovieStillMark && IsMovieStillOf(*parts));
}

// Zero is a real count and is shown; a negative count means there is none to show and hides the
// text with its frame.
void CardPartsSUI::SetGetCount(int count) {
  const bool shown = count >= 0;
  SetActive(countObj, shown);
  SetActive(numGetText, shown);
  if (shown)
    SetText(numGetText,
            Format(LocalizeManager::Get("CARDPARTS_GET_TEXT"), Format("{0:#,0}", count)));
}

void CardPartsSUI::SetHaveCount(int haveCount, int maxCount, bool shortageIsRed) {
  SetActive(numHaveObj, true);
  // Holding exactly enough is no shortage: 9 of 10 picks the warning text if the flag is set, 10
  // of 10 the normal one.
  const bool shortage = shortageIsRed && haveCount < maxCount;
  SetText(numHaveText, Format(LocalizeManager::Get(shortage ? "CARDPARTS_HAVE_NEED_WARNING_TEXT"
                                                            : "CARDPARTS_HAVE_NEED_TEXT"),
                              haveCount, maxCount));
}

void CardPartsSUI::SetHaveCount(int haveCount) {
  SetActive(numHaveObj, true);
  SetText(numHaveText, Format(LocalizeManager::Get("CARDPARTS_HAVE_TEXT"), haveCount));
}

// Passing a composite callback makes the default click open the composite detail; an empty one
// brings back the plain detail.
void CardPartsSUI::SetDetailViewEnabled(bool enable, Action<> onCompositeDetail) {
  enableViewCardPartsInfo = enable;
  OnComposite = std::move(onCompositeDetail);
}

void CardPartsSUI::ButtonEnabled(bool enabled) {
  SetEnable(button, enabled);
  // The art is switched along with the button, so that it stops catching touches while the button
  // is disabled.
  SetRaycastTarget(image, enabled);
}

// Waits frame by frame until the dialog's reference turns empty, which is how its closing is
// noticed, and only then reports the close.
Step CardPartsSUI::ViewCardPartsInfo() {
  OnOpenViewCardPartsDetailAction();
  const Ref<Modal::ModalCardParts> detail =
      Modal::ModalManager::OpenCardPartsDetail(_cardData, nullptr, true);
  while (detail) co_await NextFrame();
  OnCloseViewCardPartsDetailAction();
}

Step CardPartsSUI::ViewCompositeCardPartsInfo() {
  OnOpenViewCardPartsDetailAction();
  // The callback is read from the member when the dialog calls it, not copied on opening, so a
  // later SetDetailViewEnabled changes what runs.
  const Ref<Modal::ModalCardParts> detail = Modal::ModalManager::OpenCompositeCardPartsDetail(
      _cardData, nullptr, {this, [this] { OnComposite(); }});
  while (detail) co_await NextFrame();
  OnCloseViewCardPartsDetailAction();
}

// Clears the picture only; the item id, parts data and counts stay.
void CardPartsSUI::ResetImage() {
  SetTexture(image, nullptr);
  SetActive(imageDefault, true);
}

}  // namespace TAVRO::Common::Card
