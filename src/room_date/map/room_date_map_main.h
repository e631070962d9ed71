#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_base.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::Map {

class RoomDateMapUI;

/// The date map: asked each time which dates are on today, it places them at random on the two
/// floors of the house (accidents, then video calls, then dailies, each character once), then one
/// or two foot marks a floor of characters walking about. A pin opens its room or call.
class RoomDateMapMain : public SceneHome::AppSceneBase {
 public:
  struct HandOff {
    /// Set by a room or call that leaves a replay begun here: the box opens again.
    bool isOpenMemory = false;
  };
  static constexpr int BeginEveningHour = 6;
  static constexpr int EndEveningHour = 18;
  static constexpr int footAddRate = 80;
  /// How often a free character is entered in the foot-mark draw: type 1, others.
  static constexpr int kFootDrawType1 = 5;
  static constexpr int kFootDrawOther = 3;

  static HandOff& Statics();
  /// 1 in the evening look (local hour before 6 or from 18), else 0.
  static int timeType();
  static int TimeTypeAt(int localHour);
  /// Whether the date is still new to the player: not in the memory box, or there but unfinished.
  static bool MemoryNewFind(int room_date_id,
                            const Array<Shared<Records::RoomDateReply::MemoryBox>>& memory_box);

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override { return SceneId::SceneHomeDate; }
  Step Prepare() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;

  Step Init();
  std::vector<int> SetPin(Shared<Records::MasterRoom> list, const Records::MasterLocation& location,
                          const Array<Shared<Records::RoomDateReply::MemoryBox>>& memory_box,
                          std::string nextScene);
  Step ChengeScene(std::string nextScene, Shared<Records::MasterRoom> room);
  /// A free character for a foot mark, or 0 when none is free.
  int FootChara(const std::vector<int>& freeIds) const;
  void ReturnHome() { SetReturnHome(); }
  void ReturnApp() { SetReturnPrevApp(); }

 private:
  void PlaceAccidents();
  void PlaceVideoCalls();
  void PlaceDailies();
  void PlaceFootMarks();
  /// The foot marks that may walk on the floor named by `floorPart` now: free of the pins and of
  /// the characters placed, and not one of those the floor shows already.
  std::vector<Shared<Records::MasterFootMark>> EligibleFootMarks(
      const std::string& floorPart, const std::vector<int>& shownOnFloor) const;
  bool IsFree(int charaId) const;
  /// Whether the first three characters of the date (at most) are all free.
  bool FirstThreeFree(const Records::MasterRoom& room) const;
  void TakeCharas(const std::vector<int>& shown);
  bool HasPin(int locationId) const;
  static std::string RoomSceneOf(const Records::MasterLocation& location);

  Ref<RoomDateMapUI> ui;
  Shared<Records::RoomDateReply> roomData;
  std::vector<int> charaIdList;
  std::vector<int> locationList;
  std::vector<int> floorList;
  FIELDS(RoomDateMapMain, ui)
};

}  // namespace TAVRO::RoomDate::Map
