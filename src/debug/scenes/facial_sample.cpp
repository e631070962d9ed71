/*
 * Steps a face through a list of expressions and blends between them over several frames. Awake
 * finds the meshes by name ending and turns shape names into mesh indexes; an arrow key then moves
 * the position in that index list, and a coroutine fades the chosen shape up and the others down.
 */
#include "debug/scenes/facial_sample.h"

#if TAVRO_DEVELOPER_SCENES

#include <algorithm>

#include "engine/input/input.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "engine/step/time.h"

COMPONENT(FacialSample)

void FacialSample::Awake() {
  for (const Ref<SkinnedMeshRenderer>& mesh :
       model->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    const std::string& name = mesh->gameObject()->name;
    if (name.ends_with(kFaceSuffix)) m_face = mesh;
    if (name.ends_with(kEyeSuffix)) m_eye = mesh;
  }
  for (const std::string_view name : m_blendShapeName) {
    const int index = m_face->GetBlendShapeIndex(name);
    // A missing shape is left out, so the shapes after it move up a place.
    if (index >= 0) m_blendShapeIndexList.push_back(index);
  }
}

void FacialSample::Update() {
  if (Input::GetKeyDown(Key::Right)) MoveBy(1);
  if (Input::GetKeyDown(Key::Left)) MoveBy(-1);
}

void FacialSample::MoveBy(int step) {
  const int count = static_cast<int>(m_blendShapeIndexList.size());
  // A face without these shapes has no place to move to: wrapping would divide by zero.
  if (count == 0) return;
  // The remainder keeps its sign in C++: with nine shapes, -1 from place 0 gives -1, then 8, the
  // last place.
  ChangeTo(((m_blendShapeIndex + step) % count + count) % count);
}

void FacialSample::ChangeTo(int position) {
  // A blend still running would pull the same weights towards its own target.
  m_change.Stop();
  m_blendShapeIndex = position;
  m_change = StartCoroutine(Change(position));
}

Step FacialSample::Change(int position) {
  while (true) {
    // At 400 units a second a full change takes a quarter of a second.
    const float delta = kChangeSpeed * Time::deltaTime();
    bool settled = true;
    for (int i = 0; i < static_cast<int>(m_blendShapeIndexList.size()); ++i) {
      const int shape = m_blendShapeIndexList[static_cast<size_t>(i)];
      if (!m_face) co_return;
      const float target = i == position ? kFullWeight : 0;
      const float now = m_face->GetBlendShapeWeight(shape);
      const float next = std::clamp(now + (i == position ? delta : -delta), 0.0f, kFullWeight);
      m_face->SetBlendShapeWeight(shape, next);
      settled = settled && next == target;
    }
    if (m_eye) {
      const float eye = m_eye->GetBlendShapeWeight(0);
      m_eye->SetBlendShapeWeight(
          0, std::clamp(eye + (position == kWideEyesIndex ? delta : -delta), 0.0f, kFullWeight));
    }
    if (settled) co_return;
    co_await NextFrame();
  }
}

#endif  // TAVRO_DEVELOPER_SCENES
