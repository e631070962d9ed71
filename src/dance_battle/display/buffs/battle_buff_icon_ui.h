#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// One effect in force on a side or a dancer: its icon, its stack count, grey while it waits for
/// its starting turn, a resist animation when it was resisted, enlarged while a protection is used.
class BattleBuffIconUI : public UIBase {
 public:
  using SkillBuffIconData = PassiveSkillController::SkillBuffIconData;

  static constexpr std::string_view kBuffOn = "Buff_On";
  static constexpr std::string_view kBuffResist = "Buff_Resist";
  static constexpr float kProtectionScale = 3;

  void SetTurnFunc(Func<int> func) { getTurnFunc = std::move(func); }
  void CreateBuff(Shared<SkillBuffIconData> iconData);
  void SetResist(Shared<SkillBuffIconData> iconData);
  void Overlap(int overlapNum);
  void OverlapDown(int overlapNum);
  bool CheckData(const SkillBuffIconData& iconData) const;
  const Shared<SkillBuffIconData>& GetIconData() const { return buffIconData; }
  void Protection(bool isUse);
  /// Shows an effect in a row of icons: the icon of the same effect takes its count or its resist,
  /// else a new icon joins the end of the row. A resist of an effect not shown shows nothing.
  static void AddToRow(std::vector<Ref<BattleBuffIconUI>>& row, Shared<SkillBuffIconData> iconData,
                       const Ref<GameObject>& original, const Ref<Transform>& parent,
                       const Func<int>& turn);
  /// The picture's numbers: a few effects share the picture of a neighbour.
  static PassiveSkillController::IconNo PictureNo(int categoryNo, int skillNo);

  bool isResistAnimEnd = false;

  Ref<RawImage> buffImage;
  Ref<Animation> buffAnim;
  Ref<GameObject> overlap;
  Ref<Text> overlapText;
  Ref<GameObject> reservationMark;
  FIELDS(BattleBuffIconUI, buffImage, buffAnim, overlap, overlapText, reservationMark)

 private:
  int Turn() const { return getTurnFunc(); }
  void PopCount(int count);
  Step Reserved();
  Step ResistProc();
  bool AnimPlays() const { return buffAnim->isPlaying(); }

  Shared<SkillBuffIconData> buffIconData;
  Func<int> getTurnFunc;
  Vec3 baseScale{1, 1, 1};
};

}  // namespace TAVRO::SceneBattle::UI
