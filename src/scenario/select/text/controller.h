#pragma once

#include <vector>

#include "scenario/select/select_manager.h"

namespace TAVRO::Adv::Select::Text {

class Button;
class View;

/// One showing of a text block on the story screen: a button per answer, slid in one after
/// another, until the manager has taken an answer or the scenario is aborted.
class Controller : public Object {
 public:
  Controller(Ref<Manager> manager, Ref<Main> main, Ref<View> view);

  virtual Step Execute(Info info);

 protected:
  virtual void Init(const Info& info);
  virtual Step InOut(bool bIn);
  virtual void OnClickItem(Ref<Button> button);

  Ref<Manager> manager;
  Ref<Main> main;
  Ref<View> view;
  std::vector<Ref<Button>> buttons;
  bool bFinished = false;
  std::optional<Data> selectedData;
  /// Buttons are made until there are more than this many.
  size_t maxSelectNum = 3;

 private:
  Step Pick(Ref<Button> button);

  bool bLastSlid = false;
};

}  // namespace TAVRO::Adv::Select::Text
