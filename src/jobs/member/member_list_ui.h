#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {
class CharacterIcon;
}

namespace TAVRO::SceneJOBS::UI::MemberList {

/// One work slot: the face of the character working in it, an empty look, a lock, or the
/// finished badge once his job has ended. The edge faces of off-screen jobs are made of it too.
class MemberIcon : public UIBase {
 public:
  void Initialize(int no, bool skip_check_open);
  void UpdateInfo();
  void Set(int chara_id) { SetCharaID(chara_id); }
  void Reset() { SetCharaID(0); }

  void SetIsOpen(bool value);
  void SetIsFinished(bool value);
  void SetCharaID(int value);
  void SetButtonInteractable(bool value) { UIBase::SetButtonInteractable(buttonChara, value); }

  /// The slot's master column is a VIP one; false without a slot.
  bool IsVip() const;
  Shared<Data::JobColumnData> ColumnData() const;
  int ColumnNo() const { return columnNo; }
  int JobID() const { return jobID; }
  int CharaID() const { return charaID; }
  bool IsOpen() const { return isOpen; }
  bool IsFinished() const { return isFinished; }

  /// Runs on a tap, after the sound.
  Action<> buttonActionChara;

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> buttonChara;
  OptionalRef<ShopMark::CharacterIcon> iconCharacter;
  OptionalRef<GameObject> iconNone;
  OptionalRef<GameObject> iconLock;
  OptionalRef<GameObject> iconFinish;
  FIELDS(MemberIcon, buttonChara, iconCharacter, iconNone, iconLock, iconFinish)

  int columnNo = 0;
  bool skipCheckOpen = false;
  bool isOpen = false;
  bool isFinished = false;
  int jobID = 0;
  int charaID = 0;
};

/// The row of work slots under the map, with the VIP-only slots in a row of their own.
class MemberListUI : public UIBase {
 public:
  static Ref<MemberListUI> Instance();

  void Initialize();
  void UpdateInfo();
  void SetFinishJobCharacter(int chara_id);
  void RemoveJobCharacter(int chara_id);
  void OnPressMemberIcon(Ref<MemberIcon> icon);
  void ClearMemberIcons();
  void CreateMemberIcons();
  void SetEnableIconButton(bool value);
  bool EnableIconButton() const { return enableIconButton; }
  const std::vector<Ref<MemberIcon>>& MembarIcons() const { return membarIcons; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<MemberIcon> FindByChara(int chara_id) const;

  OptionalRef<GameObject> rectBase;
  OptionalRef<GameObject> rectBase2;
  OptionalRef<MemberIcon> iconTemplate;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textVipTitle;
  OptionalRef<Transform> layoutMember;
  OptionalRef<Transform> layoutVipMember;
  FIELDS(MemberListUI, rectBase, rectBase2, iconTemplate, textTitle, textVipTitle, layoutMember,
         layoutVipMember)

  bool enableIconButton = true;
  std::vector<Ref<MemberIcon>> membarIcons;
  /// Searched and cleared with the other list; every slot icon goes to `membarIcons`.
  std::vector<Ref<MemberIcon>> vipMemberIcons;
};

}  // namespace TAVRO::SceneJOBS::UI::MemberList
