#include "title/tutorial/tutorial_message.h"

#include "content/sound/se_player.h"
#include "core/input/multi_input_system.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Tutorial {
namespace {

constexpr std::string_view kInClip = "Tutorial_In_01";
constexpr std::string_view kSpecialInClip = "Tutorial_In_02";
constexpr std::string_view kOutClip = "Wid_Out";

}  // namespace

COMPONENT(Message)

void Message::Awake() {
  UIBase::Awake();
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  if (anmInOut) SetActive(anmInOut->gameObject(), false);
}

Step Message::Open(std::string text, bool isSpecial) {
  if (isSpecial && anmInOut)
    anmInOut->SetAnimationName(std::string(kSpecialInClip), std::string(kOutClip));
  SetText(textSentence, std::move(text));
  if (anmInOut) SetActive(anmInOut->gameObject(), true);
  if (!bCollected) {
    bCollected = true;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
      if (graphic->raycastTarget) raycastTargets.push_back(graphic);
    }
  } else {
    SetRaycastTargets(true);
  }
  if (!bOpen && anmInOut) co_await anmInOut->In();
  bOpen = true;
  if (isSpecial && anmInOut)
    anmInOut->SetAnimationName(std::string(kInClip), std::string(kOutClip));
}

Step Message::WaitTap() {
  using WholeInput::MultiInputSystem;
  co_await Until(
      [] { return MultiInputSystem::GetTouchInfo() == MultiInputSystem::MultiTouchInfo::ENDED; });
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
}

Step Message::Close() {
  bOpen = false;
  if (anmInOut) co_await anmInOut->Out();
  SetRaycastTargets(false);
}

void Message::SetRaycastTargets(bool flag) {
  for (const Ref<Graphic>& graphic : raycastTargets) SetRaycastTarget(graphic, flag);
}

void Message::SetPos(int pos) {
  if (pos < 0 || !transMessageRoot || pos >= static_cast<int>(transforms.size())) return;
  transMessageRoot->SetParent(transforms[pos], false);
  transMessageRoot->anchoredPosition = {0, 0};
}

void Message::SetSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace TAVRO::Tutorial
