/*
 * Fills one event's tab and reports the event through the select action, whether the player taps
 * the tab or the list calls Select. Both ways run through Select, which plays the opening clip and
 * blocks further taps until the tab goes off. The icon arrives by callback and the free mark is
 * dropped by a coroutine that polls the clock, so both have to cope with a tab that was reused or
 * destroyed meanwhile.
 */
#include "wanderling/list/wanderling_tab_toggle_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "home/entry.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneWanderling {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

using Localize::LocalizeManager;

constexpr std::string_view kSelectIn = "Tab_WN_Select_In";
constexpr std::string_view kSelectOut = "Tab_WN_Select_Out";

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingTabToggleUI)

void WanderlingTabToggleUI::Init(MasterEventRow event, RevivalRow row, SelectAction select) {
  eventData = event;
  revival = row;
  selectAct = std::move(select);
  SetActive(reproduceMark, row->is_revival == 1);
  SetActive(freeMark, row->is_free == 1);
  // Chosen once per Init: with a close time of 12:00 the tab reads as revisiting at 11:59 and as
  // ended from 12:00 sharp.
  SetText(reproduceText, LocalizeManager::Get(row->CloseDatetime() > App::GameTimer::Now()
                                                  ? "WANDERLING_REVISITING"
                                                  : "WANDERLING_REVISITING_END_EVENT"));
  SetText(freeText, LocalizeManager::Get("WANDERLING_ICON_FREE"));
  SetText(eventNameText,
          Common::MessageUtility::GetEllipsis(event->title, eventNameText,
                                              eventNameText->transform()->rect().size(), 1, false));
  LoadIcon();
  SetToggleListener(toggle, {this, &WanderlingTabToggleUI::OnToggle});
  // A reused tab may still be watching the previous event's offer, so that watch ends before this
  // row's begins.
  freeWatch.Stop();
  freeWatch = StartCoroutine(FirstFreeCloseCount());
}

void WanderlingTabToggleUI::LoadIcon() {
  SetActive(iconTex, false);
  SetActive(iconTexDefault, true);
  const int id = eventData->id;
  OrbisUtil::GeneralImageManager::Load(Home::EventIconTexPath(id),
                                       {this, [this, id](Ref<Texture> texture) {
                                          // A pooled tab may show another event by now.
                                          if (eventId() != id) return;
                                          if (texture) SetTexture(iconTex, texture);
                                          SetActive(iconTex, true);
                                          SetActive(iconTexDefault, false);
                                        }});
}

void WanderlingTabToggleUI::OnToggle(bool isOn) {
  if (isOn) {
    SePlayer::PlaySE(SeId::Select);
    Select();
    return;
  }
  anim->Play(kSelectOut);
  // Makes the tab tappable again; Select had blocked it so that the selected tab cannot be tapped
  // once more.
  SetRaycastTarget(toggleImage, true);
}

void WanderlingTabToggleUI::Select() {
  // Turned on without hearing itself; the tab that goes off in the group still hears it.
  toggle->onValueChanged.RemoveAllListeners();
  SetToggleValue(toggle, true);
  AddToggleListener(toggle, {this, &WanderlingTabToggleUI::OnToggle});
  SetRaycastTarget(toggleImage, false);
  anim->Play(kSelectIn);
  if (selectAct) selectAct(eventData, revival);
}

void WanderlingTabToggleUI::Revival() {
  SetActive(reproduceMark, revival->is_revival == 1);
  SetActive(freeText, false);
}

Step WanderlingTabToggleUI::FirstFreeCloseCount() {
  const Ref<WanderlingTabToggleUI> self = this;
  // Held apart from the field, so the flag is cleared on the row this watch began with. If the
  // offer is already over, the loop does not wait at all.
  const RevivalRow row = revival;
  while (self && !(App::GameTimer::Now() > row->FreeCloseDatetime())) co_await NextFrame();
  if (!self) co_return;
  // A later Init with the same row then keeps the mark hidden.
  row->is_free = 0;
  SetActive(freeMark, false);
}

void WanderlingTabToggleUI::OnEnable() {
  UIBase::OnEnable();
  // Steps stop while the tab is hidden; the watch picks up again.
  if (freeWatch && revival) freeWatch = StartCoroutine(FirstFreeCloseCount());
}

}  // namespace TAVRO::SceneWanderling
