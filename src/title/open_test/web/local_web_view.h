#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_base.h"
#include "title/open_test/web/local_web_page.h"

namespace engine {
class InputField;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace TAVRO::Modal {

/// A page of the game's own, from a file on the device, drawn with the game's widgets in a
/// scrolling column. What the page sends, its form's answers, goes to the message callback.
class LocalWebView : public UIBase {
 public:
  /// The template that Modal_WebView_QN puts in its page area.
  static constexpr std::string_view kTemplatePath = "OpenTest/LocalWebView";

  void Init(Action<std::string> onMessage);
  /// Only "file://" addresses load; anything else, or a file that cannot be read, shows why.
  void LoadURL(const std::string& url);
  void SetVisibility(bool visible);
  /// In place of the page, or of what it failed with before.
  void ShowFailure(std::string text);

  /// Once the answers that were sent are kept: the send button says so and takes no more taps.
  void ShowSent();
  /// The answers that were sent were not kept: `text` says why, under the send button, which
  /// takes taps again. The answers stay as they were, to be sent again.
  void ShowSendFailure(std::string text);

  const std::string& Url() const { return url; }
  /// The page shown, when one has loaded.
  const std::optional<LocalWebPage>& Page() const { return page; }

 protected:
  void Awake() override;

 private:
  void Show(const LocalWebPage& shown);
  void ShowChoices(const LocalWebPage::Block& block);
  void ShowField(const LocalWebPage::Block& block);
  Ref<GameObject> AddRow(const Ref<GameObject>& prefab, const Ref<Transform>& parent);
  void Send();
  void SetSendable(bool sendable);
  /// The paragraph that tells of a failure, added on first use.
  Ref<Text> Notice();

  OptionalRef<Text> textTitle;
  OptionalRef<ScrollRect> scroll;
  Ref<Transform> content;
  Ref<GameObject> headingPrefab;
  Ref<GameObject> paragraphPrefab;
  Ref<GameObject> choicesPrefab;
  Ref<GameObject> choicePrefab;
  Ref<GameObject> fieldPrefab;
  Ref<GameObject> sendPrefab;
  FIELDS(LocalWebView, textTitle, scroll, content, headingPrefab, paragraphPrefab, choicesPrefab,
         choicePrefab, fieldPrefab, sendPrefab)

  Action<std::string> onMessage;
  std::string url;
  Ref<Text> notice;
  std::optional<LocalWebPage> page;
  /// A field of the form: a question's choices by value, or a text field.
  struct Field {
    std::string name;
    std::vector<std::pair<std::string, Ref<Toggle>>> choices;
    Ref<InputField> input;
  };
  /// In the page's order.
  std::vector<Field> fields;
};

}  // namespace TAVRO::Modal
