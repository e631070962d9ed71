/*
 * Shows pages of picture and text, and holds Open suspended until closeAct sets bFinished. Init
 * resets the dialog, wires the input and requests the pictures; SetPage then swaps the visible
 * page and, on a lesson's last one, unlocks closing. The close button, the back action and a tap
 * beside the body all run the same closeAct. The pointer handlers share bClick and bChecked to
 * tell a tap from a drag and to limit a drag to one page turn.
 */
#include "title/tutorial/tutorial_modal.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/screen_space.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::Tutorial {
namespace {

constexpr std::string_view kPictureFolder = "Tutorial/";

// The fallback covers the case where no event system is current, so OnEndDrag still has a distance
// to compare with.
int DragThreshold() {
  const Ref<EventSystem> events = EventSystem::current();
  return events ? events->pixelDragThreshold : EventSystem::kDefaultDragThreshold;
}

}  // namespace

COMPONENT(Modal)

void Modal::Awake() {
  UIBase::Awake();
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  SetActive(pagePrefab, false);
}

void Modal::OnEnable() { BackButtonManager::BackStop(true); }

void Modal::OnDisable() { BackButtonManager::DelBackAction(closeAct); }

Step Modal::Open(std::vector<TutorialPage> pageDatas, bool help, bool useHelp) {
  isHelp = help;
  isUseHelp = useHelp;
  isViewLastPage = false;
  Init(std::move(pageDatas));
  bFinished = false;
  closeAct = {this, &Modal::Finish};
  if (buttonClose) {
    buttonClose->Init(Localize::LocalizeManager::Get("TUTORIAL_MODAL_CLOSE"), closeAct, true);
  }
  // Help may be left from any page, and a single page is also the last. A lesson of three pages
  // pushes nothing here; SetPage(2) does it later.
  if (isHelp || datas.size() == 1) PushClose();
  if (anmInOut) co_await anmInOut->In();
  // A close during the in clip is not lost: bFinished was cleared before closeAct was wired up, so
  // it is already true when this wait begins.
  co_await Until([this] { return bFinished; });
  if (modalBlur) modalBlur->Close();
  if (anmInOut) co_await anmInOut->Out();
}

// Pushed once. Pushed again at each return to the last page, the copies would stay on the back-key
// stack after the dialog had gone, and each would swallow a later back press. The first page is
// shown before the close action is made; it is pushed once it exists.
void Modal::PushClose() {
  if (bClosePushed || !closeAct) return;
  bClosePushed = true;
  BackButtonManager::SetBackAction(closeAct);
}

void Modal::Init(std::vector<TutorialPage> pageDatas) {
  SetActive(goDefault, true);
  datas = std::move(pageDatas);
  currentPage = 0;
  for (const auto& mark : pages) {
    if (mark) Destroy(mark->gameObject());
  }
  pages.clear();
  if (buttonL) SetActive(buttonL->gameObject(), false);
  if (buttonR) SetActive(buttonR->gameObject(), false);
  if (eventTrigger) {
    // Cleared first because the code below assigns handlers only for some page counts and flags;
    // one from an earlier Init would otherwise stay attached.
    for (EventTrigger::Callback* handler :
         {&eventTrigger->onBeginDrag, &eventTrigger->onDrag, &eventTrigger->onEndDrag,
          &eventTrigger->onDown, &eventTrigger->onClick})
      *handler = nullptr;
  }
  if (datas.empty()) return;

  if (datas.size() > 1) {
    if (!isHelp && buttonClose) buttonClose->SetButtonInteractable(false);
    if (buttonL) buttonL->Init("", {this, &Modal::OnLeft});
    if (buttonR) buttonR->Init("", {this, &Modal::OnRight});
    if (eventTrigger) {
      eventTrigger->onBeginDrag = {this, &Modal::OnBeginDrag};
      eventTrigger->onDrag = {this, &Modal::OnDrag};
      eventTrigger->onEndDrag = {this, &Modal::OnEndDrag};
    }
  } else {
    isViewLastPage = true;
  }
  if ((isHelp || isUseHelp) && eventTrigger) {
    eventTrigger->onDown = {this, &Modal::OnDown};
    eventTrigger->onClick = {this, &Modal::OnClick};
  }
  if (datas.size() > 1 && pagePrefab) {
    for (size_t i = 0; i < datas.size(); ++i) {
      const Ref<GameObject> mark = Instantiate(pagePrefab, pagePrefab->transform()->parent());
      mark->SetActive(true);
      pages.push_back(mark->GetComponent<SceneQuest::UI::UnitPageUI>());
    }
  }
  // A late picture fills only its own page, and the image only while that page shows.
  for (int i = static_cast<int>(datas.size()) - 1; i >= 0; --i) {
    const std::string path = std::string(kPictureFolder) + datas[i].imagePath;
    OrbisUtil::GeneralImageManager::Load(path,
                                         {this,
                                          [this, i, path](Ref<Texture> texture) {
                                            // Stored by path even when another page is showing, so
                                            // SetPage can find it later. A null result is stored
                                            // too, and SetPage treats it as not loaded.
                                            textures[path] = texture;
                                            if (i != currentPage || !texture) return;
                                            SetTexture(image, texture);
                                            SetActive(goDefault, false);
                                          }},
                                         OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                         "", true);
  }
  // Comes after the marks are made, since SetPage lights them and uses their number to decide on
  // the right arrow.
  SetPage(0);
}

