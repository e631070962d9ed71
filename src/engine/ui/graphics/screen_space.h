// Conversions between the screen and a transform, through whichever camera draws that transform.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

// The camera of the nearest canvas, or else the one for the object's layer; none for an overlay.
Ref<Camera> CameraOf(const Transform& transform);

// Without a camera these two use the view in which overlay canvases are drawn.
Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 worldPoint);
Ray ScreenPointToRay(const Ref<Camera>& camera, Vec2 screenPoint);

// Where the screen point falls on the transform's plane.
Vec2 ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint);
Vec3 ScreenToWorldPoint(const Transform& transform, Vec2 screenPoint);

// The upright box around the transform's rectangle, in screen pixels.
Rect ScreenRect(const Transform& transform);
bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint);

}  // namespace engine
