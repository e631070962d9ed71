/*
 * Turns one reward row into a finished icon under a given parent. Generate copies the icon
 * template and Setup fills it: background, number, then a card, an item or a collection entry.
 * Pictures arrive through callbacks or a coroutine after Setup has returned, so an icon is first
 * seen with its placeholder or without a picture. The callbacks written here hold the icon weakly
 * and do nothing once it is gone.
 */
#include "login_bonus/manager/login_bonus_icon_generator.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/store_support.h"
#include "engine/base/format.h"
#include "login_bonus/manager/login_bonus_effect_generator.h"
#include "login_bonus/manager/login_bonus_loader.h"
#include "login_bonus/ui/login_bonus_icon.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/icons/icon_chara.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::LoginBonus {
namespace {

using Network::CollectionType;
using UI::LoginBonusIcon;

/// "1,000".
std::string GroupedThousands(int number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  // Works from the right so that positions still to come don't shift: 1234567 gets a comma at 4,
  // giving 1234,567, then at 1, giving 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return number < 0 ? "-" + digits : digits;
}

/// The picture arrives later; the icon may be gone by then.
void LoadIconPicture(const Ref<LoginBonusIcon>& icon, const std::string& path,
                     bool hidePlaceholder) {
  const Weak<LoginBonusIcon> weak = icon;
  GeneralImageManager::Load(path, {kNoOwner, [weak, hidePlaceholder](Ref<Texture> texture) {
                                     const Ref<LoginBonusIcon> shown = weak.Lock();
                                     // A failed load leaves the icon as it was, placeholder
                                     // included.
                                     if (!shown || !texture || !shown->imageIconItem) return;
                                     UIBase::SetTexture(shown->imageIconItem, texture);
                                     UIBase::SetActive(shown->imageIconItem, true);
                                     // SetupItem asks for this because it has switched the
                                     // placeholder on. SetupCollection doesn't for its kind
                                     // picture.
                                     if (hidePlaceholder)
                                       UIBase::SetActive(shown->imageIconItemDefaultObj, false);
                                   }});
}

// Copies a template under the parent, switches it on and returns the wanted component. The result
// is null without a template or parent, so callers test it.
template <class Widget>
Ref<Widget> MakeWidget(const Ref<GameObject>& widgetTemplate, const Ref<Transform>& parent) {
  if (!widgetTemplate || !parent) return nullptr;
  const Ref<GameObject> made = Instantiate(widgetTemplate, parent);
  made->SetActive(true);
  return made->GetComponent<Widget>();
}

}  // namespace

COMPONENT(LoginBonusIconGenerator)

Ref<LoginBonusIcon> LoginBonusIconGenerator::Generate(const Shared<Reward>& row,
                                                      const std::string& bg, const Colors& colors,
                                                      const Ref<Transform>& parent,
                                                      bool isViewRewardNo) {
  if (!row) return nullptr;
  const Ref<LoginBonusIcon> icon = MakeWidget<LoginBonusIcon>(Instance()->loginIconPrefab, parent);
  if (!icon) return nullptr;
  Setup(icon, row, bg, colors, isViewRewardNo);
  // Has to follow Setup, so that particles in widgets added under the icon are removed as well.
  LoginBonusEffectGenerator::RemoveParticlesWhenOff(icon->gameObject());
  return icon;
}

