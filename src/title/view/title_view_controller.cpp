/*
 * Runs the title screen from the choice of a character to the moment its buttons can be used.
 * Awake picks the character and hides the buttons; Init then wires them, plays the character's
 * call and creates its animation. The end of that animation starts two independent steps, one for
 * the music and one for the buttons. The buttons also wait for IsEnableButtons, which Init clears,
 * so it must be set after Init. The movie button stays without effect until the music step has set
 * bPlayedBgm.
 */
#include "title/view/title_view_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_id.h"
#include "content/sound/sound_manager.h"
#include "core/animation/animation_finish_listener.h"
#include "core/app/settings.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/ui/graphics/canvas.h"
#include "net/network_manager.h"
#include "title/scene/scene_title.h"
#include "title/view/opening_movie_manager.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::SceneTitle {
namespace {

using Localize::LocalizeManager;
using Network::NetworkManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr float kButtonsFadeSeconds = 0.5f;
constexpr std::string_view kTitleBgm = "bgm001";
/// The opening movie lies over the title's menus and dialogs.
constexpr int kMovieSortingOrder = 10;

}  // namespace

COMPONENT(TitleViewController)

void TitleViewController::Awake() {
  UIBase::Awake();
  // Counted from 0, while the names of sounds and prefabs count from 1, hence the + 1 in Init.
  charaId = Random::Range(0, kTitleCharacters);
  if (canvasGroup) canvasGroup->alpha = 0;
}

void TitleViewController::OnDestroy() {
  UIBase::OnDestroy();
  // Drops only the reference to the loaded prefab; the copy made from it in Init is an object of
  // its own.
  titlePrefab = nullptr;
}

std::string TitleViewController::VersionText() const {
  // With bundle version 1.2.0, API version 7 and version code 45 this gives "1.2.0.7.45", which is
  // then put into the localized pattern.
  const std::string version = fmt::format("{}.{}.{}", App::Settings::BundleVersion,
                                          App::Settings::ApiVersion, App::Settings::VersionCode);
  return Format(LocalizeManager::Get("TITLE_VERSION"), version);
}

// Must cover every localized text that Init and ShowButtons set, or that text stays in the old
// language. The start button has an empty label and needs nothing here.
void TitleViewController::ResetText() {
  SetText(textTouchScreen, LocalizeManager::Get("TITLE_TOUCHSCREEN"));
  SetText(textVersion, VersionText());
  SetText(textCopyRight, LocalizeManager::Get("COPYRIGHT"));
  if (buttonInherit) buttonInherit->SetText(LocalizeManager::Get("TITLE_INHERIT"));
  if (buttonNews) buttonNews->SetText(LocalizeManager::Get("TITLE_NEWS"));
  if (buttonSupport) buttonSupport->SetText(LocalizeManager::Get("TITLE_SUPPORT"));
  if (buttonMovie) buttonMovie->SetText(LocalizeManager::Get("TITLE_MOVIE"));
}

void TitleViewController::Init(Ref<AudioClip> bgmTitle, Ref<SceneTitle> owner) {
  bgm = std::move(bgmTitle);
  IsEnableButtons = false;
  bPlayedBgm = false;
  scene = std::move(owner);
  SetText(textTouchScreen, LocalizeManager::Get("TITLE_TOUCHSCREEN"));
  SetText(textVersion, VersionText());
  SetText(textCopyRight, LocalizeManager::Get("COPYRIGHT"));

  if (buttonGameStart) {
    buttonGameStart->seId = Util::Sound::SeId::DecideBig;
    buttonGameStart->Init("", {this, [this] { StartCoroutine(GameStart()); }});
  }
  if (buttonInherit) {
    buttonInherit->Init(LocalizeManager::Get("TITLE_INHERIT"),
                        {this, &TitleViewController::OnInherit});
  }
  if (buttonNews) {
    buttonNews->Init(LocalizeManager::Get("TITLE_NEWS"),
                     {this, [this] { StartCoroutine(OpenNews()); }});
  }
  if (buttonSupport) {
    buttonSupport->Init(LocalizeManager::Get("TITLE_SUPPORT"),
                        {this, [this] { StartCoroutine(OpenSupport()); }});
  }

  // The list may be shorter than the number of characters, or have gaps; such a character appears
  // without a voice.
  if (charaId < static_cast<int>(titleCalls.size()) && titleCalls[charaId]) {
    const Ref<AudioClip> voice = titleCalls[charaId];
    // Under the clip's own name among the title's sounds.
    Sound::Manager::PlayVoice(fmt::format("TitleCall_{:02}", charaId + 1), voice, false);
  }

  // For charaId 4 the call above is "TitleCall_05" and this path is "Title/Title_05_Anim".
  const std::string path = fmt::format("Title/Title_{:02}_Anim", charaId + 1);
  titlePrefab = Resources::Load<GameObject>(path);
  if (!titlePrefab) return;
  const Ref<GameObject> title = Instantiate(titlePrefab, transPrefabIn);
  const auto listener =
      title->GetComponentInChildren<OrbisUtil::Animation::AnimationFinishListener>();
  // OnTitleAnimationEnd is reached only through this listener, so the music and the buttons depend
  // on the animation raising its event.
  if (listener && canvasGroup) {
    listener->AddEventListener({this, &TitleViewController::OnTitleAnimationEnd});
  }
}

