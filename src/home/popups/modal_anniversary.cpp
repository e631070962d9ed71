/*
 * Runs an anniversary dialog as one coroutine: it looks the event up, fills in pictures, icons,
 * period and effect, opens, and waits on a flag until it may close. The close button and the back
 * key just raise that flag, so the closing animation, the return of the notices and the
 * destruction follow in order at the end. Pressing a grouped event's icon destroys the dialog
 * directly instead, after leaving what is needed to bring it back.
 */
#include "home/popups/modal_anniversary.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/event_menu_ui.h"
#include "home/icons/menu_icon_base.h"
#include "home/launcher/launcher.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "net/response_cache.h"
#include "ui_common/items/effect_loader.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Response::MasterEvent;
using SceneHome::HomeSystem;
using SceneHome::UI::NoticeWid::NoticeWidManager;

COMPONENT(ModalAnniversary)

namespace {

// The localized text is itself the format string, known only at run time. It gets three numbers
// without an end and six with one, so a text for a single date may not ask for a fourth.
std::string AnniversaryDate(std::string_view key, DateTime start, std::optional<DateTime> end) {
  const DateTime from = start.ToLocalTime();
  if (!end)
    return fmt::format(fmt::runtime(LocalizeManager::Get(key)), from.Year(), from.Month(),
                       from.Day());
  const DateTime to = end->ToLocalTime();
  return fmt::format(fmt::runtime(LocalizeManager::Get(key)), from.Year(), from.Month(), from.Day(),
                     to.Year(), to.Month(), to.Day());
}

}  // namespace

void ModalAnniversary::OnEnable() {
  ModalBase::OnEnable();
  backAction = {this, &ModalAnniversary::closeAction};
  BackButtonManager::SetBackAction(backAction);
}

void ModalAnniversary::OnDisable() {
  BackButtonManager::DelBackAction(backAction);
  ModalBase::OnDisable();
}

void ModalAnniversary::OnDestroy() {
  if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew)
    SceneHome::UI::HomeUI::AgainSetBackGroundEffectTexture();
  ModalBase::OnDestroy();
}

void ModalAnniversary::closeAction() { Finish(); }

// Clears the event to bring back and raises the flag that Open waits on. It destroys nothing
// itself, so a repeated press changes nothing more.
void ModalAnniversary::Finish() {
  HomeSystem::SetAnniversaryEventId(0);
  bFinished = true;
}

void ModalAnniversary::RestoreNotices() {
  // With bSetNotice, notices and toasts both go on, whatever they were before. Otherwise the
  // toasts alone are put back, since Open switched off nothing else.
  if (bSetNotice) {
    NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
    NoticeWidManager::SetEnable(true);
  } else {
    NoticeWidManager::SetEnableNoticeToastImmediate(bPrevNoticeToast, false);
  }
}

