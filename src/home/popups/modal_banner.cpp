/*
 * Builds an announcement banner from popup data and leads the player on to a shop, a web page or
 * an app. Init lays out the buttons and raises a flag; the coroutine from Start waits for it,
 * opens the dialog and waits until it is closed or left. A plain close raises bFinished and lets
 * that coroutine do the finishing, while a button that leads elsewhere in the game starts Finish
 * on the scene manager and then calls onMoveScene. Both ways share bFinishing, so the finishing
 * runs once.
 */
#include "home/popups/modal_banner.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "engine/host/application.h"
#include "gacha/entry.h"
#include "home/pickup/modal_pickup.h"
#include "home/popups/app_opener.h"
#include "home/popups/modal_anniversary.h"
#include "missions/entry.h"
#include "net/api/notice.h"
#include "net/api/quest.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "title/entry.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {

using Localize::LocalizeManager;
using Network::HomeIcon;
using Network::PopupType;
using OrbisUtil::Scene::SceneManager;

/// Where the event button of a banner leads.
struct ModalBanner::EventTarget {
  int type;
  std::string_view textKey;
  HomeIcon app;
  /// The splash picture the app opens behind; none for the loading overlay alone.
  SplashScreen::TextureType splash = SplashScreen::TextureType::NONE;
};

namespace {

constexpr int kNormalMode = 1;
constexpr int kSecretMode = 2;
/// The event target that opens the quest app at a chapter of the main quest.
constexpr int kQuestChapterTarget = 6;
/// The event target that opens the quest app at an event's quest.
constexpr int kEventQuestTarget = 4;
/// The event target that opens the mission app at a mission.
constexpr int kMissionTarget = 5;
/// The event target that opens an anniversary's dialog.
constexpr int kAnniversaryTarget = 7;

// The types have a gap: 8, for instance, has no row and so gets no event button. Rows 2 and 6
// share text and app and differ in the chapter that is prepared beforehand for 6.
constexpr ModalBanner::EventTarget kEventTargets[] = {
    {1, "MODAL_BANNER_BUTTON_GACHA", HomeIcon::Gacha},
    {2, "MODAL_BANNER_BUTTON_QUEST", HomeIcon::Quest},
    {3, "MODAL_BANNER_BUTTON_SHOP", HomeIcon::Shop},
    {4, "MODAL_BANNER_BUTTON_EVENT", HomeIcon::Quest, SplashScreen::TextureType::QUEST},
    {5, "MODAL_BANNER_BUTTON_MISSION", HomeIcon::Todo, SplashScreen::TextureType::MISSION},
    {6, "MODAL_BANNER_BUTTON_QUEST", HomeIcon::Quest},
    {7, "MODAL_BANNER_BUTTON_ANNIVERSARY", HomeIcon::Event},
    {9, "MODAL_BANNER_BUTTON_WEEKQUEST", HomeIcon::Weekquest},
};

// Returns a pointer into the constant table, which lasts as long as the program, so the event
// button's callback may keep it.
const ModalBanner::EventTarget* FindEventTarget(int type) {
  const auto* found = std::ranges::find(kEventTargets, type, &ModalBanner::EventTarget::type);
  return found == std::end(kEventTargets) ? nullptr : found;
}

std::string BannerText(std::string_view key) { return LocalizeManager::Get(key); }

}  // namespace

COMPONENT(ModalBanner)

void ModalBanner::Awake() {
  ModalBase::Awake();
  if (canvas) SceneManager::RegisterCanvas(canvas, false);
}

void ModalBanner::OnDestroy() {
  BackButtonManager::DelBackAction(backAction);
  if (canvas) SceneManager::UnRegisterCanvas(canvas);
  onMoveScene = nullptr;
  ModalBase::OnDestroy();
}

