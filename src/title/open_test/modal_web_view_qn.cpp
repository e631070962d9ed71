#include "title/open_test/modal_web_view_qn.h"

#include <fstream>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/files.h"
#include "title/open_test/web/local_web_view.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

constexpr const char* kPageFolder = "qn";
constexpr const char* kPageFile = "index.html";
/// The game's own copy of the questionnaire, among its built-in files.
constexpr std::string_view kBuiltInPage = "OpenTest/qn/index";
constexpr const char* kResultLog = "Log.txt";
/// The device's date and time as the log writes them.
constexpr std::string_view kLogTimePattern = "yyyy/MM/dd HH:mm:ss";

}  // namespace

COMPONENT(Modal::Modal_WebView_QN)

Ref<Modal_WebView_QN> Modal_WebView_QN::Create() {
  return ModalManager::OpenFeature<Modal_WebView_QN>(kTemplatePath);
}

std::string Modal_WebView_QN::QuestionnairePageUrl() {
  const Path page = DataDir() / kPageFolder / kPageFile;
  if (!std::filesystem::exists(page)) {
    if (const auto builtIn = Resources::FindFile(kBuiltInPage, ".html")) {
      WriteFile(page, ReadFile(*builtIn).value_or(""));
    }
  }
  return "file://" + page.string();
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

void Modal_WebView_QN::Update() {
  if (!isCanWriteFile) return;
  WriteResultData(outputContent, outputParam);
  isCanWriteFile = false;
}

void Modal_WebView_QN::WriteResultData(const std::string& d_Questionnaire,
                                       const std::string& d_InitilaizeResultParam) {
  const WriteData line{DateTime::Now().ToString(kLogTimePattern), d_Questionnaire,
                       d_InitilaizeResultParam};
  std::ofstream log(ResultLogPath(), std::ios::app);
  log << line.m_Time << '\t' << line.m_Questionnaire << '\t' << line.m_ResultData << '\n';
  if (!log)
    ReportError(Format("[Modal_WebView_QN] the result log {0} could not be written",
                       ResultLogPath().string()));
}

}  // namespace TAVRO::Modal
