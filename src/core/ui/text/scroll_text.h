#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics/graphic.h"

// Scrolls the one-line text on its object in a loop while it is wider than its box. Put a RectMask
// above it.
class ScrollText : public MeshModifier {
 public:
  void Init();
  float GetOffset() const { return _offset; }
  void SetOffset(float offset) { _offset = offset; }

  void ModifyMesh(Mesh& mesh) override;

 protected:
  void Awake() override { Init(); }
  void Update() override { _offset += Time::deltaTime() * _speed; }

 private:
  float _space = 30;  // Between the end of the text and its next round.
  float _speed = 10;  // Units a second.
  float _offset = 0;
  FIELDS(ScrollText, _space, _speed)
};