void LoginBonusIconGenerator::Setup(const Ref<LoginBonusIcon>& icon, const Shared<Reward>& row,
                                    const std::string& bg, const Colors& colors,
                                    bool isViewRewardNo) {
  if (!icon || !row) return;
  // An empty name keeps the template's background. Otherwise one texture serves the normal image
  // and both black ones, so they match.
  if (!bg.empty()) {
    const Weak<LoginBonusIcon> weak = icon;
    LoginBonusLoader::Loaded loaded{kNoOwner, [weak](Ref<Texture> texture) {
                                      const Ref<LoginBonusIcon> shown = weak.Lock();
                                      if (!shown) return;
                                      UIBase::SetTexture(shown->imageBg, texture);
                                      UIBase::SetTexture(shown->imageBgBlack, texture);
                                      UIBase::SetTexture(shown->imageBgBlackVIP, texture);
                                    }};
    // Rich rewards use the same name but a different loader.
    if (row->IsRich()) {
      LoginBonusLoader::LoadRichIconBgImage(bg, std::move(loaded));
    } else {
      LoginBonusLoader::LoadIconBgImage(bg, std::move(loaded));
    }
  }
  if (isViewRewardNo) {
    UIBase::SetText(icon->textNo, GroupedThousands(row->reward_no));
  } else {
    UIBase::SetActive(icon->textNo, false);
  }
  LoginBonusIcon::SetTextColor(icon->textNo, colors.noColor);
  LoginBonusIcon::SetOutlineColor(icon->outlineNo, colors.noOutlineColor);

  const Ref<LoginBonusIconGenerator> self = Instance();
  // The first kind found wins: a row with both a card and items shows just the card. A row with
  // none of the three keeps the template's picture.
  if (row->card_result && row->card_result->card_id > 0) {
    self->SetupCard(icon, *row->card_result);
    // A card has no amount to show.
    UIBase::SetActive(icon->textNum, false);
  } else if (!row->reward_item.empty()) {
    self->SetupItem(icon, *row, colors);
  } else if (!row->reward_collection.empty() && row->reward_collection.front()) {
    self->SetupCollection(icon, row->reward_collection.front()->collection_id);
  }
}

void LoginBonusIconGenerator::SetupCard(const Ref<LoginBonusIcon>& icon,
                                        const Network::Response::CardResult& card) {
  using Data::CardDataManager;
  const bool memory = card.card_type == ToInt(Network::CardType::Memory);
  // Other card types leave before a widget is made.
  if (!memory && card.card_type != ToInt(Network::CardType::Character)) return;
  const Ref<Common::Card::CardSUI> widget =
      MakeWidget<Common::Card::CardSUI>(cardSPrefab, icon->cardSTrans);
  if (!widget) return;
  // Stays false when the lookup finds no card for this id and level, and the widget is then
  // switched off below.
  bool shown = false;
  if (memory) {
    if (const auto owned =
            CardDataManager::GetMemoryCardByCardID_NoUser(card.card_id, card.card_lv)) {
      widget->Init(owned->memoryCard, card.card_lv, nullptr, nullptr, nullptr, true, nullptr, {}, 0,
                   -1);
      shown = true;
    }
  } else if (const auto owned =
                 CardDataManager::GetCharaCardByCardID_NoUser(card.card_id, card.card_lv)) {
    widget->Init(owned->charaCard, card.card_lv, nullptr, nullptr, nullptr, true, nullptr, {}, 0,
                 -1);
    shown = true;
  }
  // A card the master data lacks shows no widget at all rather than an empty one.
  widget->gameObject()->SetActive(shown);
}

void LoginBonusIconGenerator::SetupItem(const Ref<LoginBonusIcon>& icon, const Reward& row,
                                        const Colors& colors) {
  // A bonus day gives one item; further rows are not shown.
  const auto& item = row.reward_item.front();
  // An empty first entry or an unknown id gives null here. No picture is loaded then, but the
  // amount is still written, as 0 for an empty entry.
  const auto master = item ? Data::CurrentMaster().GetItem(item->item_id) : nullptr;
  // Card fragments get a widget of their own under the card's place instead of a plain picture.
  if (master && master->item_type == ToInt(Network::ItemType::CardFragment)) {
    if (const auto fragment =
            MakeWidget<Common::Card::CardPartsSUI>(cardPartsSPrefab, icon->cardSTrans)) {
      fragment->Init(item->item_id, nullptr, nullptr, nullptr, -1, -1, -1, false, false, {}, false,
                     true);
      // The fragment is for display here, so both its detail view and its button are turned off.
      fragment->SetDetailViewEnabled(false);
      fragment->ButtonEnabled(false);
    }
  } else if (master) {
    // The placeholder stands in until the picture has loaded, and remains if loading fails.
    UIBase::SetActive(icon->imageIconItem, false);
    UIBase::SetActive(icon->imageIconItemDefaultObj, true);
    LoadIconPicture(icon, master->ItemIconPath(), true);
  }
  UIBase::SetText(icon->textNum, Format(Localize::LocalizeManager::Get("LOGINBONUS_ICON_GETNUM"),
                                        item ? item->count : 0));
  LoginBonusIcon::SetTextColor(icon->textNum, colors.numColor);
  LoginBonusIcon::SetOutlineColor(icon->outlineNum, colors.numOutlineColor);
}

