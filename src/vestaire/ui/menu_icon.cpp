/*
 * Drives the dress-up menu's icons from binding a template's children to what a tap or a hold
 * does. Initialize takes the shared row and derives the lock, picture, new mark and press action
 * from it, using the children Awake has found. A tap goes through OnPress to Press, which opens
 * the how-to-get dialog for a locked item, or calls the subclass's Apply, passes the selection to
 * DressupMenuManager and marks the item seen. A hold swaps the press action for a name label until
 * the frame after release. Subclasses supply the kind, the picture and Apply, while the base keeps
 * the state.
 */
#include "vestaire/ui/menu_icon.h"

#include "backgrounds/back_ground_manager.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "engine/scene/instantiate.h"
#include "net/response_cache.h"
#include "ui_common/items/costume_icon_loader.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_api_manager.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::UI::DressupMenu {
namespace {

using Network::ResponseCache;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Held weakly, so the slot does not keep the component alive.
struct LiveTextBoxCreater {
  Weak<TextBoxCreater> creater;
};
Weak<TextBoxCreater>& CurrentCreater() { return Global<LiveTextBoxCreater>().creater; }

/// Pictures load on the scene manager's host, one step an icon; the icon may be gone when one
/// arrives, so the step holds it weakly.
void StartOnHost(Step step) {
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(std::move(step));
}

// The code names both the bundle and the asset in it: "0012" asks for "icon_bg_movie_still_0012".
Step LoadMovieStillPicture(Weak<BaseMenuIcon> icon, std::string code, Action<Ref<Texture>> shown) {
  const std::string asset = "icon_bg_movie_still_" + code;
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset<Texture>(
      AssetBundle::Utility::GetCollectionStillAssetBundleName(asset), asset);
  co_await operation;
  // `shown` works on the icon itself, so it may run only after this check. A failed load also ends
  // here and leaves the default picture up.
  if (!icon || !operation || operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  shown(operation->GetAsset<Texture>());
}

}  // namespace

COMPONENT(TextBox)
COMPONENT(TextBoxCreater)
COMPONENT(DressupMenuIcon)
COMPONENT(BackGroundMenuIcon)
COMPONENT(BgmMenuIcon)
COMPONENT(VoiceMenuIcon)
COMPONENT(StillMenuIcon)
COMPONENT(MovieStillIcon)

Ref<TextBoxCreater> TextBoxCreater::Instance() { return CurrentCreater().Lock(); }

void TextBoxCreater::Awake() {
  UIBase::Awake();
  // The first live creater keeps the slot; another one waking up beside it does not replace it.
  if (!CurrentCreater()) CurrentCreater() = this;
}

void TextBoxCreater::OnDestroy() {
  // Only the registered creater empties the slot, so destroying a second one leaves the first
  // reachable.
  if (CurrentCreater().Lock() == this) CurrentCreater() = {};
  UIBase::OnDestroy();
}

Ref<TextBox> TextBoxCreater::CreateTextBox(Vec3 world_pos, std::string text) {
  if (!textBoxTemplate || !root) return nullptr;
  const Ref<TextBox> box = Instantiate(textBoxTemplate, root);
  // Switched on explicitly, so the template itself may stay inactive.
  box->gameObject()->SetActive(true);
  box->SetText(std::move(text));
  // Only x and y follow the icon; z is fixed at 0 whatever depth the icon has.
  box->transform()->SetPosition({world_pos.x, world_pos.y, 0});
  return box;
}

Ref<GameObject> BaseMenuIcon::ChildObject(std::string_view name) const {
  const auto found = transform()->Find(name);
  return found ? found->gameObject() : nullptr;
}

// References already set on the template win, and only the empty ones are looked up by child name.
// Renaming a child such as "Icon_Button" therefore unhooks it wherever its field is left unset.
void BaseMenuIcon::Awake() {
  UIBase::Awake();
  if (const auto button = ChildObject("Icon_Button")) {
    if (!iconButton) iconButton = button->GetComponent<ButtonExtention>();
    if (!animationButton) animationButton = button->GetComponent<engine::Animator>();
  }
  if (!iconSelect) iconSelect = ChildObject("Icon_Select");
  if (!iconLock) iconLock = ChildObject("Lock");
  if (!iconNew) iconNew = ChildObject("New");
  // The rest of a template goes by name too, so one template serves several kinds.
  if (!iconDefault) iconDefault = ChildObject("Default");
  if (!iconImage) {
    if (const auto picture = ChildObject("Picture")) iconImage = picture->GetComponent<RawImage>();
  }
  if (!buttonText) {
    if (const auto title = ChildObject("Title")) buttonText = title->GetComponent<Text>();
  }
  SetActive(iconSelect, false);
  SetActive(iconNew, false);
  isNew = false;
  // The listeners are bound once to fixed methods that read the three public actions at the moment
  // of the event. That lets a hold clear the press action, and a later step restore it, without
  // touching the button.
  SetButtonListener(iconButton, {this, &BaseMenuIcon::OnPress});
  SetButtonOnLongPressListener(iconButton, {this, &BaseMenuIcon::OnLongPress});
  SetButtonPressEndedListener(iconButton, {this, &BaseMenuIcon::OnPressEnded});
  if (iconButton) iconButton->SetLongPressIntervalSeconds(kLongPressSeconds);
}

// `item` must not be null, as it is read at once. The row is shared rather than copied, so the
// seen flag ViewCollection writes reaches the other holders of it.
void BaseMenuIcon::Initialize(Shared<Item> item) {
  row = std::move(item);
  SetIsUnLocked(row->is_get == 1);
  // Must come before LoadTexture: a picture that arrives at once hides the default again, and the
  // reverse order would leave both showing.
  SetActive(iconDefault, true);
  LoadTexture();
  // New means owned but unseen: is_get 1 with is_view 0 shows the mark, while is_get 0 hides it
  // whatever is_view says.
  SetIsNew(row->is_get == 1 && row->is_view != 1);
  SetPressAction();
  // Kinds without a label leave both hold actions empty, so a hold on them does not take the press
  // action away.
  if (HasNameLabel()) {
    buttonLongPressAction = {this, &BaseMenuIcon::ShowNameLabel};
    buttonPressEndedAction = {this, &BaseMenuIcon::RemoveNameLabel};
  }
  gameObject()->name = fmt::format("Item{}", row->id);
}

void BaseMenuIcon::SetPressAction() { buttonPressAction = {this, &BaseMenuIcon::Press}; }

// The handler keeps a reference to `outline`, so pass a member of the icon, not a local. It also
// takes the single OnChangedSelect slot; assigning that again ends the outline's updates.
void BaseMenuIcon::ShowOutlineWhileSelected(OptionalRef<GameObject>& outline) {
  if (!outline) outline = ChildObject("Outline");
  SetActive(outline, false);
  OnChangedSelect = {this, [&outline](bool selected) { SetActive(outline, selected); }};
}

void BaseMenuIcon::SetIsUnLocked(bool unlocked) {
  isUnLocked = unlocked;
  SetActive(iconLock, !unlocked);
}

void BaseMenuIcon::SetIsNew(bool bNew) {
  isNew = bNew;
  SetActive(iconNew, bNew);
}

// A setter, despite its name. With `buttonSetting`, a selected icon is highlighted and stops
// taking taps until it is deselected; without it the button stays pressable in both states.
void BaseMenuIcon::IsSelect(bool bSelect, bool buttonSetting) {
  isSelect = bSelect;
  SetActive(iconSelect, bSelect);
  if (buttonSetting) {
    SetButtonInteractable(iconButton, !bSelect);
    if (animationButton) animationButton->SetBool("Highlighted", bSelect);
  } else {
    SetButtonInteractable(iconButton, true);
  }
  if (OnChangedSelect) OnChangedSelect(bSelect);
}

BaseMenuIcon::Collection BaseMenuIcon::GetCollection() const {
  return row ? ResponseCache::GetMasterCollection(row->id) : nullptr;
}

// A null texture changes nothing, so the default picture stays as the fallback.
void BaseMenuIcon::ShowPicture(const Ref<RawImage>& image, const Ref<Texture>& texture) {
  if (!texture) return;
  SetTexture(image, texture);
  SetActive(image, true);
  SetActive(iconDefault, false);
}

// A hold has taken the press action away: the release then applies nothing and makes no sound.
void BaseMenuIcon::OnPress() {
  if (buttonPressAction) {
    buttonPressAction();
    SePlayer::PlaySE(SeId::Select);
  }
  // Called after the action, when Press may already have marked the item seen, and also when a
  // hold has removed the action.
  DressupMenuManager::UpdateViewCurrentMenu();
}

void BaseMenuIcon::OnLongPress() {
  if (buttonLongPressAction) buttonLongPressAction();
}

void BaseMenuIcon::OnPressEnded() {
  if (buttonPressEndedAction) buttonPressEndedAction();
}

// A locked item returns early, so it is neither selected nor marked seen. An item already selected
// is not applied again, though the later steps still run. A voice is not handed over for
// selection, so another tap plays the line again.
void BaseMenuIcon::Press() {
  if (!isUnLocked) {
    if (const auto modals = VestaireModalManager::Instance())
      modals->StartCoroutine(modals->OpenHowToGetReward(GetCollection(), HowToGetCharacter()));
    return;
  }
  if (!isSelect) Apply();
  if (Kind() != Network::CollectionType::Voice)
    DressupMenuManager::SelectMenuIcon(this, SelectsButton());
  ViewCollection();
}

// Setting is_view to 1 makes later calls return at the first line, so a row sends its request
// once. The mark, the local collection data and the row change at once, without waiting for the
// server's answer.
void BaseMenuIcon::ViewCollection() {
  if (!row || row->is_get != 1 || row->is_view == 1) return;
  SetIsNew(false);
  Data::DressupCollectionManager::SetViewCollection(VestaireSystem::CharacterType(), row->id,
                                                    Kind());
  row->is_view = 1;
  StartCoroutine(VestaireApiManager::CallViewCollectionApi({row->id}));
}

void BaseMenuIcon::ShowNameLabel() {
  // Letting go after a hold applies nothing.
  buttonPressAction = nullptr;
  // By now the press action is gone even if no label can be made, so a hold applies nothing in
  // that case too.
  const auto creater = TextBoxCreater::Instance();
  const auto master = GetCollection();
  if (creater && master) textBox = creater->CreateTextBox(transform()->position(), master->title);
}

void BaseMenuIcon::RemoveNameLabel() {
  if (textBox) Destroy(textBox->gameObject());
  textBox = nullptr;
  // An action still in place means no hold removed it, so there is nothing to restore.
  if (buttonPressAction) return;
  // The release's own tap comes after this; the press action comes back from the next frame.
  StartCoroutine(EnablePressNextFrame());
}

Step BaseMenuIcon::EnablePressNextFrame() {
  co_await NextFrame();
  SetPressAction();
}

// Costumes have a second lock object, which LoadTexture gives the costume's own picture; both have
// to switch together.
void DressupMenuIcon::SetIsUnLocked(bool unlocked) {
  BaseMenuIcon::SetIsUnLocked(unlocked);
  SetActive(iconLockCostume, !unlocked);
}

void DressupMenuIcon::Awake() {
  BaseMenuIcon::Awake();
  ShowOutlineWhileSelected(iconOutline);
}

void PictureMenuIcon::Awake() {
  BaseMenuIcon::Awake();
  ShowOutlineWhileSelected(baseOutline);
}

void DressupMenuIcon::Apply() { VestaireSystem::ChangeCostume(Id()); }
int DressupMenuIcon::HowToGetCharacter() const { return VestaireSystem::CharacterType(); }

void DressupMenuIcon::LoadTexture() {
  CostumeIconLoader::Load(GetCollection(), VestaireSystem::CharacterType(),
                          {this, [this](Ref<Texture> texture) {
                             // One texture serves the normal picture and the locked one. When it
                             // is null, both keep what they had.
                             ShowPicture(iconImage, texture);
                             if (texture && iconLockCostume) {
                               if (const auto lock = iconLockCostume->GetComponent<RawImage>())
                                 SetTexture(lock, texture);
                             }
                           }});
}

void BackGroundMenuIcon::Apply() { VestaireSystem::ChangeBackGround(Id()); }

// Needs both the collection row and the home image row. Without either it stops early, leaving the
// default picture and the movie mark as they were.
void BackGroundMenuIcon::LoadTexture() {
  const auto master = GetCollection();
  const auto homeImage = row ? ResponseCache::GetMasterHomeImage(row->id) : nullptr;
  if (!master || !homeImage) return;
  SetActive(goMarkMovie, homeImage->IsMultiBg());
  // The loader is handed iconImage to fill, so the callback passes that image's own texture back
  // to ShowPicture, which then mainly swaps the default picture out.
  StartOnHost(BackGroundManager::LoadIconTextureProc(
      iconImage, master->collection_code,
      {this, [this] { ShowPicture(iconImage, iconImage ? iconImage->texture : nullptr); }}));
}

void BgmMenuIcon::Apply() { VestaireSystem::ChangeBgm(Id()); }

// Voice rows inherit this. An item without a master row gets an empty label instead of the
// template's text.
void BgmMenuIcon::LoadTexture() {
  const auto master = GetCollection();
  ButtonText(master ? master->title : "");
}

void VoiceMenuIcon::Apply() { VestaireSystem::PlayCharaVoice(Id()); }

void StillMenuIcon::Apply() { VestaireSystem::ChangeStill(Id()); }

void StillMenuIcon::LoadTexture() {
  const auto master = GetCollection();
  // The order matters: a non-null `master` proves that `row` is set, so reading row->id after it
  // is valid. The still row is only checked for existence, as the picture goes by the collection
  // code.
  if (!master || !ResponseCache::GetMasterStill(row->id)) return;
  StartOnHost(BackGroundManager::LoadIconTextureProc(
      iconImage, master->collection_code,
      {this, [this] { ShowPicture(iconImage, iconImage ? iconImage->texture : nullptr); }}));
}

void MovieStillIcon::Apply() { VestaireSystem::ChangeMovieStill(Id()); }
int MovieStillIcon::HowToGetCharacter() const { return VestaireSystem::CharacterType(); }

void MovieStillIcon::LoadTexture() {
  const auto master = GetCollection();
  if (!master) return;
  // The icon is passed twice: weakly for the check after the load, and inside the callback that
  // shows the texture.
  StartOnHost(LoadMovieStillPicture(
      this, master->collection_code,
      {this, [this](Ref<Texture> texture) { ShowPicture(iconImage, texture); }}));
}

}  // namespace TAVRO::SceneVestaire::UI::DressupMenu