Step ModalAnniversary::Open(int eventId, bool setNotice) {
  for (const Ref<ParticleSystem>& effect : GetComponentsInChildren<ParticleSystem>(true))
    Destroy(effect->gameObject());
  particle = nullptr;
  bFinished = false;
  bSetNotice = setNotice;
  buttonClose->Init(LocalizeManager::Get("ANNIVERSARY_BUTTON_CLOSE"),
                    {this, &ModalAnniversary::Finish});

  auto eventData = Data::EventDataManager::GetByEventID(eventId);
  auto iconData = Data::EventIconManager::GetIconData(eventId);
  // The home data is fetched once and both lookups are repeated. The animated part is hidden
  // meanwhile, as it has no content yet.
  if (!eventData && !iconData) {
    SetActive(anmInOut, false);
    LoadingManager::SetSimpleLoading(true, false, true, false);
    co_await SceneHome::SceneHome::CallGetHomeDataApi();
    LoadingManager::SetSimpleLoading(false, false, true, false);
    SetActive(anmInOut, true);
    eventData = Data::EventDataManager::GetByEventID(eventId);
    iconData = Data::EventIconManager::GetIconData(eventId);
  }
  const auto master = eventData && eventData->MasterData()
                          ? eventData->MasterData()
                          : Network::ResponseCache::GetMasterEvent(eventId);
  if (!eventData && !iconData && !master) {
    // Nothing knows the event, not even the master data: there is nothing to show.
    Destroy(gameObject());
    co_return;
  }
  // Started, not awaited: the dialog opens without waiting for downloads, with the default
  // background in view until they are in.
  StartCoroutine(LoadImages(master));
  SetIcons(iconData, eventId);
  SetPeriod(eventId, eventData);
  if (eventData && eventData->MasterData())
    SetEffect(eventData->MasterData()->effect_type, eventData->MasterData()->texture);

  // Read before the next step turns the toasts off; the other way round RestoreNotices would put
  // back false.
  bPrevNoticeToast = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  // For the app opened from here, which outlives the dialog: leaving it through the launcher
  // does not bring the anniversary back.
  Launcher::Launcher::RegistOnPressIconEvent(
      {kNoOwner, [] { HomeSystem::SetAnniversaryEventId(0); }}, true, true);

  // A master row without an end has none to have passed.
  if (!iconData && master && !master->end.empty() && App::GameTimer::Now() >= master->End()) {
    // The dialog is still opened after this message. Its button calls Finish, so accepting it
    // closes the anniversary too; if that happens before the opening has ended, the raised flag
    // makes the later wait end at once.
    ModalManager::Open1Button(
        Size::S, "", LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"),
        LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT"),
        {this, &ModalAnniversary::Finish});
  }

  co_await ModalBase::Open();
  co_await While([this] { return !bFinished; });
  co_await ModalBase::Close();
  // Comes after the closing animation, so the toasts stay off during it, and before Destroy, as it
  // reads the dialog's fields.
  RestoreNotices();
  Destroy(gameObject());
}

Step ModalAnniversary::LoadImages(Shared<MasterEvent::List> master) {
  SetActive(goBgDefault, true);
  if (!master) co_return;
  // The order fixes the indices used below: 0 is the background, 1 and 2 the two sets of stars, 3
  // the left flag and 4 the right one.
  const std::string paths[kImageCount] = {
      master->Anniversary_BG_Path(), master->Anniversary_StarA_Path(),
      master->Anniversary_StarB_Path(), master->Anniversary_FlagL_Path(),
      master->Anniversary_FlagR_Path()};
  auto pictures = std::make_shared<std::array<Ref<Texture>, kImageCount>>();
  auto waiting = std::make_shared<int>(kImageCount);
  for (int index = 0; index < kImageCount; ++index) {
    // Every load reports once, with no picture when it failed.
    GeneralImageManager::Load(paths[index],
                              {this,
                               [pictures, waiting, index](Ref<Texture> picture) {
                                 (*pictures)[index] = picture;
                                 --*waiting;
                               }},
                              GeneralImageManager::LoadType::LoadOrDownload, {}, true);
  }
  // The counter falls from 5 to 0, failures included, so a missing picture does not hold this up.
  // With four in and one pending nothing is applied yet, and the artwork changes in one go.
  co_await While([waiting] { return *waiting > 0; });
  SetTexture(imageBg, (*pictures)[0]);
  for (const auto& star : imageStarAs) SetTexture(star, (*pictures)[1]);
  for (const auto& star : imageStarBs) SetTexture(star, (*pictures)[2]);
  SetTexture(imageFlagL, (*pictures)[3]);
  SetTexture(imageFlagR, (*pictures)[4]);
  SetActive(goBgDefault, false);
}

