#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Adv::Menu {

/// The backlog: every line and chosen answer of the scenario so far, newest last.
class LogViewController : public UIBase {
 public:
  struct Row {
    MenuManager::LogType type;
    std::string name;
    std::string text;
    bool bAdv;
  };

  void Add(MenuManager::LogType type, std::string name, std::string text, bool bAdv);
  void Clear() { rows.clear(); }
  const std::vector<Row>& Rows() const { return rows; }
  /// Shows the rows and waits until the reader closes the view.
  Step Open();

 protected:
  void Awake() override;

 private:
  void Fill();

  Ref<GameObject> view;
  Ref<Transform> content;
  Ref<GameObject> rowPrefab;
  Ref<GameObject> choicePrefab;
  OptionalRef<Button> closeButton;
  std::vector<Row> rows;
  bool isOpen = false;
  FIELDS(LogViewController, view, content, rowPrefab, choicePrefab, closeButton)
};

}  // namespace TAVRO::Adv::Menu