// Shows a collection entry in up to three layers: a picture for its kind, its character, and an
// image of the entry itself. An id that the master data lacks changes nothing.
void LoginBonusIconGenerator::SetupCollection(const Ref<LoginBonusIcon>& icon, int collectionId) {
  const auto collection = Data::CurrentMaster().GetCollection(collectionId);
  if (!collection) return;
  const auto type = static_cast<CollectionType>(collection->collection_type);
  const int charaId = collection->GetCharaId();
  // Some kinds have no such picture, and the empty name skips the load.
  if (const std::string_view picture = Common::CollectionKindPicture(type); !picture.empty())
    LoadIconPicture(icon, std::string(picture), false);
  if (icon->iconChara) Common::ShowCollectionChara(icon->iconChara, type, charaId);
  switch (type) {
    case CollectionType::Costume:
      Shop::Utility::LoadCostumeImage(collectionId, icon->imageIconItem,
                                      icon->imageIconItemDefaultObj);
      break;
    case CollectionType::Image:
      // Runs on the generator, so Setup returns without waiting for the bundle. Image and Still
      // load alike, but Image also sets the movie mark, on for a moving background and off
      // otherwise.
      StartCoroutine(LoadStill(icon, collection->collection_code));
      UIBase::SetActive(icon->goMarkMovie, Common::IsMovingBackground(collectionId));
      break;
    case CollectionType::Still:
      StartCoroutine(LoadStill(icon, collection->collection_code));
      break;
    case CollectionType::Icon: {
      const Weak<LoginBonusIcon> weak = icon;
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, collectionId,
                                   {kNoOwner, [weak](Ref<Texture> texture) {
                                      const Ref<LoginBonusIcon> shown = weak.Lock();
                                      if (!shown || !texture) return;
                                      UIBase::SetTexture(shown->imageIconUser, texture);
                                      // The user icon has its own image and root, and the root is
                                      // switched on together with the texture so that no blank
                                      // icon shows.
                                      UIBase::SetActive(shown->goIconUserRoot, true);
                                    }});
      break;
    }
    case CollectionType::Frame: {
      // Here the frame goes into the ordinary item image, so the placeholder covers the load and
      // gives way in the callback.
      UIBase::SetActive(icon->imageIconItem, false);
      UIBase::SetActive(icon->imageIconItemDefaultObj, true);
      const Weak<LoginBonusIcon> weak = icon;
      Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Item, collectionId,
                                        {kNoOwner, [weak](Ref<Texture> texture) {
                                           const Ref<LoginBonusIcon> shown = weak.Lock();
                                           if (!shown || !texture) return;
                                           UIBase::SetTexture(shown->imageIconItem, texture);
                                           UIBase::SetActive(shown->imageIconItem, true);
                                           UIBase::SetActive(shown->imageIconItemDefaultObj, false);
                                         }});
      break;
    }
    default:
      break;
  }
}

// Takes the icon and the code by value: the coroutine outlives the call that started it, and
// references to the caller's values could dangle after the first wait.
Step LoginBonusIconGenerator::LoadStill(Ref<LoginBonusIcon> icon, std::string collectionCode) {
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      AssetBundle::Utility::GetVestaireBgAssetBundleName(collectionCode), collectionCode, nullptr,
      "");
  co_await operation;
  // Checked after the wait, because the icon may have gone meanwhile. On a failed load WallStill
  // is not switched on.
  if (!icon || !operation || operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  if (const Ref<Texture> texture = operation->GetAsset<Texture>()) {
    UIBase::SetTexture(icon->WallStillImage, texture);
    UIBase::SetActive(icon->WallStill, true);
  }
}

}  // namespace TAVRO::LoginBonus
