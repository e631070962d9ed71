#pragma once

#include <string_view>

#include "core/animation/animation_base.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/shadow.h"
#include "ui_common/icons/icon_chara.h"

namespace TAVRO::LoginBonus::UI {

/// One reward of a bonus: its background, number, picture or card, count, and the clips that show
/// it received, just stamped, or next.
class LoginBonusIcon : public UIBase {
 public:
  /// Each does nothing for a missing part or an empty colour; a colour that does not parse keeps
  /// the one there is.
  static void SetTextColor(const Ref<Text>& text, std::string_view color);
  static void SetOutlineColor(const Ref<Outline>& outline, std::string_view color);
  /// Lets go of the pictures it shows.
  void Cleanup();

  OptionalRef<OrbisUtil::Animation::AnimationBase> anim;
  OptionalRef<RawImage> imageBg;
  OptionalRef<Text> textNo;
  OptionalRef<Outline> outlineNo;
  OptionalRef<RawImage> imageIconItem;
  OptionalRef<GameObject> imageIconItemDefaultObj;
  OptionalRef<Transform> cardSTrans;
  OptionalRef<Text> textNum;
  OptionalRef<Outline> outlineNum;
  OptionalRef<Text> textNext;
  OptionalRef<RawImage> imageBgBlack;
  OptionalRef<RawImage> imageBgBlackVIP;
  OptionalRef<GameObject> WallStill;
  OptionalRef<RawImage> WallStillImage;
  OptionalRef<IconChara> iconChara;
  OptionalRef<GameObject> goIconUserRoot;
  OptionalRef<RawImage> imageIconUser;
  OptionalRef<GameObject> goMarkMovie;

 protected:
  void Awake() override;

 private:
  FIELDS(LoginBonusIcon, anim, imageBg, textNo, outlineNo, imageIconItem, imageIconItemDefaultObj,
         cardSTrans, textNum, outlineNum, textNext, imageBgBlack, imageBgBlackVIP, WallStill,
         WallStillImage, iconChara, goIconUserRoot, imageIconUser, goMarkMovie)
};

/// The icon's clips: received, received in the VIP bonus, and next.
class LoginBonusIconAnimationPlayer {
 public:
  using Player = OrbisUtil::Animation::AnimationBase;
  using Operation = Player::Operation;

  static constexpr std::string_view loginIconNextClipName = "Login_icon_Next";
  static constexpr std::string_view loginIconNext9_15ClipName = "Login_icon_Next_9-15";
  static constexpr std::string_view loginIconGetAlreadyInClipName = "Login_icon_sumi";
  static constexpr std::string_view loginIconVipGetAlreadyInClipName = "Login_icon_sumi_VIP";
  /// Bonuses with more rewards than this lay their icons out smaller, with their own next clip.
  static constexpr int kSmallLayoutRewards = 8;

  /// Each answers none without a player.
  static Ref<Operation> PlayLoginBonusIconNext(const Ref<Player>& player, Action<> finished,
                                               bool isImmediate, int rewardCount);
  static Ref<Operation> PlayLoginBonusGetAlreadyIn(const Ref<Player>& player, Action<> finished,
                                                   bool isImmediate);
  static Ref<Operation> PlayLoginBonusVipGetAlreadyIn(const Ref<Player>& player, Action<> finished,
                                                      bool isImmediate);
  /// Poses the icon at the clip's end as soon as it is shown.
  static void SkipLoginBonusIconNext(const Ref<Player>& player);
  static void SkipLoginBonusGetAlreadyIn(const Ref<Player>& player);
  static void SkipLoginBonusVipGetAlreadyIn(const Ref<Player>& player);

 private:
  static Ref<Operation> Play(const Ref<Player>& player, std::string_view clip, Action<> finished,
                             bool isImmediate);
  static void Skip(const Ref<Player>& player, std::string_view clip);
};

}  // namespace TAVRO::LoginBonus::UI
