/*
 * Shows a panel of character icons behind a toggle and switches the character on show.
 * VestaireSystem holds the choice: a tapped icon changes it there and then calls back, and the
 * panel reads it again for the toggle's face, the nameplate and the marks of the icons. The icons
 * are lined up on the first UpdateIcons, and later calls refresh the ones that exist. The toggle
 * holds the open state, and its listener shows or hides the panel.
 */
#include "vestaire/ui/character_select_ui.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/characters/character_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/save/save_data.h"
#include "engine/scene/instantiate.h"
#include "net/response_cache.h"
#include "ui_common/text/character_name_color.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::UI::CharacterSelect {
namespace {

using Network::ResponseCache;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(IconCharacter)
COMPONENT(CharacterSelectUI)

void IconCharacter::Awake() {
  UIBase::Awake();
  SetButtonListener(button, {this, &IconCharacter::OnTap});
}

void IconCharacter::OnTap() {
  // Must come before the callback, because the handler in CharacterSelectUI reads
  // VestaireSystem::CharacterType() to redraw.
  VestaireSystem::ChangeCharacter(characterId);
  Sound::Manager::StopVoice();
  SePlayer::PlaySE(SeId::DecideSmall);
  if (OnSelectCharacter) OnSelectCharacter();
}

void IconCharacter::Initialize(int chara_id, Color text_color) {
  // Set ahead of the early return, so that UpdateInfo and a tap use the right id even without
  // master data; the name and face then stay as the template has them.
  characterId = chara_id;
  gameObject()->name = fmt::format("Chara{}", chara_id);
  const auto chara = Data::CharacterManager::GetById(chara_id);
  const auto master = chara ? chara->MasterCharacter() : nullptr;
  if (!master) return;
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  SetText(textName, japanese ? master->short_title : master->title);
  if (textName) textName->color = text_color;
  CharacterSelectUI::LoadCharaIcon(chara_id, iconChara);
}

void IconCharacter::UpdateInfo() {
  const bool shown = characterId == VestaireSystem::CharacterType();
  ActiveIconSelect(shown);
  // The character on show cannot be tapped again. The button comes back once another is chosen,
  // since OnIconSelected refreshes the whole list.
  SetButtonInteractable(button, !shown);
  SetActive(iconHome, characterId == Data::DressupSetManager::HomeSettingCharaID());
  const auto record = Data::DressupCollectionManager::GetDataFromCharaID(characterId);
  SetActive(iconNew, record && record->NewViewCollectionCount() > 0);
  if (button) button->transform()->localScale = Vec3(1);
}

void CharacterSelectUI::Awake() {
  UIBase::Awake();
  isInitialized = false;
  // Switched off before the listener is attached, so this reset cannot play the cancel sound; for
  // the same reason the panel is hidden directly below.
  SetToggleValue(toggle, false);
  SetToggleListener(toggle, {this, &CharacterSelectUI::OnValueChanged});
  SetActive(rootCharacter, false);
  if (closeWid) {
    buttonCloseWid = closeWid->AddComponent<Button>();
    buttonCloseWid->transition = Transition::None;
    SetButtonListener(buttonCloseWid, {this, &CharacterSelectUI::Close});
  }
}

void CharacterSelectUI::OnValueChanged(bool isOn) {
  SePlayer::PlaySE(isOn ? SeId::DecideSmall : SeId::Cancel);
  // Refreshed ahead of showing, so marks that changed while the panel was closed are right when it
  // opens.
  if (isOn) UpdateIconInfo();
  SetActive(rootCharacter, isOn);
}

void CharacterSelectUI::Close() { SetToggleValue(toggle, false); }

void CharacterSelectUI::UpdateIcons() {
  if (!isInitialized) {
    LineupIcons();
    isInitialized = true;
  }
  UpdateIconInfo();
  UpdateNameplate();
  UpdateSelectCharaIcon();
  Close();
}

void CharacterSelectUI::LineupIcons() {
  if (!iconTemplate || !rootContent) return;
  for (auto it = charaIconList.rbegin(); it != charaIconList.rend(); ++it) {
    if (*it) Destroy((*it)->gameObject());
  }
  charaIconList.clear();
  for (const int id : Data::DressupCollectionManager::CharacterIDs()) {
    const Ref<IconCharacter> icon = Instantiate(iconTemplate, rootContent);
    icon->gameObject()->SetActive(true);
    icon->Initialize(id, GetCharaColor(id));
    icon->OnSelectCharacter = {this, &CharacterSelectUI::OnIconSelected};
    charaIconList.push_back(icon);
  }
}

void CharacterSelectUI::OnIconSelected() {
  // Nothing here closes the panel, so another character can be tapped right away.
  UpdateSelectCharaIcon();
  UpdateIconInfo();
  UpdateNameplate();
}

void CharacterSelectUI::UpdateIconInfo() {
  for (const auto& icon : charaIconList) {
    if (icon) icon->UpdateInfo();
  }
}

void CharacterSelectUI::UpdateNameplate() {
  const auto master = ResponseCache::GetMasterCharacterFromId(VestaireSystem::CharacterType());
  if (!master) return;
  SetText(nameText, master->title);
  LoadCharaIcon(master->character_id, iconNameplateSelectChara);
}

void CharacterSelectUI::UpdateSelectCharaIcon() {
  const auto master = ResponseCache::GetMasterCharacterFromId(VestaireSystem::CharacterType());
  if (!master) return;
  LoadCharaIcon(master->character_id, iconToggleSelectChara);
  SetActive(iconNew, false);
}

void CharacterSelectUI::LoadCharaIcon(int charaId, const Ref<RawImage>& image) {
  if (!image) return;
  // The id is padded to three digits: 7 loads icon_chara_little_ch007.
  OrbisUtil::GeneralImageManager::Load(
      fmt::format("LittleCharaIcon/icon_chara_little_ch{:03}", charaId), image);
}

Color CharacterSelectUI::GetCharaColor(int chara_id) const {
  // The place in this list decides the colour, so the fields must stay in the order of the
  // character ids: id 3 takes the third, colorTextCharaNameDelmire.
  return Common::CharacterNameColor(
      chara_id, {&colorTextCharaNameAurend, &colorTextCharaNameCorvash, &colorTextCharaNameDelmire,
                 &colorTextCharaNameEbbrin, &colorTextCharaNameFenwyth, &colorTextCharaNameGaldor,
                 &colorTextCharaNameHesket});
}

}  // namespace TAVRO::SceneVestaire::UI::CharacterSelect
