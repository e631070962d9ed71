#pragma once

#include <map>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/canvas.h"
#include "events/entry.h"

namespace TAVRO::SceneQuest::UI {
class UnitPageUI;
}
namespace UI {
class TextButton;
}

namespace TAVRO::SceneQuest::UI::Event {

/// An event's rules as pages of one picture and one text each, turned by the arrows or a swipe.
class EventRuleModalUI : public UIBase {
 public:
  using Data = EventRulePage;

  /// Shows the pages; ends once the dialog has closed. An empty `overwriteFilePath` keeps the
  /// rule pictures' folder.
  Step Open(std::vector<Data> datas, std::string overwriteFilePath);
  void SetPage(int page);
  void OnLeft() { SetPage(currentPage - 1); }
  void OnRight() { SetPage(currentPage + 1); }
  int CurrentPage() const { return currentPage; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init(std::vector<Data> pages, const std::string& filePath);
  void closeAction() { bFinished = true; }
  void OnDrag(const engine::PointerEventData& data);

  Ref<GameObject> pagePrefab;
  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> modalBlur;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<Button> blackBase;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<RawImage> image;
  OptionalRef<Text> textSentence;
  OptionalRef<::UI::TextButton> buttonL;
  OptionalRef<::UI::TextButton> buttonR;
  OptionalRef<::UI::TextButton> buttonClose;
  /// The close button's disabled look; the dialog leaves it as the layout sets it.
  OptionalRef<GameObject> goButtonDisabled;
  FIELDS(EventRuleModalUI, pagePrefab, canvas, modalBlur, eventTrigger, blackBase, anmInOut, image,
         textSentence, buttonL, buttonR, buttonClose, goButtonDisabled)

  std::vector<Data> datas;
  int currentPage = 0;
  std::map<std::string, Ref<Texture>> textures;
  std::vector<Ref<UnitPageUI>> pages;
  bool bFinished = false;
  bool bChecked = false;
};

}  // namespace TAVRO::SceneQuest::UI::Event
