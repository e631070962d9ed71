#pragma once

#include "core/sequence/sequence.h"
#include "login_bonus/scene_login_bonus.h"

namespace TAVRO::SceneLoginBonus::Sequence {

ENUM(Sequence, Main = 0, Invalid = 1)

/// The login bonus scene has one state: the day's presentations.
class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneLoginBonus> {
 public:
  void Start(const Ref<SceneLoginBonus>& owner) override;
};

/// Plays every bonus claimable today, kinds in a fixed order, then returns home.
class LoginBonusMainSequence : public Util::Sequence::SequenceBase<SceneLoginBonus> {
 public:
  using BonusRow = Shared<Network::Response::LoginBonus::List>;

  Step Execute() override;
  void Exit() override {}

  /// The rows claimable today, grouped by kind in the order they play; within a group by
  /// `sort_no`, equal ones (and the birthday's) in list order. Kinds that are not shown are left
  /// out.
  static std::vector<BonusRow> PlayList(const Shared<Network::Response::LoginBonus>& record);

 private:
  static Step Play(Ref<LoginBonus::LoginBonusManager> manager, BonusRow row);
};

}  // namespace TAVRO::SceneLoginBonus::Sequence
