#include "title/open_test/modal_web_view_qn.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/files.h"
#include "engine/text/date_format.h"
#include "platform/analytics/event_manager.h"
#include "title/open_test/web/file_failure_cause.h"
#include "title/open_test/web/local_web_view.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

constexpr const char* kPageFolder = "qn";
constexpr const char* kPageFile = "index.html";
/// The game's own copy of the questionnaire, among its built-in files.
constexpr std::string_view kBuiltInPage = "OpenTest/qn/index";
constexpr const char* kResultLog = "Log.txt";

using Localize::LocalizeManager;

Path QuestionnairePage() { return DataDir() / kPageFolder / kPageFile; }
std::string PageUrl(const Path& page) { return "file://" + page.string(); }

/// Places the game's own copy of the questionnaire where the page view reads it, when it is not
/// there yet. What the player is told when it cannot be placed; nothing when it is there.
std::optional<std::string> PlaceQuestionnairePage() {
  const Path page = QuestionnairePage();
  std::error_code ignored;
  if (std::filesystem::exists(page, ignored)) return std::nullopt;
  const auto failure = [&](std::string cause) {
    return Format(LocalizeManager::Get("OPENTEST_PAGE_FAILED"), page.string(), std::move(cause));
  };
  const auto builtIn = Resources::FindFile(kBuiltInPage, ".html");
  int code = ENOENT;
  const std::optional<std::string> source = builtIn ? ReadFile(*builtIn, code) : std::nullopt;
  if (!source) return failure(FileFailureCause(code));
  try {
    WriteFile(page, *source);
    return std::nullopt;
  } catch (const FileError& error) {
    Util::Ad::Event::Manager::CrashlyticsLog(error.what());
    return failure(FileFailureCause(error.code()));
  }
}

}  // namespace

COMPONENT(Modal::Modal_WebView_QN)

Ref<Modal_WebView_QN> Modal_WebView_QN::Create() {
  return ModalManager::OpenFeature<Modal_WebView_QN>(kTemplatePath);
}

std::string Modal_WebView_QN::QuestionnairePageUrl() {
  PlaceQuestionnairePage();
  return PageUrl(QuestionnairePage());
}

Path Modal_WebView_QN::ResultLogPath() { return DataDir() / kResultLog; }

void Modal_WebView_QN::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  if (buttonClose)
    buttonClose->Init(Localize::LocalizeManager::Get("WEBVIEW_MODAL_CLOSE"), {}, true);
}

void Modal_WebView_QN::OnEnable() {
  BackButtonManager::SetBackAction({this, &Modal_WebView_QN::closeAction});
}

void Modal_WebView_QN::OnDisable() {
  BackButtonManager::DelBackAction({this, &Modal_WebView_QN::closeAction});
}

// The page is drawn by this dialog's own canvas, so it fills its area instead of taking margins
// from the screen.
void Modal_WebView_QN::Init(std::string address, std::string resultParam, bool bgClose) {
  url = std::move(address);
  bBgClose = bgClose;
  isCanWriteFile = false;
  outputContent.clear();
  outputParam = std::move(resultParam);
  const Ref<Transform> area = transWebviewArea ? Ref<Transform>(transWebviewArea) : transform();
  webView = Instantiate(Resources::Require<GameObject>(LocalWebView::kTemplatePath), area)
                ->GetComponent<LocalWebView>();
  webView->Init({this, &Modal_WebView_QN::OnReceveCallback});
  webView->SetVisibility(false);
}

Step Modal_WebView_QN::Run() {
  co_await Open();
  if (webView) {
    webView->SetVisibility(true);
    webView->LoadURL(url);
    // A page that could not be placed says why it was not, rather than that it is missing.
    if (!webView->Page() && url == PageUrl(QuestionnairePage())) {
      if (auto failure = PlaceQuestionnairePage()) webView->ShowFailure(std::move(*failure));
    }
  }
  bFinished = false;
  if (buttonClose) buttonClose->SetButtonListener({this, &Modal_WebView_QN::SetClose}, true);
  if (bBgClose && buttonBg) buttonBg->SetButtonListener({this, &Modal_WebView_QN::SetClose}, true);
  co_await Until([this] { return bFinished; });
  OnClose();
  if (webView) webView->SetVisibility(false);
  co_await Close();
  Destroy(gameObject());
}

// The page may send several messages in a frame; the latest of them is the one kept.
void Modal_WebView_QN::OnReceveCallback(std::string message) {
  outputContent = std::move(message);
  isCanWriteFile = true;
}

// The page learns whether its answers were kept: a failure that said "sent" would lose them.
void Modal_WebView_QN::Update() {
  if (!isCanWriteFile) return;
  isCanWriteFile = false;
  std::optional<std::string> failure = WriteResultData(outputContent, outputParam);
  if (!webView) return;
  if (failure) {
    webView->ShowSendFailure(std::move(*failure));
  } else {
    webView->ShowSent();
  }
}

std::optional<std::string> Modal_WebView_QN::WriteResultData(
    const std::string& d_Questionnaire, const std::string& d_InitilaizeResultParam) {
  // The device's own date form, as the person reading the log on it expects.
  const WriteData line{engine::FormatGeneralDateTime(DateTime::Now(), engine::DeviceTimeLocale()),
                       d_Questionnaire, d_InitilaizeResultParam};
  try {
    AppendFile(ResultLogPath(),
               fmt::format("{}\t{}\t{}\n", line.m_Time, line.m_Questionnaire, line.m_ResultData));
    return std::nullopt;
  } catch (const FileError& error) {
    Util::Ad::Event::Manager::CrashlyticsLog(error.what());
    return Format(LocalizeManager::Get("OPENTEST_SEND_FAILED"), ResultLogPath().string(),
                  FileFailureCause(error.code()));
  }
}

}  // namespace TAVRO::Modal
