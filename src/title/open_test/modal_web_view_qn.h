#pragma once

#include <optional>
#include <string>

#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal {

class LocalWebView;

/// A local page in a dialog, the open test's questionnaire. Each message the page sends becomes a
/// line of the result log, beside the text the opener gave: the play it asks about.
class Modal_WebView_QN : public ModalBase {
 public:
  static constexpr std::string_view kTemplatePath = "OpenTest/Modal_WebView_QN";

  /// One line of the result log.
  struct WriteData {
    std::string m_Time;
    std::string m_Questionnaire;
    std::string m_ResultData;
    FIELDS(WriteData, m_Time, m_Questionnaire, m_ResultData)
  };

  /// A new dialog over the screen; it opens once started.
  static Ref<Modal_WebView_QN> Create();
  /// The questionnaire page in the data folder, placed there from the game's own copy when it is
  /// missing, as a "file://" address.
  static std::string QuestionnairePageUrl();
  /// The result log: "Log.txt" in the data folder.
  static Path ResultLogPath();

  void Init(std::string url, std::string resultParam, bool bBgClose);
  void OnReceveCallback(std::string message);
  /// What the player is told when the line could not be written; nothing once it is.
  std::optional<std::string> WriteResultData(const std::string& d_Questionnaire,
                                             const std::string& d_InitilaizeResultParam);
  void SetClose() { bFinished = true; }
  void closeAction() { bFinished = true; }

  const Ref<LocalWebView>& WebView() const { return webView; }
  /// Runs as the dialog closes, before the page is hidden.
  Action<> OnClose;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { StartCoroutine(Run()); }
  void Update() override;

 private:
  Step Run();

  OptionalRef<Transform> transWebviewArea;
  OptionalRef<Button> buttonClose;
  FIELDS(Modal_WebView_QN, transWebviewArea, buttonClose)

  Ref<LocalWebView> webView;
  std::string url;
  bool bBgClose = false;
  bool bFinished = false;
  bool isCanWriteFile = false;
  std::string outputContent;
  std::string outputParam;
};

}  // namespace TAVRO::Modal
