/*
 * Puts the date map together from templates: pins and foot marks are cloned under transforms of
 * the floors, then given their pictures. Init fills the list of pin points when it is empty, and
 * SetPin looks a point up there by name, so Init has to come before the first pin. SetPin passes
 * on the ids the new pin displays, so its caller can tell who is already placed. Foot marks need
 * no point: their code names both the template and the floor.
 */
#include "room_date/map/room_date_map_ui.h"

#include <algorithm>

#include "room_date/engine/date_random.h"
#include "room_date/memory_box/memory_box_ui.h"
#include "room_date/ui/date_pictures.h"

namespace TAVRO::RoomDate::Map {
namespace {

constexpr std::string_view kPointPrefix = "Point_";
constexpr int kVideoChat = 3;
constexpr float kRandAnimMax = 0.5f;

// Searches depth first. An inactive node ends its branch, so points below it are not gathered even
// if they are active themselves; a node that matches still has its children searched.
void CollectPoints(const Ref<Transform>& node, std::vector<Ref<Transform>>& into) {
  if (!node->gameObject()->activeSelf()) return;
  if (node->gameObject()->name.starts_with(kPointPrefix)) into.push_back(node);
  for (const Ref<Transform>& child : node->children()) CollectPoints(child, into);
}

}  // namespace

COMPONENT(RoomDate::Map::RoomDateMapUI)
COMPONENT(RoomDate::Map::RoomDateMapPointPinUI)
COMPONENT(RoomDate::Map::RoomDateMapFootUI)

void RoomDateMapUI::Init(Action<> goHome, Action<> returnAction) {
  SetButtonListener(backBtn, std::move(returnAction));
  SetButtonListener(homeBtn, std::move(goHome));
  SetButtonListener(memoryBoxBtn, {this, &RoomDateMapUI::OpenMemoryFromButton});
  if (pinPos.empty()) {
    for (const Ref<Transform>& root : pinPosRoot) CollectPoints(root, pinPos);
  }
  for (const Ref<GameObject>& badge : noticeBadge) badge->SetActive(false);
}

void RoomDateMapUI::PlayMap(std::string_view clip) {
  if (mapAnim) mapAnim->Play(clip);
}

void RoomDateMapUI::OpenMemoryFromButton() {
  if (!memoryBox) return;
  memoryBox->gameObject()->SetActive(true);
  // A replay started from here hides the whole map at once, while one from OpenMemory has it play
  // its closing clip.
  memoryBox->Init({this, [this] { gameObject()->SetActive(false); }}, true, false, false, nullptr);
}

void RoomDateMapUI::OpenMemory(bool isBack) {
  if (!memoryBox) return;
  memoryBox->gameObject()->SetActive(true);
  memoryBox->Init({this, &RoomDateMapUI::OutAnim}, true, false, isBack, nullptr);
}

// Turns a floor number into an index: with {1, 2}, floor 2 gives 1. A number not in the list gives
// 0, so it counts as the first floor.
int RoomDateMapUI::FloorPosition(int floorNo) const {
  const auto found = std::ranges::find(indexList, floorNo);
  return found != indexList.end() ? static_cast<int>(found - indexList.begin()) : 0;
}

std::vector<int> RoomDateMapUI::SetPin(const Records::MasterRoom& masterRoom,
                                       const Records::MasterLocation& masterLocation, bool isRead,
                                       Action<> btnAct) {
  const int floor = FloorPosition(masterLocation.floor_no);
  const std::string& code = masterLocation.room_date_location_code;
  // Point names carry two digits: code "7" looks for Point_07, code "12" for Point_12.
  const std::string pointName =
      fmt::format("{}{}", kPointPrefix, code.size() == 1 ? "0" + code : code);
  const auto point =
      std::ranges::find_if(pinPos, [&](auto& p) { return p->gameObject()->name == pointName; });
  // Without a matching point no pin is made. The result is then empty, as it also is for a pin
  // whose date has no characters.
  if (point == pinPos.end()) return {};
  const Ref<RoomDateMapPointPinUI> pin = Instantiate(pinPrefab, *point);
  pin->gameObject()->name = fmt::format("Pin{}", masterRoom.room_date_id);
  pin->gameObject()->SetActive(true);
  std::vector<int> shown = pin->Init(masterRoom, isRead, std::move(btnAct));
  // Only an unread date touches the badge, so a read one placed later on the same floor cannot put
  // it out.
  if (!isRead && floor < static_cast<int>(noticeBadge.size())) noticeBadge[floor]->SetActive(true);
  return shown;
}

void RoomDateMapUI::SetFot(const FootMark& masterFoot, int character_id, bool isRandAnim) {
  const auto templ = std::ranges::find_if(footPrefab, [&](auto& t) {
    return t->gameObject()->name == masterFoot.room_date_foot_mark_code;
  });
  if (templ == footPrefab.end()) return;
  // The first parent serves when no floor matches, so footPos must hold at least one entry. A code
  // containing Foot_2F_ matches indexList[1] and goes under footPos[1].
  Ref<Transform> parent = footPos.at(0);
  for (size_t i = 0; i < indexList.size() && i < footPos.size(); ++i) {
    if (Contains(masterFoot.room_date_foot_mark_code, fmt::format("Foot_{}F_", indexList[i]))) {
      parent = footPos[i];
      break;
    }
  }
  const Ref<RoomDateMapFootUI> foot = Instantiate(*templ, parent);
  foot->gameObject()->name = fmt::format("Foot{}", masterFoot.room_date_foot_mark_id);
  foot->gameObject()->SetActive(true);
  foot->Init(character_id);
  if (isRandAnim) foot->RandAnim();
}

// The ids returned are those the pin displays, not the whole cast: a room date with five
// characters returns the first three, a group call only its first.
std::vector<int> RoomDateMapPointPinUI::Init(const Records::MasterRoom& masterRoom, bool isRead,
                                             Action<> btnAct) {
  SetButtonListener(mapBtn, std::move(btnAct));
  SetActive(noticeBadge, !isRead);
  SetActive(markNozoki, masterRoom.is_peeping == 1);
  const std::vector<int> ids = Records::CharactersOf(masterRoom);
  if (masterRoom.room_date_type != kVideoChat) {
    SetActive(room, true);
    SetActive(video, false);
    if (ids.empty()) return {};
    const size_t count = std::min<size_t>(ids.size(), 3);
    SetActive(room01, count == 1);
    SetActive(room02, count == 2);
    SetActive(room03, count == 3);
    const auto& icons = count == 1   ? room01IconChara
                        : count == 2 ? room02IconChara
                                     : room03IconChara;
    for (size_t i = 0; i < count && i < icons.size(); ++i) ShowIcon(icons[i], ids[i]);
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count)};
  }
  SetActive(room, false);
  SetActive(video, true);
  if (ids.empty()) return {};
  const bool group = ids.size() >= 2;
  SetActive(video02, group);
  SetActive(video01, !group);
  ShowIcon(group ? Ref<RawImage>(video02IconChara) : Ref<RawImage>(video01IconChara), ids.front());
  return {ids.front()};
}

void RoomDateMapPointPinUI::ShowIcon(const Ref<RawImage>& icon, int charaId) const {
  if (!icon) return;
  if (const Ref<Texture> picture = DatePictures::PictureOf(iconCharaTex, charaId))
    SetTexture(icon, picture);
}

void RoomDateMapFootUI::Init(int character_id) {
  const std::vector<Ref<Texture>>& plates = DatePictures::NamePlates(charaNameTex, charaNameTexJa);
  // Ids count from 1, so id 1 takes plates[0]. Leaving here also keeps the tag as the template has
  // it.
  if (character_id < 1 || character_id > static_cast<int>(plates.size())) return;
  if (charaName) charaName->texture = plates[static_cast<size_t>(character_id - 1)];
  SetActive(nameTag, true);
}

void RoomDateMapFootUI::RandAnim() {
  if (!anim) anim = GetComponent<Animation>();
  if (!anim) return;
  // Each state gets its own draw, from the first half of its clip.
  for (const Ref<AnimationState>& state : anim->states()) {
    state->SetNormalizedTime(DateRandom::Range(0.f, kRandAnimMax));
  }
}

}  // namespace TAVRO::RoomDate::Map
