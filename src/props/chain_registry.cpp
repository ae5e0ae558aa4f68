/*
 * Describes two families of components to the component registry: the chain and hinge props under
 * plain names, and the spring rope types under names that start with QuorvexRope. As in the blast
 * props registration, the chains bind names to members and methods and create no component.
 */
#include "engine/assets/component_registration.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "props/hinge_joint_motor_force_limits.h"
#include "props/hinge_joint_sprite_update.h"
#include "props/pinned_physical_object.h"
#include "props/props_registry.h"
#include "props/rope.h"
#include "props/rope/body.h"
#include "props/rope/body_rigid.h"
#include "props/rope/dynamic_rope.h"
#include "props/rope/dynamic_rope_line_renderer.h"
#include "props/rope_line_renderer.h"

// Chains, hinged props and the spring rope.
void RegisterChainComponents() {
  using namespace engine;
  RegisterComponent<Rope>("Rope")
      .Field("HangFirstSegment", &Rope::HangFirstSegment)
      .Field("HangLastSegment", &Rope::HangLastSegment);
  RegisterComponent<RopeLineRenderer>("RopeLineRenderer").Field("lineRenderer", &RopeLineRenderer::lineRenderer);
  // Here speed is named without a value, unlike the parameters of the blast props, so this
  // registration supplies none for SetMotorSpeed.
  RegisterComponent<PinnedPhysicalObject>("PinnedPhysicalObject")
      .Field("startDelay", &PinnedPhysicalObject::startDelay)
      .Operation("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed, {Param("speed")});
  RegisterComponent<HingeJointMotorForceLimits>("HingeJointMotorForceLimits")
      .Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit)
      .Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
  RegisterComponent<HingeJointSpriteUpdate>("HingeJointSpriteUpdate")
      .Field("jointSprite", &HingeJointSpriteUpdate::jointSprite);

  using namespace QuorvexRope;
  // The prefix is written out in the string because the using directive above shortens only the
  // C++ names. A short name such as Body would otherwise be registered with no sign of its
  // namespace.
  RegisterComponent<Body>("QuorvexRope.Body").Field("velocity", &Body::velocity).Field("mass", &Body::mass);
  RegisterComponent<BodyRigid>("QuorvexRope.BodyRigid").Field("body", &BodyRigid::body);
  // Neither operation lists a parameter, so particle size, mass and the spring values are set
  // through the fields rather than passed with the call.
  RegisterComponent<DynamicRope>("QuorvexRope.DynamicRope")
      .Field("particleSize", &DynamicRope::particleSize)
      .Field("particleMass", &DynamicRope::particleMass)
      .Field("ropeLength", &DynamicRope::ropeLength)
      .Field("springConstant", &DynamicRope::springConstant)
      .Field("frictionConstant", &DynamicRope::frictionConstant)
      .Field("airFriction", &DynamicRope::airFriction)
      .Field("iterations", &DynamicRope::iterations)
      .Field("spawnedObjects", &DynamicRope::spawnedObjects)
      .Field("upperConnect", &DynamicRope::upperConnect)
      .Field("lowerConnect", &DynamicRope::lowerConnect)
      .Operation("CreateTestRope", &DynamicRope::CreateTestRope)
      .Operation("ClearRope", &DynamicRope::ClearRope);
  // A separate component from RopeLineRenderer above: that one registers lineRenderer alone, while
  // this one also exposes rope.
  RegisterComponent<DynamicRopeLineRenderer>("QuorvexRope.DynamicRopeLineRenderer")
      .Field("lineRenderer", &DynamicRopeLineRenderer::lineRenderer)
      .Field("rope", &DynamicRopeLineRenderer::rope);
}
