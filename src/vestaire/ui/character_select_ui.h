#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::SceneVestaire::UI::CharacterSelect {

/// One character of the select: marked while shown, as the home character, and when he has items
/// got but not yet seen.
class IconCharacter : public UIBase {
 public:
  void Initialize(int chara_id, Color text_color);
  void UpdateInfo();
  int CharacterId() const { return characterId; }
  void ActiveIconSelect(bool active) { SetActive(iconSelect, active); }

  Action<> OnSelectCharacter;

 protected:
  void Awake() override;

 private:
  void OnTap();

  OptionalRef<Button> button;
  OptionalRef<RawImage> iconChara;
  OptionalRef<GameObject> iconSelect;
  OptionalRef<Text> textName;
  OptionalRef<GameObject> iconNew;
  OptionalRef<GameObject> iconHome;
  int characterId = -1;
  FIELDS(IconCharacter, button, iconChara, iconSelect, textName, iconNew, iconHome)
};

/// The toggle that opens the panel of characters, with the face and name of the one shown.
class CharacterSelectUI : public UIBase {
 public:
  /// Builds the icons the first time, refreshes them and closes the panel.
  void UpdateIcons();
  void Close();
  static void LoadCharaIcon(int charaId, const Ref<RawImage>& image);
  /// The name colour of characters 1 to 7; white for others.
  Color GetCharaColor(int chara_id) const;
  const std::vector<Ref<IconCharacter>>& Icons() const { return charaIconList; }

 protected:
  void Awake() override;

 private:
  void OnValueChanged(bool isOn);
  void LineupIcons();
  void UpdateIconInfo();
  void UpdateNameplate();
  void UpdateSelectCharaIcon();
  void OnIconSelected();

  OptionalRef<IconCharacter> iconTemplate;
  OptionalRef<Toggle> toggle;
  OptionalRef<GameObject> iconNew;
  OptionalRef<RawImage> iconToggleSelectChara;
  OptionalRef<GameObject> rootCharacter;
  /// The tap area around the panel; a tap on it closes the panel.
  OptionalRef<GameObject> closeWid;
  OptionalRef<Transform> rootContent;
  OptionalRef<Text> nameText;
  OptionalRef<RawImage> iconNameplateSelectChara;
  Color colorTextCharaNameAurend = Color::White();
  Color colorTextCharaNameCorvash = Color::White();
  Color colorTextCharaNameDelmire = Color::White();
  Color colorTextCharaNameEbbrin = Color::White();
  Color colorTextCharaNameFenwyth = Color::White();
  Color colorTextCharaNameGaldor = Color::White();
  Color colorTextCharaNameHesket = Color::White();
  Ref<Button> buttonCloseWid;
  std::vector<Ref<IconCharacter>> charaIconList;
  bool isInitialized = false;
  FIELDS(CharacterSelectUI, iconTemplate, toggle, iconNew, iconToggleSelectChara, rootCharacter,
         closeWid, rootContent, nameText, iconNameplateSelectChara, colorTextCharaNameAurend,
         colorTextCharaNameCorvash, colorTextCharaNameDelmire, colorTextCharaNameEbbrin,
         colorTextCharaNameFenwyth, colorTextCharaNameGaldor, colorTextCharaNameHesket)
};

}  // namespace TAVRO::SceneVestaire::UI::CharacterSelect
