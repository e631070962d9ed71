#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::MemoryBox {

ENUM(MemoryBoxTypeFilter, All = 0, Accident = 1, Daily = 2, Present = 3, Video = 4, VideoGroup = 5)
ENUM(MemoryBoxHaveFilter, All = 0, Have = 1, NotHave = 2)
ENUM(MemoryBoxSort, Normal = 0, GetDesc = 1, GetAsc = 2)

/// The filters and order chosen in the sort dialog, kept for the life of the game.
struct MemoryBoxSettings {
  std::vector<bool> typeFilterData;
  std::vector<bool> haveFilterData;
  int sort = 0;

  static MemoryBoxSettings& Current();
  static void Reset();
};

class RoomDateMemoryBoxToggleUI;
class RoomDateMemoryBoxBarUI;
class RoomDateMemoryBoxSortFilterModal;

/// Every date of the master data, one bar each, by character tab; an obtained date replays in its
/// room or call.
class RoomDateMemoryBoxUI : public UIBase {
 public:
  void Init(Action<> sceneChange, bool isMap, bool isPreMap, bool isBackOpen,
            Ref<Camera> canvasCamera);
  void SetSameSceneChange(Action<> action) { sameSceneChangeAct = std::move(action); }
  void SelectTab(int charaId);
  void CreateBar();
  static bool TypeFilter(const Records::MasterRoom& room);
  static bool HaveFilter(const Records::MasterRoom& room);
  /// The date's entry in the player's box; null while not obtained.
  static Shared<Records::RoomDateReply::MemoryBox> GetMemory(const Records::MasterRoom& room);
  /// The order the date was obtained in, later ones larger; -1 while not obtained.
  static int GetNum(const Records::MasterRoom& room);
  void OpenSortFilterModal();
  Step Back();
  Step ChengeScene(Shared<Records::MasterRoom> roomDate);
  /// The rows shown, in their order.
  std::vector<Shared<Records::MasterRoom>> ShownRows() const;
  /// Shows the tab column's arrows where tabs are cut off above or below.
  void ScrollCheck();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StartBack() { StartCoroutine(Back()); }
  Step PlayOut(std::string clip);

  /// The box's own canvas, where its layout gives it one; else it draws on the canvas above it.
  OptionalRef<Canvas> canvas;
  OptionalRef<Animation> anim;
  Ref<Transform> tabRoot;
  OptionalRef<ScrollRect> tabScroll;
  OptionalRef<GameObject> tabArrowTop;
  OptionalRef<GameObject> tabArrowBottom;
  Ref<Transform> barRoot;
  OptionalRef<Button> backBtn;
  OptionalRef<Button> sortFilterBtn;
  OptionalRef<Text> sortFilterText;
  OptionalRef<GameObject> emptyText;
  Ref<RoomDateMemoryBoxToggleUI> tabPrefab;
  Ref<RoomDateMemoryBoxBarUI> barWhitePrefab;
  Ref<RoomDateMemoryBoxBarUI> barBrownPrefab;
  OptionalRef<RoomDateMemoryBoxSortFilterModal> sortFilterPrefab;

  Action<> sceneChangeAct;
  Action<> sameSceneChangeAct;
  std::vector<Ref<RoomDateMemoryBoxToggleUI>> toggleList;
  bool isMapOpen = false;
  bool isPreMapOpen = false;
  int selectChara = 0;
  FIELDS(RoomDateMemoryBoxUI, canvas, anim, tabRoot, tabScroll, tabArrowTop, tabArrowBottom,
         barRoot, backBtn, sortFilterBtn, sortFilterText, emptyText, tabPrefab, barWhitePrefab,
         barBrownPrefab, sortFilterPrefab)
};

}  // namespace TAVRO::RoomDate::MemoryBox
