#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "room_date/engine/main.h"

namespace TAVRO::RoomDate {

class RoomDateUIControllerBase;
namespace Select::Text {
class RoomDateSelectTextView;
}

/// The date's menu: skip, share, backlog and sound. It keeps the backlog of what was said and
/// chosen, and holds the script while one of its dialogs is open.
class MenuManager : public BehaviourBase {
 public:
  /// Binds the controller's buttons to this play; clears the skip.
  void Init(Ref<RoomDate::PlaySetting> playSettings);
  void AddLog(int type, std::string name, std::string text);
  std::vector<SaveLog> getLogs() const { return saveLogs; }
  void ResetLogData() { saveLogs.clear(); }
  void ReCreateLogData(const std::vector<SaveLog>& logs);
  Ref<Select::Text::RoomDateSelectTextView> TextSelectView() const;

  Step Share();
  Step OpenLog();
  Step OpenSound();

  /// Handed on to the controller, which calls them as it hides and shows its interface.
  void SetWillDisableUI(Action<> act);
  void SetDidDisableUI(Action<> act);

  Ref<RoomDateUIControllerBase> ui;
  bool IsSkip = false;
  Ref<RoomDate::PlaySetting> settings;

 protected:
  /// The play's setting points back at this menu: the pair is let go with the scene.
  void OnDestroy() override;

 private:
  void Skip() { IsSkip = true; }
  void StartShare() { StartCoroutine(Share()); }
  void StartLog() { StartCoroutine(OpenLog()); }
  void StartSound() { StartCoroutine(OpenSound()); }

  std::vector<SaveLog> saveLogs;
  FIELDS(MenuManager)
};

}  // namespace TAVRO::RoomDate
