/*
 * Runs the panel from which the player picks a stamp, and the queue of join and leave notices.
 * Opening the panel shows one of its two areas and hides the other; a tapped entry first hands its
 * stamp to the caller's action and then starts the panel's close. A close plays the out clip
 * before it hides the panel, so the panel can be opened again in between, which the openings count
 * reveals. Notices share one object: wait marks it as taken, and a waiting id makes the notice in
 * view give way.
 */
#include "room_date/video/stamp_select_ui.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/screen_space.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/ui/date_pictures.h"
#include "room_date/video/video_ui_controller.h"

namespace TAVRO::RoomDate {
namespace {

// Seconds a notice stays after its in clip, unless another one is waiting.
constexpr float kNoticeHold = 1.5f;

// Only starts the clip: the caller does the waiting, and skips it on false, when there is no
// animation or the clip did not start.
bool PlayAndWait(const Ref<Animation>& anim, std::string_view clip) {
  return anim && anim->Play(clip);
}

/// Against the area's corners where they stand on the screen, edges included: a touch on the
/// panel's border is on the panel.
bool Touches(const Transform& area, Vec2 screenPoint) {
  const Rect box = ScreenRect(area);
  return screenPoint.x >= box.x && screenPoint.x <= box.x + box.width && screenPoint.y >= box.y &&
         screenPoint.y <= box.y + box.height;
}

}  // namespace

COMPONENT(RoomDate::RoomDateVideoStampSelectUI)
COMPONENT(RoomDate::RoomDateVideoStampSelectBarUI)
COMPONENT(RoomDate::RoomDateVideoNoticeUI)

void RoomDateVideoStampSelectUI::ClearEntries(const Ref<Transform>& root,
                                              const Ref<RoomDateVideoStampSelectBarUI>& templ) {
  // Walks a copy of the child list, so that destroying entries cannot disturb the loop. The
  // template stays, hidden, for later copies.
  for (const Ref<Transform>& child : std::vector(root->children())) {
    if (child != templ->transform()) Destroy(child->gameObject());
  }
  templ->gameObject()->SetActive(false);
}

void RoomDateVideoStampSelectUI::OpenFree(Action<std::string> selectStamp) {
  ++openings;
  isFreeOpen = true;
  gameObject()->SetActive(true);
  SetActive(free, true);
  SetActive(force, false);
  ClearEntries(freeStampRoot, freeStampPrefab);
  for (int id = RoomDateVideoUIController::kFirstFreeStamp;
       id <= RoomDateVideoUIController::kLastFreeStamp; ++id) {
    const Ref<RoomDateVideoStampSelectBarUI> entry = Instantiate(freeStampPrefab, freeStampRoot);
    entry->gameObject()->name = fmt::format("FreeStamp{}", id);
    // The template was just hidden by ClearEntries, so each copy is switched on explicitly.
    entry->gameObject()->SetActive(true);
    entry->FreeInit(id, {this, [this, selectStamp](std::string name) {
                           if (selectStamp) selectStamp(name);
                           StartCoroutine(Close());
                         }});
  }
  if (anim) anim->Play("Stamp_Wid_In");
  StartCoroutine(OtherTapCheck());
}

Step RoomDateVideoStampSelectUI::OtherTapCheck() {
  const Ref<RoomDateVideoStampSelectUI> self = this;
  // The touch that opened the panel may still be down; without waiting for its release it could
  // count as one outside and close the panel at once.
  const auto touching = [] { return Input::touchCount() > 0 || Input::GetMouseButton(); };
  while (self && touching()) co_await NextFrame();
  while (self && gameObject()->activeSelf()) {
    if (touching()) {
      // A touch outside does not close a choice's stamps: if they have replaced the free set, this
      // watch ends at the next touch.
      if (force && force->activeSelf()) {
        isFreeOpen = false;
        co_return;
      }
      const Vec2 at =
          Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
      const bool onButton = btnRect && Touches(*btnRect, at);
      // Without a rect of its own to test, the panel's whole transform counts as inside.
      if (!onButton && !Touches(rect ? *Ref<Transform>(rect) : *transform(), at)) {
        StartCoroutine(Close());
        co_return;
      }
    }
    co_await NextFrame();
  }
}

void RoomDateVideoStampSelectUI::OpenForce() {
  ++openings;
  gameObject()->SetActive(true);
  SetActive(force, true);
  SetActive(free, false);
  forceStampPrefab->gameObject()->SetActive(false);
  if (anim) anim->Play("Stamp_Wid_In");
}

// Adds one entry to the choice's area. Picking it closes the panel but leaves the entries in
// place; ForceSelectClose is what removes them.
void RoomDateVideoStampSelectUI::AddForceStamp(Select::Data data,
                                               Action<Select::Data> selectStamp) {
  const Ref<RoomDateVideoStampSelectBarUI> entry = Instantiate(forceStampPrefab, forceStampRoot);
  entry->gameObject()->name = fmt::format("ChoiceStamp{}", data.cmd->CommandId());
  entry->gameObject()->SetActive(true);
  entry->ForceInit(data, {this, [this, selectStamp](Select::Data picked) {
                            if (selectStamp) selectStamp(picked);
                            StartCoroutine(Close());
                          }});
}

void RoomDateVideoStampSelectUI::ForceSelectClose() {
  RoomDateCoroutineManager::Run(CloseForced());
}

Step RoomDateVideoStampSelectUI::CloseForced() {
  const Ref<RoomDateVideoStampSelectUI> self = this;
  // The entries are cleared after the out clip, so they stay visible while the panel leaves.
  co_await Close();
  if (self) ClearEntries(forceStampRoot, forceStampPrefab);
}

Step RoomDateVideoStampSelectUI::Close() {
  const Ref<RoomDateVideoStampSelectUI> self = this;
  // If the panel is opened a second time during the out clip, mine is still 1 while openings is 2,
  // and the panel is not hidden.
  const int mine = openings;
  isFreeOpen = false;
  if (PlayAndWait(anim, "Stamp_Wid_Out")) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  if (self && openings == mine) gameObject()->SetActive(false);
}

void RoomDateVideoStampSelectBarUI::FreeInit(int id, Action<std::string> selectStamp) {
  // The number is padded to three digits: id 7 gives sns_stamp_007.
  const std::string name = fmt::format("sns_stamp_{:03}", id);
  if (const Ref<Texture> icon = DatePictures::Stamp(name)) SetTexture(stampIcon, icon);
  SetActive(selectedObj, false);
  SetButtonListener(btn, {this, [selectStamp, name] {
                            if (selectStamp) selectStamp(name);
                          }});
}

void RoomDateVideoStampSelectBarUI::ForceInit(Select::Data data, Action<Select::Data> selectStamp) {
  if (const Ref<Texture> icon = DatePictures::Stamp(data.cmd->GeneralImageId()))
    SetTexture(stampIcon, icon);
  SetActive(selectedObj, data.IsSelected());
  SetButtonListener(btn, {this, [selectStamp, data] {
                            if (selectStamp) selectStamp(data);
                          }});
}

Step RoomDateVideoNoticeUI::InNotice(int charaId, std::string charaName) {
  co_await Notice(charaId,
                  Format(Localize::LocalizeManager::Get("ROOMDATE_VIDEO_JOINED"), charaName));
}

Step RoomDateVideoNoticeUI::OutNotice(int charaId, std::string charaName) {
  co_await Notice(charaId,
                  Format(Localize::LocalizeManager::Get("ROOMDATE_VIDEO_LEFT"), charaName));
}

Step RoomDateVideoNoticeUI::Notice(int charaId, std::string shown) {
  const Ref<RoomDateVideoNoticeUI> self = this;
  gameObject()->SetActive(true);
  // Queued before the wait, because Run watches this list: the id cuts short the hold or the out
  // clip of the notice in view.
  waitIds.push_back(charaId);
  while (self && wait) co_await NextFrame();
  if (!self) co_return;
  wait = true;
  // Its own id must be gone before Run starts, or the notice would take itself for a waiting one
  // and skip its hold.
  std::erase(waitIds, charaId);
  if (const Ref<Texture> icon = DatePictures::PictureOf(iconCharaTex, charaId))
    SetTexture(charaIcon, icon);
  SetText(text, std::move(shown));
  if (anim) co_await Run();
  if (self) wait = false;
}

Step RoomDateVideoNoticeUI::Run() {
  const Ref<RoomDateVideoNoticeUI> self = this;
  anim->Play("VideoNotice_In");
  while (self && anim->isPlaying()) co_await NextFrame();
  // The in clip above always gets its full length; only the hold is cut when another notice waits.
  for (float held = 0; self && held < kNoticeHold; held += Time::deltaTime()) {
    // Leaves without the out clip and with the object still active, as the next notice reuses it
    // straight away.
    if (!waitIds.empty()) co_return;
    co_await NextFrame();
  }
  if (!self) co_return;
  anim->Play("VideoNotice_Out");
  while (self && anim->isPlaying() && waitIds.empty()) co_await NextFrame();
  // A notice that arrived during the out clip has already activated the object and needs it to
  // stay so.
  if (self && waitIds.empty()) gameObject()->SetActive(false);
}

}  // namespace TAVRO::RoomDate