void Modal::SetPage(int page) {
  // This check is what lets OnLeft and OnRight pass currentPage - 1 or + 1 unchecked: a step to -1
  // or past the end changes nothing.
  if (page < 0 || page >= static_cast<int>(datas.size())) return;
  currentPage = page;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) pages[i]->SetPageOn(static_cast<int>(i) == page);
  }
  if (buttonL) SetActive(buttonL->gameObject(), currentPage > 0);
  if (buttonR) {
    // With three marks the arrow shows on pages 0 and 1 and hides on 2. A single page has no
    // marks, so 0 < -1 hides it; the cast comes before the subtraction because an unsigned 0 - 1
    // would wrap to a huge number.
    SetActive(buttonR->gameObject(), currentPage < static_cast<int>(pages.size()) - 1);
  }
  // Clears the previous page's picture, which would otherwise stand beside the new text until the
  // new picture arrives.
  SetTexture(image, nullptr);
  const TutorialPage& data = datas[page];
  const auto found = textures.find(std::string(kPictureFolder) + data.imagePath);
  const bool loaded = found != textures.end() && found->second;
  if (loaded) SetTexture(image, found->second);
  SetActive(goDefault, !loaded);
  SetText(textSentence, data.text);
  if (page == static_cast<int>(datas.size()) - 1) {
    if (!isHelp) {
      if (buttonClose) buttonClose->SetButtonInteractable(true);
      PushClose();
    }
    isViewLastPage = true;
  }
}

// Opens the drag for one page turn and withdraws the tap that OnDown announced, so a click
// reported after a drag is ignored by OnClick and judged by OnEndDrag instead.
void Modal::OnBeginDrag(const PointerEventData&) {
  bChecked = false;
  bClick = false;
}

// One turn per drag, by the game's swipe rule.
void Modal::OnDrag(const PointerEventData& data) {
  if (bChecked) return;
  switch (Common::SwipeScrollRect::SwipeProc(data)) {
    case Common::SwipeScrollRect::SwipeDir::Left:
      OnRight();
      // Set even if SetPage refused the move: a swipe beyond the last page still uses up the drag,
      // and OnEndDrag does not take it for a tap.
      bChecked = true;
      break;
    case Common::SwipeScrollRect::SwipeDir::Right:
      OnLeft();
      bChecked = true;
      break;
    default:
      break;
  }
}

// A press that began a drag, turned no page and came back near its start is still a tap.
void Modal::OnEndDrag(const PointerEventData& data) {
  if (!MayCloseByTap() || bChecked) return;
  // With a threshold of 10 pixels, a press at (100, 100) released at (103, 104) moved 5 and may
  // close; released at (106, 108) it moved exactly 10 and may not.
  if (glm::distance(data.position, data.pressPosition) >= static_cast<float>(DragThreshold()))
    return;
  if (!IsInsideBody(data.position)) closeAct();
}

void Modal::OnDown(const PointerEventData&) { bClick = true; }

void Modal::OnClick(const PointerEventData& data) {
  if (!MayCloseByTap() || !bClick) return;
  if (!IsInsideBody(data.position)) closeAct();
}

// Needed in OnEndDrag as well as OnClick, because Init attaches the drag handlers to any dialog of
// several pages, whatever the two help flags say.
bool Modal::MayCloseByTap() const { return isHelp || (isUseHelp && isViewLastPage); }

bool Modal::IsInsideBody(Vec2 screenPoint) const {
  // Without an area every point counts as inside, so no tap closes the dialog.
  if (!modalArea) return true;
  const auto corners = modalArea->GetWorldCorners();
  const Ref<Camera> camera = engine::CameraOf(*modalArea);
  // Two opposite corners are enough for an upright rectangle; points on its edge count as inside.
  const Vec2 lowerLeft = engine::WorldToScreenPoint(camera, corners[0]);
  const Vec2 upperRight = engine::WorldToScreenPoint(camera, corners[2]);
  return screenPoint.x >= lowerLeft.x && screenPoint.x <= upperRight.x &&
         screenPoint.y >= lowerLeft.y && screenPoint.y <= upperRight.y;
}

}  // namespace TAVRO::Tutorial
