#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::RoomDate::Modal {

class RoomDateCharaSelectBar;

/// Picks whom to meet, for a change of characters or a present: a bar per character of the
/// player, the present ones marked.
class RoomDateCharaSelectModal : public UIBase {
 public:
  void Init(const std::vector<int>& selectCharaIds, Action<int> charaChange);
  void ChangeChara(int charaId);
  /// Closes, then runs `endAct` when given.
  Step Back(Action<> endAct);

 private:
  void StartBack() { StartCoroutine(Back(nullptr)); }

  OptionalRef<Animation> anim;
  Ref<Transform> barRoot;
  OptionalRef<Button> backBtn;
  OptionalRef<Button> blackFilter;
  Ref<RoomDateCharaSelectBar> barPrefab;
  std::vector<Ref<RoomDateCharaSelectBar>> charaBarList;
  Action<int> charaChangeAct;
  bool closing = false;
  FIELDS(RoomDateCharaSelectModal, anim, barRoot, backBtn, blackFilter, barPrefab)
};

class RoomDateCharaSelectBar : public UIBase {
 public:
  void Init(int id, Action<int> selectAct);
  void SelectChange(bool isOn);
  int charaID = 0;

 private:
  OptionalRef<RawImage> charaIcon;
  /// The name as a picture, tinted red while the bar is picked.
  OptionalRef<RawImage> charaName;
  OptionalRef<GameObject> selectOnObj;
  Ref<Button> btn;
  /// By character id minus 1.
  std::vector<Ref<Texture>> iconCharaTex;
  std::vector<Ref<Texture>> charaNameTex;
  /// The same names in Japanese script (DatePictures::NamePlates).
  std::vector<Ref<Texture>> charaNameTexJa;
  Color defaultColor = Color::White();
  FIELDS(RoomDateCharaSelectBar, charaIcon, charaName, selectOnObj, btn, iconCharaTex, charaNameTex,
         charaNameTexJa)
};

}  // namespace TAVRO::RoomDate::Modal