void TitleViewController::OnTitleAnimationEnd() {
  StartCoroutine(PlayBgm(bgm));
  StartCoroutine(ShowButtons());
}

void TitleViewController::OnInherit() {
  // Maintenance is tested first and wins when an app update is due as well. In both cases the
  // notice opens in place of the takeover menu.
  if (scene && scene->IsLastMaintance()) {
    StartCoroutine(NetworkManager::OpenMaintenanceModal());
  } else if (scene && scene->IsLastAppUpdate()) {
    StartCoroutine(NetworkManager::OpenAppUpdateModal());
  } else {
    StartCoroutine(OpenInherit());
  }
}

Step TitleViewController::PlayBgm(Ref<AudioClip> bgmTitle) {
  // The title call is heard to its end before the music begins.
  co_await While(&Sound::Manager::isPlayVoice);
  if (bgmTitle) {
    Sound::Manager::PlayBGM(std::string(kTitleBgm), bgmTitle, Sound::BgmFadeType::CutInOut, 0,
                            true);
  }
  co_await NextFrame();
  // Set even when there is no clip, since OnMovie waits for this flag and would otherwise never
  // open the movie.
  bPlayedBgm = true;
}

Step TitleViewController::ShowButtons() {
  co_await Until([this] { return IsEnableButtons; });
  if (buttonMovie) {
    // Prepared here and not in Init, so whether the button shows is decided only once the scene
    // has allowed the buttons.
    buttonMovie->Init(LocalizeManager::Get("TITLE_MOVIE"), {this, &TitleViewController::OnMovie});
    SetActive(buttonMovie->gameObject(),
              OpeningMovieManager::Exists() ||
                  !TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Adv_1_4));
  }
  if (!canvasGroup) co_return;
  const Ref<TweenAlpha> fade =
      TweenAlpha::Begin(canvasGroup->gameObject(), canvasGroup->alpha, 1, kButtonsFadeSeconds);
  // The fade ends by being disabled or by disappearing. The alpha is then set outright, so the
  // buttons are fully visible either way.
  co_await While([&] { return fade && fade->enabled(); });
  canvasGroup->alpha = 1;
}

void TitleViewController::OnMovie() {
  // Only a due app update is tested here; maintenance does not hold the movie back.
  if (scene && scene->IsLastAppUpdate()) {
    StartCoroutine(NetworkManager::OpenAppUpdateModal());
    return;
  }
  // Opened any earlier, the movie could have the title music start over it, because PlayBgm would
  // still be waiting for the voice.
  if (!bPlayedBgm || !movieRoot) return;
  const Ref<GameObject> root = Instantiate(movieRoot, transform());
  const Ref<Canvas> canvas = root->GetOrAddComponent<Canvas>();
  // Without the override the canvas would follow its parent's sorting and the order set next would
  // have no effect.
  canvas->overrideSorting = true;
  canvas->sortingOrder = kMovieSortingOrder;
  canvas->raycasterEnabled = true;
  const Ref<Common::FullScreenViewMediaController> viewer =
      root->GetComponent<Common::FullScreenViewMediaController>();
  // A tap closes the movie.
  if (viewer) {
    StartCoroutine(viewer->Open(Common::MediaType::Movie, OpeningMovieManager::Url(), "", false,
                                /*bDestroyByTap=*/true));
  }
}

}  // namespace TAVRO::SceneTitle
