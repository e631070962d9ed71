#pragma once

#include "data/home/event_icon_manager.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// A folder of events: up to four small pictures on its face, and a tap opens the list of all of
/// them. Its badge sums theirs.
class EventFolderMenuUI : public MenuIconBase {
 public:
  static constexpr int IconMaxNum = 4;

  /// Fills the folder; `baseIcon` is the app whose folder it is, which names it.
  void CreateInFolderIcon(Data::Rows<Data::EventIconData> eventDatas, Network::HomeIcon baseIcon);
  void AddEventIcon(int event_id);
  /// Opens the list of the folder's events.
  void DrawEventIcons();
  const Data::Rows<Data::EventIconData>& Events() const { return icons; }

  Network::HomeIcon AppType() const override { return Network::HomeIcon::Eventlist; }
  std::string AppName() const override;
  bool LoadScene() override { return false; }

 protected:
  void Awake() override;
  void _UpdatePlayableInfo() override;

 private:
  OptionalRef<Transform> eventIconRoot;
  Data::Rows<Data::EventIconData> icons;
  Network::HomeIcon baseAppType{};
  FIELDS(EventFolderMenuUI, eventIconRoot)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
