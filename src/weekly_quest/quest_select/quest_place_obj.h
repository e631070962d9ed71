#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "net/master/master_week_quest.h"
#include "net/records/week_quest.h"

namespace TAVRO::SceneWeekQuest::QuestSelect {

/// One pin of the weekly map, standing for one place code: its name, its difficulty in stars,
/// and whether it is open on the day shown. A place the day does not use is hidden.
class QuestPlaceObj : public UIBase {
 public:
  using Location = Network::Response::WeekQuestMap::Week::Location;

  Action<Shared<Location>> OnSelect;

  const std::string& LocationCode() const { return locationCode; }
  void Init(Shared<Location> location, bool bUnlock);
  void SetStar(int num);
  void SetQuestActive(bool bActive, bool bUnlock);
  /// Plays the unlock effect to its end, then shows the pin as it now is.
  Step PlayUnlock();
  void ResetUnlockAnimation();

 protected:
  void Awake() override;

 private:
  static constexpr std::string_view kWaitClip = "Trundly_MapPin_Wait";

  void Select();

  std::string locationCode;
  OptionalRef<Animator> unlockAnimator;
  OptionalRef<GameObject> goLock;
  OptionalRef<Button> button;
  std::vector<Ref<GameObject>> stars;
  OptionalRef<Graphic> imageBg;
  OptionalRef<Text> textPlace;
  OptionalRef<GameObject> goPin;
  OptionalRef<Animation> buttonAnimation;
  FIELDS(QuestPlaceObj, locationCode, unlockAnimator, goLock, button, stars, imageBg, textPlace,
         goPin, buttonAnimation)

  Shared<Network::Response::MasterLocation::List> masterLocation;
  Shared<Location> location;
  bool bUnlock = false;
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect
