/*
 * Arranges the callers as tiles that show parts of one shared render texture. A booth's camera
 * draws into a rectangle of that texture and its tile shows the same rectangle, so the two must
 * move together. Init takes the texture and must come first. ImageAdd and ImageRemove update the
 * participants and their room records, then let CameraSizeSet tile the screen again; a tap on a
 * tile switches between CameraBig and that tiling. Room numbers count from 1, while the lists of
 * tiles, cameras and planes count from 0.
 */
#include "room_date/video/room_image_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/screen/screen_manager.h"
#include "data/characters/character_manager.h"
#include "engine/render/render_texture_pool.h"
#include "room_date/ui/date_pictures.h"
#include "room_date/video/video_screen_layout.h"
#include "scenario/script/script_args.h"

namespace TAVRO::RoomDate {
namespace {

/// The tiled layouts by the number of tiles shown: (x, y, w, h) of each in the shared picture.
using Layout = std::array<Rect, RoomImageController::kMaxParticipants>;
// Fractions of the picture with y counted from the bottom, so the upper half begins at 0.5.
constexpr Rect kTopLeft{0, 0.5f, 0.5f, 0.5f};
constexpr Rect kTopRight{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Rect kBottomLeft{0, 0, 0.5f, 0.5f};
// Row n - 1 serves n tiles, and the unfilled places at the end of a row are not read. From five
// tiles on, the first three keep their quarters and the rest share the lower right one.
const std::array<Layout, RoomImageController::kMaxParticipants> kTiled = {{
    {Rect{0, 0, 1, 1}},
    {Rect{0, 0, 0.5f, 1}, Rect{0.5f, 0, 0.5f, 1}},
    {kTopLeft, kTopRight, Rect{0.25f, 0, 0.5f, 0.5f}},
    {kTopLeft, kTopRight, kBottomLeft, Rect{0.5f, 0, 0.5f, 0.5f}},
    {kTopLeft, kTopRight, kBottomLeft, Rect{0.5f, 0, 0.25f, 0.5f}, Rect{0.75f, 0, 0.25f, 0.5f}},
    {kTopLeft, kTopRight, kBottomLeft, Rect{0.5f, 0.25f, 0.25f, 0.25f},
     Rect{0.75f, 0.25f, 0.25f, 0.25f}, Rect{0.5f, 0, 0.25f, 0.25f}},
    {kTopLeft, kTopRight, kBottomLeft, Rect{0.5f, 0.25f, 0.25f, 0.25f},
     Rect{0.75f, 0.25f, 0.25f, 0.25f}, Rect{0.5f, 0, 0.25f, 0.25f}, Rect{0.75f, 0, 0.25f, 0.25f}},
    {kTopLeft, kTopRight, kBottomLeft, Rect{0.5f, 0.25f, 0.25f, 0.25f},
     Rect{0.75f, 0.25f, 0.25f, 0.25f}, Rect{0.5f, 0, 0.1666f, 0.25f},
     Rect{0.6666f, 0, 0.1666f, 0.25f}, Rect{0.8333f, 0, 0.1666f, 0.25f}},
}};
/// Where the callers from the fourth on wait, hidden, while the group tile stands for them: by the
/// number of participants from 5, the places of tiles 4 to 8, x beside a big tile on the right
/// (odd) and on the left.
struct Parking {
  float xOdd;
  float xEven;
  float y;
  float width;
  float height;
};
constexpr float kSixth = 1.f / 6;
constexpr float kThird = 1.f / 3;
constexpr float kNarrow = 0.11106667f;
constexpr Parking kTopLeftPark{0, 0.7f, 0.05f, kSixth, kSixth};
constexpr Parking kTopRightPark{0.25f, 0.95f, 0.05f, kSixth, kSixth};
// The row is the number of participants minus 5, and it holds one place for each caller from the
// fourth on: six participants use the second row, with places for tiles 4, 5 and 6.
const std::array<std::vector<Parking>, 4> kParked = {{
    {{0, 0.7f, -0.2f, kSixth, kThird}, {0.25f, 0.95f, -0.2f, kSixth, kThird}},
    {kTopLeftPark, kTopRightPark, {0, 0.7f, -0.2f, kSixth, kSixth}},
    {kTopLeftPark,
     kTopRightPark,
     {0, 0.7f, -0.2f, kSixth, kSixth},
     {0.25f, 0.95f, -0.2f, kSixth, kSixth}},
    {kTopLeftPark,
     kTopRightPark,
     {0, 0.7f, -0.2f, kNarrow, kSixth},
     {0.1666f, 0.8666f, -0.2f, kNarrow, kSixth},
     {0.3333f, 1.0333f, -0.2f, kNarrow, kSixth}},
}};
/// A grouped tile shrinks to two thirds and moves down and aside as it leaves.
constexpr float kGroupedScale = 0.6666667f;
// The shifts are fractions of the canvas: on one 1000 wide, tiles go 500 to the left in the odd
// case and 200 to the right in the even one.
constexpr float kGroupedShiftOdd = -0.5f;
constexpr float kGroupedShiftEven = 0.2f;
constexpr float kGroupedDrop = -0.2f;
constexpr float kLayoutSeconds = 1;
/// A camera that is switched on grows from the middle.
constexpr Rect kGrowFrom{0.5f, 0.5f, 0, 0};

// The layout loops pass the current rectangle as the start, not the one they began with, so a step
// covers the share t of what is still left. With frames of 0.1 seconds, 10% of the way is done
// after the first and 28% after the second. The clamp makes a t past 1 land exactly on the target.
Rect Blend(Rect from, Rect to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
          from.width + (to.width - from.width) * t, from.height + (to.height - from.height) * t};
}

}  // namespace

COMPONENT(RoomDate::RoomImageController)

void RoomImageController::Init() {
  TakeSharedPicture(1);
  // Has to happen before a background is set, since BgChange writes into whatever material the
  // plane wears.
  OwnBoothMaterials();
  for (size_t i = 0; i < imageList.size(); ++i) {
    const Ref<VideoScreenLayout>& tile = imageList[i];
    tile->gameObject()->SetActive(false);
    const int index = static_cast<int>(i);
    // The index is captured by value, so a tile's button keeps its own number after the loop has
    // moved on.
    tile->SetScalBtn({this, [this, index] { StartCoroutine(ImageTap(index)); }});
  }
  for (const Ref<Camera>& camera : cameraList) {
    camera->gameObject()->SetActive(false);
    // The booth cameras draw by themselves into the shared picture, so they are made base cameras
    // and taken off the main camera's stack.
    camera->renderType = CameraRenderType::Base;
    if (cameraMain) cameraMain->RemoveFromStack(*camera);
  }
}

void RoomImageController::ChangeResolution(float ratio) {
  // The old picture goes back to the pool before the new one is taken, and TakeSharedPicture then
  // points its users at the new one.
  ReleaseSharedPicture();
  TakeSharedPicture(ratio);
}

void RoomImageController::TakeSharedPicture(float ratio) {
  const Vec2 size =
      ::ScreenManager::DefaultScreenSize() * ::ScreenManager::BaseResolutionRatio() * ratio;
  // Texture sizes are whole pixels: a product of 1000.5 becomes 1000.
  shared = RenderTexturePool::GetTemporary(static_cast<int>(std::floor(size.x)),
                                           static_cast<int>(std::floor(size.y)));
  for (const Ref<VideoScreenLayout>& tile : imageList) tile->SetTexture(shared);
  for (const Ref<Camera>& camera : cameraList) camera->targetTexture = shared;
  // The group tile may not exist yet; ShowGroupTile hands it the picture when it makes one.
  if (videoScreenLayoutMulti) videoScreenLayoutMulti->SetPicture(shared);
}

void RoomImageController::ReleaseSharedPicture() {
  // The cameras let go first, or they would go on drawing into a texture the pool may lend to
  // someone else. This also runs from OnDestroy, when a camera may already be gone.
  for (const Ref<Camera>& camera : cameraList) {
    if (camera) camera->targetTexture = nullptr;
  }
  if (shared) RenderTexturePool::ReleaseTemporary(shared);
  shared = nullptr;
}

// The booths' planes share the layout's materials: a background put on one of them showed in
// every booth, so that the first caller's booth took the second's background as the second
// joined.
void RoomImageController::OwnBoothMaterials() {
  for (const auto* planes : {&bgList, &bgFrontList}) {
    for (const Ref<MeshRenderer>& plane : *planes) {
      const Ref<Material> material = plane->material();
      // A plane that already wears one of the clones is passed over, so running this again does
      // not copy the copies.
      if (!material || std::ranges::find(boothMaterials, material) != boothMaterials.end())
        continue;
      boothMaterials.push_back(material->Clone());
      plane->SetMaterial(boothMaterials.back());
    }
  }
}

void RoomImageController::OnDestroy() {
  // The clones were made here and belong to this controller, so they are destroyed with it.
  for (const Ref<Material>& material : boothMaterials) Destroy(material);
  boothMaterials.clear();
  ReleaseSharedPicture();
  UIBase::OnDestroy();
}

void RoomImageController::SetOtherTap(Action<> action) {
  SetButtonListener(trigger, std::move(action));
}

const RoomImageController::RoomIImageData* RoomImageController::DataOf(
    const std::string& charaId) const {
  // The pointer refers into the vector and holds only until a record is added or erased.
  const auto found = std::ranges::find(roomIImageDatas, charaId, &RoomIImageData::charaId);
  return found != roomIImageDatas.end() ? &*found : nullptr;
}

int RoomImageController::GetRoomId(const std::string& charaId) const {
  const RoomIImageData* data = DataOf(charaId);
  // 0 means no room. Callers that index a list therefore test for at least 1 before they subtract
  // 1.
  return data ? data->roomId : 0;
}

Ref<Texture> RoomImageController::NamedBg(const std::string& bgId) const {
  return DatePictures::BoothBg(bgId);
}

Ref<Texture> RoomImageController::IconOf(const std::string& charaId) const {
  // An id that is not a number becomes 0, for which CharaIcon gives no picture.
  return DatePictures::CharaIcon(Adv::ParseInt(charaId).value_or(0));
}

Step RoomImageController::ImageAdd(std::string charaId, std::string bgId) {
  const Ref<RoomImageController> self = this;
  // A call has no tile for a ninth participant: that one is not shown.
  if (Participants() >= kMaxParticipants || Participants() >= static_cast<int>(imageList.size())) {
    co_return;
  }
  charaIds.push_back(charaId);
  const int n = Participants();
  const Ref<VideoScreenLayout> tile = imageList[n - 1];
  tile->gameObject()->SetActive(true);
  // With no size and at the canvas's centre, the new tile grows outward as the layout moves it.
  tile->transform()->sizeDelta = Vec2(0);
  tile->transform()->anchoredPosition = Vec2(0);
  // A lone caller has nothing to be enlarged against; the first tile gets its scale icon back when
  // a second one joins.
  if (n == 1) tile->ScaleIconActive(false);
  if (n == 2) imageList[0]->ScaleIconActive(true);
  if (std::ranges::find(roomIImageDatas, n, &RoomIImageData::roomId) == roomIImageDatas.end())
    roomIImageDatas.push_back({n, charaId, 0});
  const auto chara = TAVRO::Data::CharacterManager::GetById(Adv::ParseInt(charaId).value_or(0));
  tile->SetName(chara && chara->MasterCharacter() ? chara->MasterCharacter()->title : "");
  tile->SetIcon(IconOf(charaId));
  // The background's booth is looked up through the room record, so the record has to be added
  // first.
  BgChange(charaId, bgId);
  if (n > kBooths) {
    // The fifth caller turns the fourth into an icon as well: the fourth camera goes off, and the
    // booths that can still draw are the first three.
    if (n == kBooths + 1) {
      imageList[kBooths - 1]->SetIconMode(true);
      if (cameraList.size() >= kBooths) cameraList[kBooths - 1]->gameObject()->SetActive(false);
    }
    tile->SetIconMode(true);
  } else if (isModel && n <= static_cast<int>(cameraList.size())) {
    const Ref<Camera> camera = cameraList[n - 1];
    camera->gameObject()->SetActive(true);
    camera->rect = kGrowFrom;
    if (n == 1) {
      // The first caller fills the picture at once: a t of 1 reaches the target in one step, so no
      // animation is needed.
      camera->rect = Rect{0, 0, 1, 1};
      MoveTile(0, camera->rect, 1);
      co_return;
    }
  } else {
    tile->SetIconMode(true);
    if (n <= static_cast<int>(cameraList.size())) cameraList[n - 1]->gameObject()->SetActive(false);
    if (n == 1) {
      MoveTile(0, Rect{0, 0, 1, 1}, 1);
      co_return;
    }
  }
  // A layout started by a tap may still be running, and left alone it would pull the same tiles
  // toward other places.
  layout.Stop();
  co_await CameraSizeSet();
}

Step RoomImageController::ImageRemove(std::string charaId) {
  // One who is not in the call leaves nothing: counted as leaving, the last caller's camera would
  // go off and their tile would hide.
  if (std::ranges::find(charaIds, charaId) == charaIds.end()) co_return;
  std::erase(charaIds, charaId);
  std::erase_if(roomIImageDatas, [&](auto& data) { return data.charaId == charaId; });
  const int n = Participants();
  if (n == 1) imageList[0]->ScaleIconActive(false);
  if (n < kBooths && isModel && n < static_cast<int>(cameraList.size())) {
    cameraList[n]->gameObject()->SetActive(false);
  } else if (n == kBooths && isModel) {
    // Back at four callers, the fourth booth gets its live picture again, which undoes what
    // ImageAdd did for the fifth.
    imageList[kBooths - 1]->SetIconMode(false);
    if (cameraList.size() >= kBooths) cameraList[kBooths - 1]->gameObject()->SetActive(true);
  }
  if (n < static_cast<int>(imageList.size())) imageList[n]->gameObject()->SetActive(false);
  layout.Stop();
  co_await CameraSizeSet();
}

void RoomImageController::MoveTile(int index, Rect target, float t) {
  const Ref<VideoScreenLayout> tile = imageList[index];
  // Tiles past the booths, or without a camera in the list, have no camera rectangle to follow, so
  // their part of the picture is moved on its own.
  const bool withCamera = index < static_cast<int>(cameraList.size()) && index < kBooths;
  if (withCamera) {
    CameraRectMove(cameraList[index], tile, target, t);
  } else {
    ImageRectMove(tile, target, t);
  }
}

void RoomImageController::CameraRectMove(const Ref<Camera>& camera,
                                         const Ref<VideoScreenLayout>& tile, Rect target, float t) {
  camera->rect = Blend(camera->rect, target, t);
  // Taken from the camera after its step, so the tile shows just the part the camera draws into.
  tile->SetUvRect(camera->rect);
  MovePlace(tile->transform(), target, t);
}

void RoomImageController::ImageRectMove(const Ref<VideoScreenLayout>& tile, Rect target, float t) {
  tile->SetUvRect(Blend(tile->uvRect(), target, t));
  MovePlace(tile->transform(), target, t);
}

void RoomImageController::MovePlace(const Ref<Transform>& at, Rect target, float t) const {
  const Vec2 canvasSize = imageCanvas->rect().size();
  const float k = std::clamp(t, 0.f, 1.f);
  // Tiles are centred on the canvas: a tile's place is its rectangle's centre.
  const Vec2 goalSize{canvasSize.x * target.width, canvasSize.y * target.height};
  // Size and position close in on the goal by the share k of what remains, in step with Blend.
  at->sizeDelta += (goalSize - at->sizeDelta) * k;
  // On a canvas of 1000 by 600, the top left quarter has its centre at (0.25, 0.75), which gives
  // the place (-250, 150) and a size of 500 by 300.
  const Vec2 goalPos{(target.x + target.width / 2 - 0.5f) * canvasSize.x,
                     (target.y + target.height / 2 - 0.5f) * canvasSize.y};
  at->anchoredPosition += (goalPos - at->anchoredPosition) * k;
}

Ref<VideoScreenLayoutMulti> RoomImageController::ShowGroupTile(bool odd) {
  // Made when it is first needed and then kept. Without a prefab the result is null, and CameraBig
  // lays out the column without a group tile.
  if (!videoScreenLayoutMulti && videoScreenLayoutMultiPrefab) {
    videoScreenLayoutMulti = Instantiate(Ref<VideoScreenLayoutMulti>(videoScreenLayoutMultiPrefab),
                                         imageList.front()->transform()->parent());
    videoScreenLayoutMulti->gameObject()->name = "GroupTile";
    videoScreenLayoutMulti->SetPicture(shared);
  }
  if (!videoScreenLayoutMulti) return nullptr;
  // The group tile starts exactly over the fourth tile and so seems to grow out of it. This must
  // be read before ParkGrouped moves that tile away.
  const Ref<VideoScreenLayout> fourth = imageList[kBooths - 1];
  videoScreenLayoutMulti->transform()->anchoredPosition = fourth->transform()->anchoredPosition;
  videoScreenLayoutMulti->transform()->sizeDelta = fourth->transform()->sizeDelta;
  videoScreenLayoutMulti->SetUvRect(fourth->uvRect());
  videoScreenLayoutMulti->gameObject()->SetActive(true);
  // The group covers the fourth caller onward: with six participants it stands for 6 - 3 = 3, and
  // the loop below collects the same three icons.
  const int grouped = Participants() - (kBooths - 1);
  videoScreenLayoutMulti->SetIconNum(grouped);
  std::vector<Ref<Texture>> pictures;
  for (int i = kBooths - 1; i < Participants(); ++i) pictures.push_back(IconOf(charaIds[i]));
  videoScreenLayoutMulti->SetIcons(pictures);
  ParkGrouped(odd);
  return videoScreenLayoutMulti;
}

void RoomImageController::ParkGrouped(bool odd) {
  const Vec2 canvasSize = imageCanvas->rect().size();
  const Vec2 shift{canvasSize.x * (odd ? kGroupedShiftOdd : kGroupedShiftEven),
                   canvasSize.y * kGroupedDrop};
  for (int i = kBooths - 1; i < static_cast<int>(imageList.size()); ++i) {
    const Ref<Transform> at = imageList[i]->transform();
    imageList[i]->gameObject()->SetActive(false);
    // The scale and shift last only for tiles past the final participant, because the loop below
    // puts the occupied ones at fixed places with a t of 1. ImageAdd clears size and position
    // before it shows such a tile.
    at->sizeDelta *= kGroupedScale;
    at->anchoredPosition += shift;
  }
  // Needs more participants than booths, which CameraBig checks before it asks for the group tile;
  // with four the index would be -1.
  const std::vector<Parking>& places = kParked[Participants() - kBooths - 1];
  for (size_t k = 0; k < places.size(); ++k) {
    const Parking& park = places[k];
    MoveTile(kBooths - 1 + static_cast<int>(k),
             Rect{odd ? park.xOdd : park.xEven, park.y, park.width, park.height}, 1);
  }
}

Step RoomImageController::CameraSizeSet() {
  const Ref<RoomImageController> self = this;
  // Parking had hidden the tiles behind the group tile. They must be active again before the count
  // below, or the layout would be chosen for too few.
  if (videoScreenLayoutMulti && videoScreenLayoutMulti->gameObject()->activeSelf()) {
    videoScreenLayoutMulti->gameObject()->SetActive(false);
    for (int i = kBooths - 1; i < Participants(); ++i) imageList[i]->gameObject()->SetActive(true);
  }
  for (const Ref<VideoScreenLayout>& tile : imageList) tile->SetScalTex(true);
  int shown = 0;
  for (const Ref<VideoScreenLayout>& tile : imageList) shown += tile->gameObject()->activeSelf();
  if (shown < 1 || shown > kMaxParticipants) co_return;
  // Tiled again after a join or a leave, no tile is enlarged: the next tap on the tile that was
  // must enlarge it, not tile a screen already tiled.
  bigImageNo = -1;
  const Layout& rects = kTiled[shown - 1];
  for (float t = 0;;) {
    t += Time::deltaTime();
    // The step is applied before the time is tested, so the last pass runs with t above 1 and sets
    // the tiles exactly on their targets.
    for (int i = 0; i < shown; ++i) MoveTile(i, rects[i], t);
    if (t > kLayoutSeconds) co_return;
    co_await NextFrame();
    if (!self) co_return;
  }
}

void RoomImageController::StartLayout(Step step) {
  layout.Stop();
  // The handle is kept so that a tap can wait for the running layout and a join or leave can stop
  // it.
  layout = StartCoroutine(std::move(step));
}

Step RoomImageController::ImageTap(int imageNo) {
  const Ref<RoomImageController> self = this;
  const int active = static_cast<int>(std::ranges::count_if(
      cameraList, [](auto& camera) { return camera->gameObject()->activeSelf(); }));
  // Counted by cameras that are on, not by tiles: with fewer than two live pictures there is
  // nothing to enlarge one against, and taps do nothing.
  if (active < 2) co_return;
  while (self && layout.IsRunning()) co_await NextFrame();
  if (!self) co_return;
  // A tap on the tile that is already large goes back to the tiled screen.
  if (bigImageNo == imageNo) {
    StartLayout(CameraSizeSet());
    bigImageNo = -1;
  } else {
    StartLayout(CameraBig(imageNo));
    bigImageNo = imageNo;
  }
}

/// One booth large on one side, the others in a column on the other.
Step RoomImageController::CameraBig(int cameraNo) {
  const Ref<RoomImageController> self = this;
  // Past four callers the fourth place belongs to the group and cannot be made large.
  if (cameraNo == kBooths - 1 && Participants() > kBooths) co_return;
  std::vector<int> active;
  for (int i = 0; i < static_cast<int>(cameraList.size()); ++i) {
    if (cameraList[i]->gameObject()->activeSelf()) active.push_back(i);
  }
  const auto at = std::ranges::find(active, cameraNo);
  if (at == active.end() || active.size() < 2) co_return;
  // The second and fourth live booths sit on the right when tiled, so they are enlarged on the
  // right and the column goes to the left; the first and third do the reverse.
  const bool odd = (at - active.begin()) % 2 == 1;
  // From the fourth caller on, one group tile stands for them in the column.
  const Ref<VideoScreenLayoutMulti> group = Participants() > kBooths ? ShowGroupTile(odd) : nullptr;
  // With six participants and three live booths, the column holds two booths and the group tile,
  // so a slot is a third of the height.
  const size_t column = active.size() - 1 + (group ? 1 : 0);
  const float slot = 1.f / static_cast<float>(column);
  for (float t = 0;;) {
    t += Time::deltaTime();
    // Slots are handed out from the top down, starting afresh each frame. In a column of three the
    // booths take 2 and 1, which leaves s at 0, the bottom slot, for the group tile.
    int s = static_cast<int>(column) - 1;
    for (const int i : active) {
      if (i == cameraNo) {
        MoveTile(i, Rect{odd ? 0.3f : 0, 0, 0.7f, 1}, t);
        imageList[i]->SetScalTex(false);
      } else {
        MoveTile(i, Rect{odd ? 0 : 0.7f, slot * static_cast<float>(s--), 0.3f, slot}, t);
        imageList[i]->SetScalTex(true);
      }
    }
    if (group) {
      const Rect target{odd ? 0 : 0.7f, slot * static_cast<float>(s), 0.3f, slot};
      group->SetUvRect(Blend(group->uvRect(), target, t));
      MovePlace(group->transform(), target, t);
    }
    if (t > kLayoutSeconds) co_return;
    co_await NextFrame();
    if (!self) co_return;
  }
}

void RoomImageController::RoomDataChange(const std::string& charaId1, const std::string& charaId2) {
  const auto one = std::ranges::find(roomIImageDatas, charaId1, &RoomIImageData::charaId);
  const auto two = std::ranges::find(roomIImageDatas, charaId2, &RoomIImageData::charaId);
  // Both must have a room, otherwise nothing is changed; a half-done swap would put one character
  // in two rooms.
  if (one == roomIImageDatas.end() || two == roomIImageDatas.end()) return;
  // The people change places and the room numbers stay, so tiles and cameras keep their positions
  // and just names and icons are set anew.
  std::swap(one->charaId, two->charaId);
  std::swap(one->lastVoice, two->lastVoice);
  const auto nameOf = [](const std::string& id) {
    const auto chara = TAVRO::Data::CharacterManager::GetById(Adv::ParseInt(id).value_or(0));
    return chara && chara->MasterCharacter() ? chara->MasterCharacter()->title : std::string();
  };
  for (const auto* data : {&*one, &*two}) {
    if (data->roomId >= 1 && data->roomId <= static_cast<int>(imageList.size())) {
      imageList[data->roomId - 1]->SetName(nameOf(data->charaId));
      imageList[data->roomId - 1]->SetIcon(IconOf(data->charaId));
    }
  }
}

std::string RoomImageController::GetBehindRoomChara(const std::string& charaId) const {
  const int mine = GetRoomId(charaId);
  const RoomIImageData* behind = nullptr;
  for (const RoomIImageData& data : roomIImageDatas) {
    // Looks for the smallest room number above the caller's own: with rooms 1, 3 and 4, the one
    // behind room 1 is room 3. The last room gets an empty string, and an id without a room counts
    // as 0 and so gets the lowest room.
    if (data.roomId > mine && (!behind || data.roomId < behind->roomId)) behind = &data;
  }
  return behind ? behind->charaId : "";
}

std::vector<std::string> RoomImageController::GetRoomChangeCharaByVoice(
    const std::string& charaId) const {
  // Applies to a caller in room 4 or higher while there are more than four participants. Otherwise
  // the list is empty and nobody is offered for a change of rooms.
  if (Participants() <= kBooths || GetRoomId(charaId) <= kBooths - 1) return {};
  std::vector<RoomIImageData> front;
  for (const RoomIImageData& data : roomIImageDatas) {
    if (data.roomId < kBooths) front.push_back(data);
  }
  // The smallest lastVoice comes first, and equal values keep the order of the records. With 12, 5
  // and 9 in rooms 1 to 3, the order is room 2, 3, 1; someone who has not spoken still has 0 and
  // goes to the front.
  std::ranges::stable_sort(front, {}, &RoomIImageData::lastVoice);
  std::vector<std::string> ids;
  for (const RoomIImageData& data : front) ids.push_back(data.charaId);
  return ids;
}

void RoomImageController::BgChange(const std::string& charaId, const std::string& bgId) {
  const int booth = GetRoomId(charaId);
  const Ref<Texture> texture = NamedBg(bgId);
  // Callers beyond the background planes have nothing to paint, and a name without a picture
  // leaves the background as it was.
  if (booth < 1 || booth > static_cast<int>(bgList.size()) || !texture) return;
  const Ref<Material> material = bgList[booth - 1]->material();
  if (material) material->mainTexture = texture;
}

Step RoomImageController::BgChange(std::string charaId, std::string bgId, float fadeTime) {
  const Ref<RoomImageController> self = this;
  const int booth = GetRoomId(charaId);
  const Ref<Texture> texture = NamedBg(bgId);
  if (booth < 1 || booth > static_cast<int>(bgList.size())) co_return;
  const Ref<MeshRenderer> front =
      booth <= static_cast<int>(bgFrontList.size()) ? bgFrontList[booth - 1] : nullptr;
  // No time, or none left: the background changes at once. A fade of 0 would divide by it.
  if (front && fadeTime > 0) {
    const Ref<Material> material = front->material();
    // Made fully transparent before the plane is switched on, so the new picture does not flash
    // up. With a fadeTime of 2, the alpha is 0.25 after half a second.
    material->color.a = 0;
    if (texture) material->mainTexture = texture;
    front->gameObject()->SetActive(true);
    for (float elapsed = 0; elapsed < fadeTime;) {
      co_await NextFrame();
      if (!self || !front) co_return;
      elapsed += Time::deltaTime();
      material->color.a = std::clamp(elapsed / fadeTime, 0.f, 1.f);
    }
    material->color.a = 1;
  }
  // The plane behind takes the new picture while the front one still covers it; hiding the front
  // first would show the old background for a moment.
  if (texture) {
    if (const Ref<Material> back = bgList[booth - 1]->material()) back->mainTexture = texture;
  }
  if (front) front->gameObject()->SetActive(false);
}

void RoomImageController::ImageTalkSet(const std::string& charaId, bool isTalk, int id) {
  const auto data = std::ranges::find(roomIImageDatas, charaId, &RoomIImageData::charaId);
  if (data == roomIImageDatas.end()) return;
  // Recorded when talk starts and when it stops alike; GetRoomChangeCharaByVoice sorts by this
  // value.
  data->lastVoice = id;
  if (data->roomId >= 1 && data->roomId <= static_cast<int>(imageList.size())) {
    imageList[data->roomId - 1]->TalkSet(isTalk);
  }
}

void RoomImageController::StampSet(const std::string& charaId, const std::string& stampName) {
  const int booth = GetRoomId(charaId);
  if (booth >= 1 && booth <= static_cast<int>(imageList.size()))
    imageList[booth - 1]->SetStamp(stampName);
}

Ref<Transform> RoomImageController::GetDirectionRoot(int screenNum, bool isUi) const {
  const auto& roots = isUi ? directionUiRoot : directionRoot;
  // Screens count from 1, so screen 1 is the first root; a number outside the list gives null.
  return screenNum >= 1 && screenNum <= static_cast<int>(roots.size()) ? roots[screenNum - 1]
                                                                       : nullptr;
}

}  // namespace TAVRO::RoomDate
