#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/dressup/dressup_collection_manager.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "vestaire/ui/menu_icon.h"

namespace TAVRO::SceneVestaire::UI::DressupMenu {

/// The kinds of the menu's tabs.
enum class ToggleMenuType {
  NONE = -1,
  DRESSUP = 0,
  BACKGROUND = 1,
  BGM = 2,
  VOICE = 3,
  MOVIESTILL = 4
};

/// One tab of the menu, with its new mark. It is not pressable while it is on.
class ToggleMenu : public UIBase {
 public:
  void Init();
  ToggleMenuType ToggleType() const { return toggleType; }
  void SetToggleType(ToggleMenuType type) { toggleType = type; }
  bool IsOn() const { return toggle && toggle->isOn(); }
  void SetIsOn(bool on);
  void SetIsNew(bool value);
  bool IsNew() const { return isNew; }

  Action<bool, ToggleMenuType> onToggleAction;

 private:
  void OnChanged(bool on);

  ToggleMenuType toggleType = ToggleMenuType::NONE;
  OptionalRef<Toggle> toggle;
  OptionalRef<GameObject> iconNew;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  bool isNew = false;
  FIELDS(ToggleMenu, toggle, iconNew, anmInOut)
};

/// The lower half of the dress-up screen: five tabs over lists of the shown character's items,
/// the owned ones and the locked ones that can still be had.
class DressupMenuManager : public UIBase {
 public:
  static Ref<DressupMenuManager> Instance();

  void InitToggle();
  void Initialize() { UpdateView(); }
  /// Builds the menu again, on the tab of `selectItem` when one is given.
  static void UpdateLineupItems(Shared<Network::Response::MasterCollection::List> selectItem);
  static void SelectMenuIcon(const Ref<BaseMenuIcon>& icon, bool button_setting);
  /// The new marks of the tabs.
  static void UpdateView();
  static void UpdateViewCurrentMenu();

  const std::vector<Ref<BaseMenuIcon>>& MenuIcons() const { return menuIcons; }
  ToggleMenuType SelectedTab() const { return selectToggleMenu; }
  /// Listed: owned, carried by a present, or locked and on sale now.
  static bool IsLineupCollection(int collection_id, int is_get);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool isOn, ToggleMenuType type);
  void SetLineupIcons(ToggleMenuType type);
  void SetMenuByToggleType(ToggleMenuType type);
  void ClearMenuIcons();
  void RefreshNewMarks();
  Ref<ToggleMenu> TabOf(ToggleMenuType type) const;
  Shared<Data::DressupCollectionData> Record() const;

  void CreateDressupIcons();
  void CreateBackGroundIcons();
  void CreateBgmIcons();
  void CreateVoiceIcons();
  Step CreateMovieStillIcons();
  /// The costume and picture grids; `content` scrolls to the row of the item asked for.
  template <class Icon>
  void CreateGridIcons(const Data::DressupCollectionData::Items& items, const Ref<Icon>& prefab,
                       const Ref<Transform>& content, const Ref<Transform>& frame,
                       const Ref<GridLayoutGroup>& grid);
  /// The music and voice rows; `contentSound` scrolls to the row of the item asked for.
  template <class Icon>
  void CreateSoundIcons(const Data::DressupCollectionData::Items& items, const Ref<Icon>& prefab,
                        bool selectsSet);
  template <class Icon>
  Ref<Icon> AddIcon(const Ref<Icon>& prefab, const Ref<Transform>& content,
                    Shared<BaseMenuIcon::Item> row);
  /// A locked still is left out when the place that gives it is shut or not yet open.
  static bool IsStillObtainable(int collection_id);
  bool IsPreselected(int collection_id);
  static void SetContentY(const Ref<Transform>& content, float y);
  /// The height of a list's first icon, by which the list scrolls a row.
  static float RowStepOf(const Ref<BaseMenuIcon>& icon);

  OptionalRef<DressupMenuIcon> costumeIconPrefab;
  OptionalRef<BackGroundMenuIcon> bgIconPrefab;
  OptionalRef<BgmMenuIcon> bgmIconPrefab;
  OptionalRef<VoiceMenuIcon> voiceIconPrefab;
  OptionalRef<MovieStillIcon> movieStillIconPrefab;
  OptionalRef<StillMenuIcon> stillIconPrefab;
  OptionalRef<GameObject> scrollCostume;
  OptionalRef<Transform> scrollCostumeRect;
  OptionalRef<Transform> contentCostume;
  OptionalRef<GridLayoutGroup> layoutCostume;
  OptionalRef<GameObject> scrollBG;
  OptionalRef<Transform> scrollBGRect;
  OptionalRef<Transform> contentBG;
  OptionalRef<GridLayoutGroup> layoutBG;
  OptionalRef<GameObject> scrollSound;
  OptionalRef<Transform> scrollSoundRect;
  OptionalRef<Transform> contentSound;
  OptionalRef<VerticalLayoutGroup> layoutSound;
  OptionalRef<ToggleMenu> toggleCostume;
  OptionalRef<ToggleMenu> toggleImage;
  OptionalRef<ToggleMenu> toggleBGM;
  OptionalRef<ToggleMenu> toggleVoice;
  OptionalRef<ToggleMenu> toggleStill;
  OptionalRef<Text> noText;

  Ref<ToggleMenu> currentToggle;
  std::vector<Ref<BaseMenuIcon>> menuIcons;
  ToggleMenuType selectToggleMenu = ToggleMenuType::NONE;
  Shared<Network::Response::MasterCollection::List> prevViewSelectCollection;
  Coroutine stillListStep;
  FIELDS(DressupMenuManager, costumeIconPrefab, bgIconPrefab, bgmIconPrefab, voiceIconPrefab,
         movieStillIconPrefab, stillIconPrefab, scrollCostume, scrollCostumeRect, contentCostume,
         layoutCostume, scrollBG, scrollBGRect, contentBG, layoutBG, scrollSound, scrollSoundRect,
         contentSound, layoutSound, toggleCostume, toggleImage, toggleBGM, toggleVoice, toggleStill,
         noText)
};

}  // namespace TAVRO::SceneVestaire::UI::DressupMenu
