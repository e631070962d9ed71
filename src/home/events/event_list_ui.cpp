#include "home/events/event_list_ui.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "home/events/page_layout_ui.h"
#include "home/events/page_scroll.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/menu_icon_base.h"
#include "home/system/home_system.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::SceneHome::UI::EventList {
namespace {

struct ListState {
  Ref<EventListUI> instance;
};

ListState& State() { return Global<ListState>(); }

/// The home brings its list back after an app; a list opened over an app is not the home's to keep.
void SetViewEventList(bool view) {
  using OrbisUtil::Scene::SceneManager;
  if (SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) HomeSystem::SetViewEventList(view);
}

}  // namespace

COMPONENT(EventListUI)

Ref<EventListUI> EventListUI::Instance() { return State().instance; }

void EventListUI::Awake() {
  if (!State().instance) State().instance = this;
  // The scene that shows the list gives it its canvas.
  canvas = GetComponent<Canvas>();
}

void EventListUI::OnDestroy() {
  if (State().instance == this) State().instance = nullptr;
  UIBase::OnDestroy();
}

void EventListUI::Start() {
  // The list is placed active so that it is found at once; it shows only when opened.
  ShowList(false);
  scroll->pageChangedAction = {this, &EventListUI::PageScroll};
  button->onClick.AddListener({this, [] {
                                 Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                 Close();
                               }});
}

void EventListUI::OnEnable() {
  BackButtonManager::SetBackAction({this, &EventListUI::Close});
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);
}

void EventListUI::OnDisable() { BackButtonManager::DelItemBackAction({this, &EventListUI::Close}); }

void EventListUI::ShowList(bool shown) { gameObject()->SetActive(shown); }

bool EventListUI::IsOpen() {
  const auto self = Instance();
  return self && self->gameObject()->activeSelf();
}

void EventListUI::Open(Data::Rows<Data::EventIconData> eventDatas, std::string folderName) {
  const auto self = Instance();
  if (!self) return;
  // On the scene manager's host: the folder icon that asked for the list may go while it opens.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      self->OpenProc(std::move(eventDatas), std::move(folderName)));
}

Step EventListUI::OpenProc(Data::Rows<Data::EventIconData> eventDatas, std::string folderName) {
  // The phone's frame stays above the list.
  if (const auto frame = PhoneUIManager::Instance())
    frame->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  SetText(textTitle, std::move(folderName));
  co_await BuildIcons(std::move(eventDatas));
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  if (modalBlur) modalBlur->bPlayBlurAnim = true;
  ShowList(true);
  SetViewEventList(true);
  scroll->ResetScrollPos();
  pageLayout->SetPrevPage(0);
  if (!animation) co_return;
  const Ref<Animation> clip = animation;
  EventSystemInstance::SetEnabled(false);
  if (clip->Play("Folder_In"))
    co_await While([clip] { return clip && clip->IsPlaying("Folder_In"); });
  EventSystemInstance::SetEnabled(true);
}

Step EventListUI::BuildIcons(Data::Rows<Data::EventIconData> eventDatas) {
  ClearIcons();
  if (!eventFolderPagePrefab) co_return;
  co_await NextFrame();
  if (!eventDatas.empty()) PlaceIcons(eventDatas);
  // Without entries too: the marks of the list shown before go.
  UpdateView();
  CreatePageMark();
}

void EventListUI::PlaceIcons(const Data::Rows<Data::EventIconData>& eventDatas) {
  Ref<Transform> page = AddPage();
  bool madeForIcon = false;
  for (const auto& event : eventDatas) {
    if (!icons.empty() && icons.size() % pageMaxIcons == 0 && !madeForIcon) {
      page = AddPage();
      madeForIcon = true;
    }
    const int eventId = event && event->Data ? event->EventID() : 0;
    const auto icon = AppIconCreator::CreateAppIcon(
        page, AppIconCreator::IconType::ICON_SIZE_L, Network::HomeIcon::Event,
        AppIconCreator::TexType::TEX_EVENT, eventId, false);
    if (!icon) continue;
    icon->SetEnableLongPress(false);
    icon->SetEnableNameText(true);
    icon->IsRemoveAppLoad(false);
    icons.push_back(icon);
    madeForIcon = false;
  }
  // A page made for an icon that could not be made stays empty: it goes.
  if (madeForIcon) {
    Destroy(pages.back()->gameObject());
    pages.pop_back();
  }
}

Ref<Transform> EventListUI::AddPage() {
  const Ref<GameObject> page = Instantiate(eventFolderPagePrefab, contentRect);
  page->SetActive(true);
  page->name = fmt::format("EventPage{}", pages.size() + 1);
  const Ref<Transform> rect = page->transform();
  rect->anchoredPosition.x = rect->rect().width * static_cast<float>(pages.size());
  pages.push_back(rect);
  return rect;
}

void EventListUI::ClearIcons() {
  for (const Ref<Icon>& icon : icons) {
    if (icon) DestroyImmediate(icon->gameObject());
  }
  for (const Ref<Transform>& page : pages) {
    if (page) DestroyImmediate(page->gameObject());
  }
  icons.clear();
  pages.clear();
}

void EventListUI::CreatePageMark() {
  const int count = static_cast<int>(pages.size());
  // One page needs no marks.
  pageLayout->SetPageLayout(count < 2 ? 0 : count, 0);
  scroll->SetPageMax(count);
}

void EventListUI::PageScroll(int pageIndex) { pageLayout->SetPrevPage(pageIndex); }

void EventListUI::Close() {
  const auto self = Instance();
  if (self) self->StartCoroutine(self->CloseProc());
}

Step EventListUI::CloseProc() {
  // The closing is the clip's: a list without its player stays. One without the clip closes at
  // once.
  const Ref<Animation> clip = animation;
  if (!clip) co_return;
  if (clip->isPlaying()) clip->Stop();
  EventSystemInstance::SetEnabled(false);
  const bool played = clip->Play("Folder_Out");
  if (modalBlur) {
    modalBlur->bPlayBlurAnim = true;
    modalBlur->Close();
  }
  if (played) co_await While([clip] { return clip && clip->IsPlaying("Folder_Out"); });
  EventSystemInstance::SetEnabled(true);
  ResetViewStatus();
  ShowList(false);
}

void EventListUI::OpenViewImmediate() {
  if (const auto self = Instance()) self->ShowImmediate(true);
}

void EventListUI::CloseViewImmediate() {
  if (const auto self = Instance()) self->ShowImmediate(false);
}

void EventListUI::ShowImmediate(bool shown) {
  // At once: the blur comes and goes without its fade.
  if (modalBlur) modalBlur->bPlayBlurAnim = shown;
  ShowList(shown);
}

void EventListUI::ResetViewStatus() {
  scroll->ResetScrollPos();
  pageLayout->SetPrevPage(0);
  SetViewEventList(false);
}

void EventListUI::UpdateView() {
  for (const Ref<Icon>& icon : icons) icon->UpdatePlayableInfo();
}

void EventListUI::ResetBadge() {
  for (const Ref<Icon>& icon : icons) icon->ResetBadgeNum();
}

}  // namespace TAVRO::SceneHome::UI::EventList