void ModalBanner::Init(Shared<Data::PopupData> popupData, Action<> moveScene, bool bViewHideBar) {
  bInitialized = false;
  bFinished = false;
  onMoveScene = std::move(moveScene);

  // The default picture stands in until the load delivers a texture; a null one returns early and
  // leaves it up.
  SetActive(imageBanner, false);
  SetActive(imageBannerDefault, true);
  if (popupData) {
    GeneralImageManager::Load(popupData->ImagePath(), {this, [this](Ref<Texture> texture) {
                                                         if (!texture) return;
                                                         SetTexture(imageBanner, texture);
                                                         SetActive(imageBanner, true);
                                                         SetActive(imageBannerDefault, false);
                                                       }});
  }
  for (const auto& button : {buttonCloseOnly, buttonClose, buttonShop, buttonWeb, buttonEvent})
    SetActive(button, false);

  const Action<> close{this, &ModalBanner::CloseAction};
  if (popupData) {
    popupId = popupData->PopupID();
    // A URL popup can have the web and the event button together; a lineup popup leads to the shop
    // and gets no event button. The default case starts with the lone close button, which SetEvent
    // swaps for the paired one when the event target is known.
    switch (popupData->PopupType()) {
      case PopupType::URL:
        if (buttonWeb) {
          buttonWeb->Init(BannerText("MODAL_BANNER_BUTTON_WEB"),
                          {this, [this, url = popupData->Url()] { OpenURL(url); }}, false);
        }
        SetActive(buttonWeb, true);
        SetActive(buttonClose, true);
        SetEvent(*popupData);
        break;
      case PopupType::Lineup:
        if (buttonShop) {
          buttonShop->Init(BannerText("MODAL_BANNER_BUTTON_SHOP"),
                           {this, [this, id = popupData->TargetID()] { ToShopScene(id); }}, false);
        }
        SetActive(buttonShop, true);
        SetActive(buttonClose, true);
        break;
      default:
        SetActive(buttonCloseOnly, true);
        SetEvent(*popupData);
        break;
    }
    for (const auto& button : {buttonClose, buttonCloseOnly}) {
      if (button) button->Init(BannerText("MODAL_BANNER_BUTTON_CLOSE"), close);
    }
  }
  const auto appealCard = popupData ? popupData->AppealCard() : nullptr;
  const bool hasPickup = appealCard && appealCard->CardCount() > 0;
  if (hasPickup && buttonPickup) {
    buttonPickup->Init(BannerText("MODAL_BANNER_BUTTON_PICKUP"),
                       {this, [this, appealCard] { OpenPickupModal(appealCard); }}, false);
  }
  SetActive(buttonPickup, hasPickup);
  SetActive(hideFilter, bViewHideBar);

  // Without popup data no close button is shown, but the back key and the shade still close the
  // dialog.
  backAction = close;
  BackButtonManager::SetBackAction(backAction);
  // Raised last, as Run opens the dialog once it sees this.
  bInitialized = true;
}

// An unknown target type leaves the buttons as Init set them. On a press the details are stored
// first and the app is opened afterwards, as it could otherwise start without them: type 6 sets
// the quest chapter, type 4 the event quest and type 5 the mission.
void ModalBanner::SetEvent(const Data::PopupData& popupData) {
  const EventTarget* target = FindEventTarget(popupData.EventTargetType());
  if (!target || !buttonEvent) return;
  buttonEvent->Init(BannerText(target->textKey),
                    {this,
                     [this, target, id = popupData.EventTargetId(), chapter = popupData.ChapterNo(),
                      mode = popupData.ModeType()] {
                       if (target->type == kQuestChapterTarget) PrepareQuestChapter(chapter, mode);
                       if (target->type == kEventQuestTarget)
                         SceneQuest::SceneOption::LoadSceneQuestFromLauncher_Hant(id);
                       if (target->type == kMissionTarget)
                         SceneMission::SceneMission::option().mission_id = id;
                       OpenTarget(*target, id);
                     }},
                    false);
  SetActive(buttonEvent, true);
  SetActive(buttonClose, true);
  SetActive(buttonCloseOnly, false);
}

// The shop and the gacha have their own entries, which take the target id. The anniversary is a
// dialog, started on the scene manager because the banner is about to be destroyed. The rest goes
// through OpenHomeApp, and when that returns false the banner stays open.
void ModalBanner::OpenTarget(const EventTarget& target, int targetId) {
  if (target.app == HomeIcon::Shop) return ToShopScene(targetId);
  if (target.type == kAnniversaryTarget) {
    SceneManager::Instance()->StartCoroutine(
        ModalManager::OpenAnniversary<ModalAnniversary>(targetId, false));
    return LeaveForScene();
  }
  if (target.app == HomeIcon::Gacha) {
    SceneGacha::SceneGacha::PlayGachaScene(targetId);
  } else if (!Popup::OpenHomeApp(target.app, ToInt(target.splash))) {
    return;
  }
  LeaveForScene();
}

void ModalBanner::ToShopScene(int lineupId) {
  Shop::SceneShop::PlayShopScene(lineupId);
  LeaveForScene();
}

