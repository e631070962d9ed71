#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "jobs/modal/jobs_dialog.h"

namespace TAVRO::SceneJOBS::UI::Modal::CharacterSelect {

/// What the selection opens on: the character of the tapped place (0 for none), those in the
/// other places, and the job.
struct OptionSelectCharacter {
  int selectedID = 0;
  std::vector<int> othersSelectedIDs;
  int jobID = 0;
};

/// One character of the selection, with his working state; a character at work, or whose job
/// waits to be collected, cannot be chosen.
class SelectCharaIcon : public UIBase {
 public:
  void Set(Ref<Component> host, int chara_id, bool is_bonus, bool is_select1, bool is_select2);
  void LoadIcon();
  Step CountJobTimerProc();
  void IsSelect1(bool value);
  void IsSelect2(bool value);
  void ColorTextName(Color colour);
  void SetCharaID(int value) { charaID = value; }
  int CharaID() const { return charaID; }
  bool IsWorking() const { return isWorking; }

  Action<int> buttonCharaAction;

 protected:
  void Awake() override;

 private:
  void OnTap();

  OptionalRef<GameObject> particleL;
  OptionalRef<Text> textName;
  OptionalRef<Button> buttonChara;
  OptionalRef<RawImage> iconChara;
  OptionalRef<GameObject> iconCharaOutline;
  OptionalRef<RawImage> iconCharaFilter1;
  OptionalRef<RawImage> iconCharaFilter2;
  OptionalRef<GameObject> iconSelect1;
  OptionalRef<GameObject> iconSelect2;
  OptionalRef<GameObject> rootWorkingState;
  OptionalRef<Text> textTitleWorking;
  OptionalRef<Text> textWorkingTime;
  OptionalRef<Text> textWorkingTimeUnit;
  OptionalRef<GameObject> rootWorkFinishedState;
  OptionalRef<Text> textTitleWorkFinished;
  FIELDS(SelectCharaIcon, particleL, textName, buttonChara, iconChara, iconCharaOutline,
         iconCharaFilter1, iconCharaFilter2, iconSelect1, iconSelect2, rootWorkingState,
         textTitleWorking, textWorkingTime, textWorkingTimeUnit, rootWorkFinishedState,
         textTitleWorkFinished)

  Coroutine timerCountProc;
  bool isWorking = false;
  int charaID = 0;
};

/// The cast to choose a job's member from, each with his working state.
class SelectCharacterModal : public JobsDialog {
 public:
  static Ref<SelectCharacterModal> Instance();

  void Initialize();
  void Open(Ref<Component> host, OptionSelectCharacter option);
  void Close();
  void CreateIcons(Ref<Component> host, const OptionSelectCharacter& option);
  void ReleaseIcon();
  /// The name colour of roster numbers 1 to 12; white for others.
  Color CharacterColor(int no) const;
  const std::vector<Ref<SelectCharaIcon>>& IconList() const { return iconList; }

  /// Set by the details dialog: run with the chosen character.
  Action<int> buttonIconCharaAction;

 protected:
  void OnDestroy() override;
  void OnBackKey() override;

 private:
  Step OpenProc(Ref<Component> host, OptionSelectCharacter option);
  Step CloseProc();

  OptionalRef<SelectCharaIcon> iconTemplate;
  OptionalRef<Animation> animWid;
  OptionalRef<GameObject> iconHeader;
  OptionalRef<Transform> rootCharacter;
  OptionalRef<Button> buttonClose;
  Color colorTextCharaNameAurend = Color::White();
  Color colorTextCharaNameCorvash = Color::White();
  Color colorTextCharaNameDelmire = Color::White();
  Color colorTextCharaNameEbbrin = Color::White();
  Color colorTextCharaNameFenwyth = Color::White();
  Color colorTextCharaNameGaldor = Color::White();
  Color colorTextCharaNameHesket = Color::White();
  Color colorTextCharaNameIvrane = Color::White();
  Color colorTextCharaNameJorvel = Color::White();
  Color colorTextCharaNameKestle = Color::White();
  Color colorTextCharaNameLunmar = Color::White();
  Color colorTextCharaNameMorwick = Color::White();
  FIELDS(SelectCharacterModal, iconTemplate, animWid, iconHeader, rootCharacter, buttonClose,
         colorTextCharaNameAurend, colorTextCharaNameCorvash, colorTextCharaNameDelmire,
         colorTextCharaNameEbbrin, colorTextCharaNameFenwyth, colorTextCharaNameGaldor,
         colorTextCharaNameHesket, colorTextCharaNameIvrane, colorTextCharaNameJorvel,
         colorTextCharaNameKestle, colorTextCharaNameLunmar, colorTextCharaNameMorwick)

  std::vector<Ref<SelectCharaIcon>> iconList;
};

}  // namespace TAVRO::SceneJOBS::UI::Modal::CharacterSelect
