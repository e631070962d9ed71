#include "title/open_test/web/local_web_view.h"

#include <variant>

#include "content/localize/localize_manager.h"
#include "core/ui/text/text_button.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/text/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "title/open_test/web/file_failure_cause.h"

namespace TAVRO::Modal {
namespace {

constexpr std::string_view kFileScheme = "file://";
/// Larger than any page of ours; a bigger file is not read at all.
constexpr size_t kMaxPageBytes = 256 * 1024;
/// A choice row's label, beside its mark.
constexpr std::string_view kChoiceLabel = "Label";
constexpr std::string_view kFieldCount = "Count";

/// The page's language code for the game's language.
std::string_view PageLanguage() {
  switch (Data::SaveData::Instance().userData.LanguageId()) {
    case Network::LanguageId::Japanese:
      return "ja";
    case Network::LanguageId::ChineseTraditional:
      return "zh";
    case Network::LanguageId::Korean:
      return "ko";
    default:
      return "en";
  }
}

/// The page, or why it cannot be shown.
std::variant<LocalWebPage, std::string> ReadPage(const std::string& url) {
  using Localize::LocalizeManager;
  if (!url.starts_with(kFileScheme)) return LocalizeManager::Get("OPENTEST_CAUSE_NOT_LOCAL");
  const Path file(url.substr(kFileScheme.size()));
  const auto failure = [&](std::string cause) {
    return Format(LocalizeManager::Get("OPENTEST_PAGE_FAILED"), file.string(), cause);
  };
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return failure(FileFailureCause(error.value()));
  if (size > kMaxPageBytes) return failure(LocalizeManager::Get("OPENTEST_CAUSE_DAMAGED"));
  int code = 0;
  const std::optional<std::string> source = ReadFile(file, code);
  if (!source) return failure(FileFailureCause(code));
  std::optional<LocalWebPage> page = LocalWebPage::Parse(*source, PageLanguage());
  if (!page) return failure(LocalizeManager::Get("OPENTEST_CAUSE_DAMAGED"));
  return std::move(*page);
}

}  // namespace

COMPONENT(LocalWebView)

void LocalWebView::Awake() {
  for (const Ref<GameObject>& prefab :
       {headingPrefab, paragraphPrefab, choicesPrefab, choicePrefab, fieldPrefab, sendPrefab})
    SetActive(prefab, false);
}

void LocalWebView::Init(Action<std::string> callback) { onMessage = std::move(callback); }

void LocalWebView::SetVisibility(bool visible) { SetActive(gameObject(), visible); }

void LocalWebView::LoadURL(const std::string& address) {
  url = address;
  auto read = ReadPage(address);
  if (auto* failure = std::get_if<std::string>(&read)) {
    page = std::nullopt;
    ShowFailure(std::move(*failure));
  } else {
    page = std::move(std::get<LocalWebPage>(read));
    Show(*page);
  }
}

Ref<GameObject> LocalWebView::AddRow(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  const Ref<GameObject> row = Instantiate(prefab, parent);
  row->name = prefab->name;
  row->SetActive(true);
  return row;
}

void LocalWebView::Show(const LocalWebPage& shown) {
  SetText(textTitle, shown.title);
  for (const LocalWebPage::Block& block : shown.blocks) {
    switch (block.kind) {
      case LocalWebPage::Kind::Heading:
        SetText(AddRow(headingPrefab, content)->GetComponent<Text>(), block.text);
        break;
      case LocalWebPage::Kind::Paragraph:
        SetText(AddRow(paragraphPrefab, content)->GetComponent<Text>(), block.text);
        break;
      case LocalWebPage::Kind::Choices:
        ShowChoices(block);
        break;
      case LocalWebPage::Kind::TextField:
        ShowField(block);
        break;
      // Not one-shot: answers that could not be kept are sent again. Send holds the button
      // while they are on their way.
      case LocalWebPage::Kind::SendButton:
        AddRow(sendPrefab, content)
            ->GetComponentInChildren<::UI::TextButton>(true)
            ->Init(block.text, {this, &LocalWebView::Send});
        break;
    }
  }
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// One group a question, so that a choice turns the others of its question off.
void LocalWebView::ShowChoices(const LocalWebPage::Block& block) {
  const Ref<GameObject> group = AddRow(choicesPrefab, content);
  const Ref<ToggleGroup> toggles = group->GetComponent<ToggleGroup>();
  Field& field = fields.emplace_back(Field{block.name, {}, nullptr});
  for (const LocalWebPage::Choice& choice : block.choices) {
    const Ref<GameObject> row = AddRow(choicePrefab, group->transform());
    const Ref<Toggle> toggle = row->GetComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(toggles);
    SetText(row->transform()->Find(kChoiceLabel)->GetComponent<Text>(), choice.label);
    field.choices.emplace_back(choice.value, toggle);
  }
}

// The count beside the field shows the player where it stops taking what is typed.
void LocalWebView::ShowField(const LocalWebPage::Block& block) {
  const Ref<GameObject> row = AddRow(fieldPrefab, content);
  const Ref<InputField> field = row->GetComponentInChildren<InputField>(true);
  SetText(field->placeholder, block.text);
  fields.push_back({block.name, {}, field});
  const Ref<Text> count = row->transform()->Find(kFieldCount)->GetComponent<Text>();
  const auto showCount = [count, limit = field->characterLimit](const std::string& text) {
    SetText(count, fmt::format("{}/{}", Utf16Length(text), limit));
  };
  showCount(field->text());
  field->onValueChanged.AddListener({this, showCount});
}

void LocalWebView::ShowFailure(std::string text) { SetText(Notice(), text); }

Ref<Text> LocalWebView::Notice() {
  if (!notice) notice = AddRow(paragraphPrefab, content)->GetComponent<Text>();
  return notice;
}

void LocalWebView::SetSendable(bool sendable) {
  for (const auto& button : content->gameObject()->GetComponentsInChildren<::UI::TextButton>())
    button->SetButtonInteractable(sendable);
}

void LocalWebView::ShowSent() {
  if (notice) Destroy(notice->gameObject());
  if (!page || page->sentText.empty()) {
    SetSendable(true);
    return;
  }
  for (const auto& button : content->gameObject()->GetComponentsInChildren<::UI::TextButton>())
    button->SetText(page->sentText);
}

void LocalWebView::ShowSendFailure(std::string text) {
  SetText(Notice(), text);
  SetSendable(true);
  // The notice is the last row: laid out now, so that the column can bring it into view.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

// Every field of the form is sent, an unanswered one with an empty value, as a browser would.
void LocalWebView::Send() {
  std::vector<std::pair<std::string, std::string>> answers;
  for (const Field& field : fields) {
    std::string value = field.input ? field.input->text() : "";
    for (const auto& [choice, toggle] : field.choices) {
      if (toggle && toggle->isOn()) value = choice;
    }
    answers.emplace_back(field.name, std::move(value));
  }
  // Until the answers are kept or refused, a second tap would only send them twice.
  SetSendable(false);
  onMessage(LocalWebPage::EncodeAnswers(answers));
}

}  // namespace TAVRO::Modal
