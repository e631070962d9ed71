/*
 * Links toggles, clips and underline. A toggle's change runs ToggleChanged, which plays sound and
 * clip and calls OnToggleChange; the controller's Awake points that at Select, which slides the
 * underline and reports through OnSelect. SetSelect goes down this whole path, while SetOn sets
 * state and clip alone.
 */
#include "ui_common/tabs/tab_toggle.h"

#include "content/sound/se_player.h"
#include "engine/anim/tween.h"

namespace TAVRO::Common::Tab {
namespace {

constexpr float kUnderlineSeconds = 0.1f;

}  // namespace

COMPONENT(TabToggle)
COMPONENT(TabViewController)

void TabToggle::Awake() {
  if (toggle) SetToggleListener(toggle, {this, &TabToggle::ToggleChanged});
}

void PlayTabClip(const Ref<OrbisUtil::Animation::AnimationInOut>& clips, bool on, bool bImmediate) {
  if (!clips) return;
  if (on) {
    clips->In(nullptr, bImmediate);
  } else {
    clips->Out(nullptr, bImmediate);
  }
}

void TabToggle::ToggleChanged(bool value) {
  if (value && !IsMuteSe) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  PlayTabClip(anmInOut, value, false);
  OnToggleChange(value);
}

void TabToggle::SetOn(bool flag, bool bImmediate) {
  // No notification, so ToggleChanged does not run: no sound, no OnSelect and no change to which
  // tabs can be pressed.
  if (toggle) toggle->SetIsOnWithoutNotify(flag);
  PlayTabClip(anmInOut, flag, bImmediate);
}

void TabViewController::Awake() {
  for (int k = 0; k < TabCount(); ++k) {
    const Ref<TabToggle> tab = toggles[k];
    if (!tab) continue;
    tab->SetIsInteractable(!tab->IsOn());
    // The selected tab cannot be pressed again; the one the group turns off can.
    tab->OnToggleChange = {this, [this, k, tab](bool value) {
                             Select(k, value);
                             tab->SetIsInteractable(!value);
                           }};
  }
}

Ref<TabToggle> TabViewController::TabAt(int index) const {
  return index >= 0 && index < TabCount() ? toggles[index].get() : nullptr;
}

void TabViewController::Select(int index, bool flag) {
  if (!flag) return;
  // selectOld starts at 0, so a first report of tab 0 leaves the underline where the layout put
  // it.
  if (index != selectOld) {
    selectOld = index;
    // There may be fewer line positions than tabs; such a tab is still reported.
    const bool hasLine = index >= 0 && index < static_cast<int>(transLines.size());
    if (hasLine && transLines[index] && imageTabLine) {
      // Starting from the current position lets a change during a slide go on without a jump.
      const Vec2 from = imageTabLine->transform()->anchoredPosition;
      const Vec2 to = transLines[index]->anchoredPosition;
      TweenPosition::Begin(imageTabLine->gameObject(), Vec3(from.x, from.y, 0), Vec3(to.x, to.y, 0),
                           kUnderlineSeconds);
    }
  }
  OnSelect(index);
}

void TabViewController::SetSelect(int index, bool bMuteSe) {
  const Ref<TabToggle> tab = TabAt(index);
  if (!tab) return;
  // The sound plays inside SetIsOn, so the mute covers just that call and later taps are heard
  // again.
  tab->IsMuteSe = bMuteSe;
  tab->SetIsOn(true);
  tab->IsMuteSe = false;
}

void TabViewController::SetOn(int index, bool flag, bool bImmediate) {
  if (const Ref<TabToggle> tab = TabAt(index)) tab->SetOn(flag, bImmediate);
}

void TabViewController::SetTabText(int index, std::string str) {
  if (const Ref<TabToggle> tab = TabAt(index)) tab->SetTabText(std::move(str));
}

}  // namespace TAVRO::Common::Tab