void ModalAnniversary::SetIcons(const Shared<Data::EventIconData>& iconData, int eventId) {
  if (!iconData || !iconData->Data) return;
  const bool inHome = OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew;
  for (const auto& entry : iconData->Data->event_group) {
    if (!entry) continue;
    const int id = entry->id;
    if (!Data::EventDataManager::GetByEventID(id) && !Network::ResponseCache::GetMasterEvent(id))
      continue;
    using SceneHome::UI::AppIconCreator;
    const auto icon = AppIconCreator::CreateAppIcon(
        transButtonRoot, AppIconCreator::IconType::ICON_SIZE_L, Network::HomeIcon::Event,
        AppIconCreator::TexType::TEX_EVENT, id, true);
    if (!icon) continue;
    icon->SetEnableLongPress(false);
    const auto groupIcon = Data::EventIconManager::GetIconData(id);
    const bool eventTop =
        groupIcon && groupIcon->IconType() == ToInt(Network::EventIconType::EventTop);
    // Leaving for a grouped event takes the dialog down at once; the home brings it back
    // afterwards. The event's hub has the toasts on.
    icon->GoSceneAct({this, [this, eventTop, inHome, eventId] {
                        // Finish is not used here: it would set the id to 0 and leave the home
                        // nothing to bring back. Destroy comes last, after the id has been stored.
                        if (eventTop) NoticeWidManager::SetEnableNoticeToastImmediate(true, true);
                        if (inHome) HomeSystem::SetAnniversaryEventId(eventId);
                        Destroy(gameObject());
                      }});
    if (eventTop) {
      // Unlike the stored id, this way back does not depend on the home being the current scene.
      if (const auto menu = icon->GetComponent<SceneHome::UI::MenuIcon::EventMenuUI>())
        menu->SetEventTopCloseAct(ReopenAction(eventId));
    }
  }
}

// Built for the first event-top icon and shared by later ones, which works because one dialog
// passes the same eventId for them all. The lambda captures the id and not the dialog, and the
// coroutine runs on the scene manager, so neither needs the dialog alive.
const Action<>& ModalAnniversary::ReopenAction(int eventId) {
  // The dialog is gone by the time the event's hub closes, so the action may not belong to it.
  if (!reopenAction) {
    reopenAction = {
        kNoOwner, [eventId] {
          OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(ReopenOnceClosed(eventId));
        }};
  }
  return reopenAction;
}

Step ModalAnniversary::ReopenOnceClosed(int eventId) {
  // A hub that closes at once finds the dialog that led to it still on its way out.
  co_await While([] { return ModalManager::IsOpen<ModalAnniversary>(); });
  co_await ModalManager::OpenAnniversary<ModalAnniversary>(eventId, false);
}

// Takes the dates from the event data, else from the cached row, where an empty text counts as no
// date. Both ends are needed, or the period is blank. For a period from 1 May to 10 May, 28 April
// shows the start alone, while 5 May and also 12 May show both dates.
void ModalAnniversary::SetPeriod(int eventId, const Shared<Data::EventData>& eventData) {
  std::optional<DateTime> start;
  std::optional<DateTime> end;
  if (eventData && eventData->Data) {
    start = eventData->Data->Start();
    end = eventData->Data->End();
  } else if (const auto master = Network::ResponseCache::GetMasterEvent(eventId)) {
    if (!master->start.empty()) start = master->Start();
    if (!master->end.empty()) end = master->End();
  }
  if (!start || !end) return SetText(textPeriod, "");
  if (App::GameTimer::Now() < *start) {
    SetText(textPeriod, AnniversaryDate("ANNIVERSARY_DATETIME_COMMINGSOON", *start, std::nullopt));
  } else {
    SetText(textPeriod, AnniversaryDate("ANNIVERSARY_DATETIME_NOW", *start, end));
  }
}

// With three templates, effectType 1 takes index 0 and 3 takes index 2, while 0 and 4 stop at the
// range checks. The earlier effect is destroyed before those checks, so a type out of range also
// clears what was shown.
void ModalAnniversary::SetEffect(int effectType, const std::string& texName) {
  if (!Data::SaveData::Instance().userData.IsEffect()) return;
  if (particle) Destroy(particle);
  particle = nullptr;
  if (effectPrefabs.empty() || !goFxRoot || effectType <= 0) return;
  if (effectType > static_cast<int>(effectPrefabs.size())) return;
  particle = Instantiate(effectPrefabs[effectType - 1], goFxRoot);
  particle->SetActive(true);
  Common::Effect::EffectLoader::LoadTexture(particle, texName);
}

}  // namespace TAVRO::Modal