void ModalBanner::PrepareQuestChapter(int chapterNo, int modeType) {
  auto& option = SceneQuest::Option();
  // A part of 0 means that none could be chosen; the quest app is then told just where it was
  // opened from.
  if (const int part = GetLastPartIdFromChapterId(chapterNo, modeType)) {
    option.SetBootInfo(part);
  } else {
    option.isFromHomeOrLauncher = true;
  }
}

int ModalBanner::GetLastPartIdFromChapterId(int chapterNo, int modeType) {
  using Data::MasterQuestDataManager;
  using Data::QuestClearDataManager;
  const std::string code(Quest::kMainQuestCode);
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestGetChapter>();
  const int questId = MasterQuestDataManager::GetQuestID(code);
  // The search relies on cached replies and requests nothing, so data that has not been fetched
  // also gives 0.
  if (!reply || !reply->quest || !Network::ResponseCache::GetMasterQuest(questId)) return 0;
  const auto quest = reply->quest->list.Find([&](auto& row) { return row && row->id == questId; });
  const auto chapter =
      quest ? quest->chapter.Find([&](auto& row) { return row && row->no == chapterNo; }) : nullptr;
  if (!chapter) return 0;
  const auto cleared = [&](int no, int mode) {
    return QuestClearDataManager::GetIsClearMode(code, no, mode);
  };
  for (const auto& mode : chapter->mode) {
    if (!mode || mode->mode_type != modeType) continue;
    // Normal chapter 1 is open from the start. Normal chapter 3 needs chapter 2 cleared in normal
    // mode and its own opening requirement met. Secret chapter 3 needs chapter 3 cleared in normal
    // mode and chapter 2 in secret mode; secret chapter 1 needs just chapter 1 in normal mode.
    const bool open =
        modeType == kSecretMode
            ? cleared(chapterNo, kNormalMode) &&
                  (chapterNo == 1 || cleared(chapterNo - 1, kSecretMode))
            : chapterNo == 1 ||
                  (cleared(chapterNo - 1, kNormalMode) &&
                   MasterQuestDataManager::IsClearRequirement_OpenChapter(code, chapterNo));
    if (!open) return 0;
    if (mode->last_part_id != 0) return mode->last_part_id;
    return mode->part.empty() || !mode->part.front() ? 0 : mode->part.front()->id;
  }
  return 0;
}

void ModalBanner::OpenPickupModal(Shared<Network::Response::AppealCard> appealCard) {
  const auto pickup = ModalManager::OpenFeature<Pickup::ModalPickup>(
      Pickup::ModalPickup::kTemplatePath, transform()->parent());
  if (!pickup) return;
  pickup->ChangeSortingLayer();
  StartCoroutine(pickup->Open(std::move(appealCard), Pickup::ModalPickup::From::Banner, false));
}

void ModalBanner::OpenURL(const std::string& url) { Application::OpenUrl(url); }

// Does nothing once finishing has begun, so a late second tap neither starts another Finish nor
// calls onMoveScene again.
void ModalBanner::LeaveForScene() {
  if (bFinishing) return;
  SceneManager::Instance()->StartCoroutine(Finish());
  if (onMoveScene) onMoveScene();
}

void ModalBanner::Start() { StartCoroutine(Run()); }

Step ModalBanner::Run() {
  co_await While([this] { return !bInitialized; });
  co_await Open();
  // The shade listens only after the opening has ended, so a tap during the animation does not
  // close the banner.
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalBanner::CloseAction});
  // Either flag ends the wait. If bFinishing is up, the Finish started by LeaveForScene does the
  // work and this coroutine ends without a second one.
  co_await While([this] { return !bFinished && !bFinishing; });
  if (!bFinishing) co_await Finish();
}

Step ModalBanner::Finish() {
  if (bFinishing) co_return;
  // Raised before the first wait, so that a second caller turns back at the check above. The
  // report goes out next, while the filter it reads still exists.
  bFinishing = true;
  SendClosePopup();
  if (const auto blur = GetComponent<::Common::Modal::ModalBlur>()) blur->Close();
  co_await Close();
  Destroy(gameObject());
}

// Sends nothing unless the filter is shown and ticked and there is a popup id; 0 stands for none.
// The reply is not waited for.
void ModalBanner::SendClosePopup() {
  if (!hideFilter || !hideFilter->gameObject()->activeSelf() || !hideFilter->IsOn() || popupId == 0)
    return;
  const auto request = New<Network::Api::InfoClosePopup>();
  request->post_data.popup_id = popupId;
  request->Send(Network::QueueType::Sync);
}

}  // namespace TAVRO::Modal
