/*
 * Runs an event's rule dialog as one step: Open fills the pages, plays the opening clip, waits for
 * bFinished, then plays the closing clip. The close button, the backdrop and the back key all just
 * set bFinished through closeAction, and the waiting step does the rest. Arrows and swipes meet in
 * SetPage, which redraws from datas and textures. Pictures load in the background and may arrive
 * in any order, so both SetPage and the load callback can put one on screen.
 */
#include "events/hub/event_rule_modal_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "core/ui/text/text_button.h"
#include "ui_common/pages/unit_page_ui.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(EventRuleModalUI)

namespace {

// Ends in the start of a file name, not in a slash: a page named "12" loads
// "EventRule/EventRule_12". An overriding folder is joined the same way and must bring its own
// separator.
constexpr std::string_view kRuleFolder = "EventRule/EventRule_";

using SwipeDir = ::TAVRO::Common::SwipeScrollRect::SwipeDir;

/// Waits for a clip of the dialog's in/out pair.
Step Played(Ref<OrbisUtil::Animation::AnimationInOut> anim, bool in) {
  if (!anim) co_return;
  bool done = false;
  const Action<> finished{anim, [&done] { done = true; }};
  if (in)
    anim->In(finished);
  else
    anim->Out(finished);
  // Also ends when the animation object is gone, so that the dialog's flow does not wait for a
  // clip that no longer exists.
  co_await While([&] { return anim && !done; });
}

}  // namespace

void EventRuleModalUI::Awake() {
  UIBase::Awake();
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas.get(), false);
    CanvasExtension::SetCanvasCamera(canvas.get(), gameObject()->layer);
  }
  // The prefab serves as a template inside the dialog; Init shows copies of it beside it.
  SetActive(pagePrefab, false);
}

void EventRuleModalUI::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &EventRuleModalUI::closeAction});
}

void EventRuleModalUI::OnDisable() {
  BackButtonManager::DelBackAction({this, &EventRuleModalUI::closeAction});
  UIBase::OnDisable();
}

Step EventRuleModalUI::Open(std::vector<Data> pagesToShow, std::string overwriteFilePath) {
  Init(std::move(pagesToShow), overwriteFilePath);
  // Cleared before the opening clip, not after it: a close asked for during the clip is then kept
  // and takes effect as soon as the clip ends.
  bFinished = false;
  if (buttonClose)
    buttonClose->Init(Localize::LocalizeManager::Get("EVENT_MODAL_CLOSE_BUTTON"),
                      {this, &EventRuleModalUI::closeAction}, true);
  SetButtonListener(blackBase.get(), {this, &EventRuleModalUI::closeAction});
  co_await Played(anmInOut.get(), true);
  EventSystemInstance::SetEnabled(true);
  co_await While([this] { return !bFinished; });
  // Not awaited, so the blur starts to close before the closing clip is played.
  if (modalBlur) modalBlur->Close();
  co_await Played(anmInOut.get(), false);
}

void EventRuleModalUI::Init(std::vector<Data> pagesToShow, const std::string& filePath) {
  datas = std::move(pagesToShow);
  currentPage = 0;
  for (const Ref<UnitPageUI>& page : pages)
    if (page) Destroy(page->gameObject());
  pages.clear();
  // Arrows and drag handlers are cleared first, since the dialog may have been opened before with
  // several pages. A single page gets neither of them, nor any page marks.
  SetActive(buttonL.get(), false);
  SetActive(buttonR.get(), false);
  if (eventTrigger) {
    eventTrigger->onBeginDrag = nullptr;
    eventTrigger->onDrag = nullptr;
    eventTrigger->onEndDrag = nullptr;
  }
  const bool several = datas.size() > 1;
  if (several) {
    if (buttonL) buttonL->Init("", {this, &EventRuleModalUI::OnLeft});
    if (buttonR) buttonR->Init("", {this, &EventRuleModalUI::OnRight});
    if (eventTrigger) {
      eventTrigger->onBeginDrag = {this,
                                   [this](const engine::PointerEventData&) { bChecked = false; }};
      eventTrigger->onDrag = {this, &EventRuleModalUI::OnDrag};
    }
  }
  const std::string folder = filePath.empty() ? std::string(kRuleFolder) : filePath;
  for (size_t i = 0; i < datas.size(); ++i) {
    if (several) {
      if (const auto page =
              Instantiate<UnitPageUI>(pagePrefab, pagePrefab->transform()->parent())) {
        page->gameObject()->SetActive(true);
        pages.push_back(page);
      }
    }
    const std::string name = datas[i].imagePath;
    // The callback keeps its own copies of the name and index, because the player may have turned
    // the page by the time it runs. A picture for another page is only stored, and SetPage finds
    // it later.
    OrbisUtil::GeneralImageManager::Load(folder + name,
                                         {this,
                                          [this, name, i](Ref<Texture> picture) {
                                            if (!picture) return;
                                            textures[name] = picture;
                                            if (static_cast<int>(i) == currentPage)
                                              SetTexture(image.get(), picture);
                                          }},
                                         OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                         "", true);
  }
  // Comes last, since it needs the page marks, and picks up any picture that has already arrived.
  // With no pages it returns at once and the arrows stay hidden.
  SetPage(0);
}

void EventRuleModalUI::SetPage(int page) {
  // This check lets OnLeft on the first page and OnRight on the last do nothing.
  if (page < 0 || page >= static_cast<int>(datas.size())) return;
  currentPage = page;
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetPageOn(static_cast<int>(i) == page);
  SetActive(buttonL.get(), currentPage > 0);
  // pages is empty for a single rule page. The cast makes this 0 < -1, which is false; unsigned
  // arithmetic would wrap to a huge number and show the arrow.
  SetActive(buttonR.get(), currentPage < static_cast<int>(pages.size()) - 1);
  const auto found = textures.find(datas[page].imagePath);
  // A picture still loading gives none here, so the page before does not lend its picture to the
  // new text.
  SetTexture(image.get(), found != textures.end() ? found->second : nullptr);
  SetText(textSentence.get(), datas[page].text);
}

void EventRuleModalUI::OnDrag(const engine::PointerEventData& data) {
  // One drag turns one page at most.
  if (bChecked) return;
  // Until the movement counts as a swipe to the left or right, bChecked stays false and later drag
  // events are tried again.
  const SwipeDir dir = ::TAVRO::Common::SwipeScrollRect::SwipeProc(data);
  if (dir == SwipeDir::Left) {
    OnRight();
    bChecked = true;
  } else if (dir == SwipeDir::Right) {
    OnLeft();
    bChecked = true;
  }
}

Step OpenEventRule(Ref<GameObject> dialog, std::vector<EventRulePage> pages,
                   std::string pictureFolder) {
  const Ref<EventRuleModalUI> rules = dialog ? dialog->GetComponent<EventRuleModalUI>() : nullptr;
  if (rules) co_await rules->Open(std::move(pages), std::move(pictureFolder));
}

}  // namespace TAVRO::SceneQuest::UI::Event
