#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::SceneJOBS::UI::MemberList {
class MemberIcon;
}

namespace TAVRO::SceneJOBS::UI::OutSideShop {

/// One screen edge's row of faces: the characters whose job's bubble is off that side. A tap on
/// a face scrolls the map back to his job.
class OutSideShopInfo : public UIBase {
 public:
  /// Whether a face could be made for him (false without the template or the row it goes in);
  /// one made for a character who holds no work slot is taken away again at once.
  bool Add(int chara_id);
  Ref<MemberList::MemberIcon> CreateIcon(int chara_id);
  void SetWorking(int chara_id, bool is_working);
  void Remove(int chara_id);
  void UpdateInfo();
  const std::vector<Ref<MemberList::MemberIcon>>& Charas() const { return charas; }

 protected:
  void Start() override;

 private:
  OptionalRef<GameObject> rootCharacter;
  OptionalRef<MemberList::MemberIcon> iconTemplate;
  FIELDS(OutSideShopInfo, rootCharacter, iconTemplate)

  std::vector<Ref<MemberList::MemberIcon>> charas;
};

/// Which edge shows each working character whose bubble is off screen. A character is at one
/// edge at most: he leaves it before he can be put at the other.
class OutSideShopInfoManager : public UIBase {
 public:
  NESTED_ENUM(CreatePoint, Invalid = -1, Left = 0, Right = 1)

  static Ref<OutSideShopInfoManager> Instance();
  void RegistInfo(int chara_id, CreatePoint point);
  void ChangeWorkingStatus(int chara_id, bool is_working);
  void UnRegistInfo(int chara_id);
  CreatePoint PointOf(int chara_id) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<OutSideShopInfo> EdgeOf(CreatePoint point) const;

  OptionalRef<OutSideShopInfo> rootLeft;
  OptionalRef<OutSideShopInfo> rootRight;
  FIELDS(OutSideShopInfoManager, rootLeft, rootRight)

  std::map<int, CreatePoint> charaInfos;
};

}  // namespace TAVRO::SceneJOBS::UI::OutSideShop
