/*
 * Collects layout components once and then drives them by hand; Cache must run before Run, which
 * with empty lists does no more than mark the root for rebuild.
 */
#include "glintly/layout_pass.h"

namespace TAVRO::Glintly {

void LayoutPass::Cache(const Ref<GameObject>& root) {
  groups = root->GetComponentsInChildren<LayoutGroup>(true);
  fitters = root->GetComponentsInChildren<ContentSizeFitter>(true);
}

void LayoutPass::Run(const Ref<Transform>& root) const {
  for (const Ref<LayoutGroup>& group : groups) {
    // An entry that has become null is skipped; components added after Cache are not included.
    if (!group) continue;
    group->SetEnabled(true);
    group->CalculateLayoutInputVertical();
    group->CalculateLayoutInputHorizontal();
  }
  for (const Ref<ContentSizeFitter>& fitter : fitters) {
    if (!fitter) continue;
    fitter->SetEnabled(true);
    fitter->SetLayoutVertical();
    fitter->SetLayoutHorizontal();
  }
  for (const Ref<LayoutGroup>& group : groups) {
    if (!group) continue;
    group->SetLayoutVertical();
    group->SetLayoutHorizontal();
  }
  LayoutRebuilder::MarkLayoutForRebuild(root);
}

}  // namespace TAVRO::Glintly
