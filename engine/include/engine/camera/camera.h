#pragma once
// Camera: the rendering camera. What it sees is its object's pose (it looks along its forward
// axis, +Z) and the lens below; a renderer draws from this state, and the camera rig writes it.
// The picture itself is taken from the drawn pose, which follows what is drawn between physics
// steps (see engine/core/drawn_poses.h).
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/pose.h"
#include "engine/math/vector3.h"

namespace engine {

class Runtime;

class Camera final : public Behaviour {
 public:
  float fieldOfView = 60.0f;    // vertical, degrees
  float nearClipPlane = 0.3f;   // metres
  float farClipPlane = 1000.0f; // metres
  // Width over height of the picture; the display sets it once one drives the camera.
  float aspect = 16.0f / 9.0f;
  // Lets the pipeline draw this camera's picture below the render scale when frames run long.
  // The renderer keeps the flag; it has no frame-time feedback to act on yet.
  bool allowDynamicResolution = false;
  // The post-processing volumes apply to this camera's picture (bloom, colour adjustments,
  // channel mixer); off, the picture goes to the screen as the scene drew it.
  bool renderPostProcessing = true;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

  // Where a world point lands in the picture: x and y from 0 (left, bottom) to 1 (right, top),
  // z its depth along the view axis in metres (negative behind the camera).
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
  // The point lies inside the view frustum (between the clip planes, inside the picture).
  bool IsInView(Vector3 worldPoint) const;

  // Where the picture is taken from: the camera rig's drawn shot while the camera stays where
  // the rig put it, else its object's drawn pose.
  Pose DrawnPose() const;
  // A renderer takes pictures of `runtime`: from now on its camera rig works out a drawn shot
  // at every placement. Until then it works out none (a headless run draws nothing: the drawn
  // shot's damping is about a tenth of a frame's work there), and DrawnPose is the object's.
  static void WantDrawnShots(Runtime& runtime);
  // The rig, right after it placed the camera: the shot it drew for this placement.
  void SetDrawnShot(const Pose& drawn);

  static void Reflect(TypeBuilder<Camera>& t);

 private:
  bool hasShot_ = false;
  Pose shotPlacedAt_;  // the camera's world pose when the rig drew the shot
  Pose shot_;
};

}  // namespace engine
