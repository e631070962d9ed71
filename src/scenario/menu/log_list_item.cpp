/*
 * Fills one backlog row: the row picks the layout for its kind of line, hides the other two and
 * hands the name and text to the chosen one. That layout measures its label, breaks the line to
 * the measured width and shows it whole.
 */
#include "scenario/menu/log_list_item.h"

#include "content/localize/localize_manager.h"
#include "engine/ui/layout/layout_controller.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Menu {

namespace {

/// The lines of a page that the line is broken into.
constexpr int kLinesPerPage = 3;

}  // namespace

COMPONENT(Adv::Menu::LogListItemContent)
COMPONENT(Adv::Menu::LogListItem)

void LogListItemContent::Init(const std::string& name, const std::string& line) {
  if (text) {
    // A new row has not been laid out yet: its groups give the label its width now.
    const Ref<Transform> row = transform()->parent();
    LayoutRebuilder::ForceRebuildLayoutImmediate(row ? row : transform());
    const Ref<Transform> label = text->transform();
    const float fontSize = static_cast<float>(text->fontSize);
    // One font size is kept free of the width: at font 30 and pivot 0.5, a 600 wide label breaks
    // at 570 and moves 15 to the right. The shift adds to the present position, so run Init once
    // on a row.
    textSize = label->rect().size() - Vec2(fontSize, 0);
    label->anchoredPosition.x += label->pivot.x * fontSize;
  }
  SetActive(goNameRoot, !name.empty());
  SetText(textName, name);
  // The pages are only a way to get the line breaks; joined again, they show as one text.
  std::string shown =
      Join(Common::MessageUtility::GetNewPageMessage(line, text, textSize, kLinesPerPage), "");
  if (shown.ends_with('\n')) shown.pop_back();
  SetText(text, shown);
}

void LogListItemContent::SetTitle(const std::string& title) { SetText(textTitle, title); }

void LogListItemContent::SetSelectColor(Color color) {
  if (imageSelect) imageSelect->color = color;
}

void LogListItem::Init(LogType type, const std::string& name, const std::string& line) {
  Ref<LogListItemContent> shown;
  switch (type) {
    case LogType::Chat:
    case LogType::Phone:
      shown = snsPhone;
      break;
    case LogType::AdvText:
      shown = advText;
      break;
    case LogType::AdvSelect:
      shown = advSelect;
      break;
  }
  if (!shown) return;
  for (const Ref<LogListItemContent>& layout : {snsPhone, advText, advSelect}) {
    layout->gameObject()->SetActive(layout == shown);
  }
  shown->Init(name, line);
  if (type == LogType::Phone) shown->SetTitle(Localize::LocalizeManager::Get("ADV_LOG_PHONE"));
  if (type == LogType::Chat) shown->SetTitle(Localize::LocalizeManager::Get("ADV_LOG_CHAT"));
}

void LogListItem::SetSelectColor(Color color) { advSelect->SetSelectColor(color); }

}  // namespace TAVRO::Adv::Menu
