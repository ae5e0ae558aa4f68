// Authored fields of the physics components, for templates and the console.
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/assets/component_registration.h"
#include "engine/assets/engine_registrations.h"
#include "engine/assets/layers.h"
#include "engine/core/json_read.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/point_effector2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"

namespace engine {
namespace {

// A layer mask is authored as a number (the bits) or as a list of layer names.
bool ReadLayerMask(const nlohmann::json& v, int& out, FieldReader& r) {
  // Floating-point numbers pass this test too, so it is JsonValue::Int that decides whether one is
  // acceptable.
  if (v.is_number()) {
    // The bits, written signed (-1: every layer) or unsigned (4294967295).
    long long bits = 0;
    std::string why;
    // The accepted range runs from INT_MIN to UINT32_MAX, which no 32-bit type holds, hence the
    // long long.
    if (!JsonValue::Int(v, bits, INT_MIN, UINT32_MAX, why)) {
      r.Error(why);
      return false;
    }
    // Going through uint32_t folds both spellings onto the same bits: -1 and 4294967295 both
    // become 0xFFFFFFFF and are stored as -1.
    out = static_cast<int>(static_cast<uint32_t>(bits));
    return true;
  }
  if (!v.is_array()) {
    r.Error("expected a layer mask: a number or a list of layer names");
    return false;
  }
  // The mask is gathered in a local, so an unknown name halfway through the list leaves out
  // untouched. An empty list skips the loop and gives 0, a mask with no layers.
  uint32_t bits = 0;
  for (const auto& name : v) {
    // An element that is not a string becomes -1 and fails just like an unknown name; dump() then
    // shows it as it was written.
    int layer = name.is_string() ? PhysicsLayers::Get().NameToLayer(name.get<std::string>()) : -1;
    if (layer < 0) {
      r.Error(fmt::format("unknown layer {}", name.dump()));
      return false;
    }
    // The shift is defined only for layers below 32, and the unsigned 1 keeps layer 31 out of the
    // sign bit of an int. Layers 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing.
    bits |= 1u << layer;
  }
  out = static_cast<int>(bits);
  return true;
}

// Adds a mask field by hand for a member that is a plain int, whose type alone does not say that
// layer names are allowed. B is separate from T because a pointer to an inherited member has the
// type of the base that declares it.
template <class T, class B>
void LayerMaskField(ComponentBuilder<T>& builder, const char* name, int B::*member) {
  FieldInfo info;
  info.name = name;
  info.kind = "LayerMask";
  // The reader outlives this call, so it captures the member pointer by value and nothing of the
  // builder.
  info.read = [member](void* owner, const nlohmann::json& value, FieldReader& r) {
    // The owner arrives without a type. It must become a T first and only then a B, so that the
    // offset of a base inside T is applied.
    B& object = static_cast<B&>(*ComponentBuilder<T>::Cast(owner));
    // The result can be dropped: a failed read has already reported through r and leaves the
    // member at its earlier value.
    ReadLayerMask(value, object.*member, r);
  };
  builder.FieldTable().push_back(std::move(info));
}

}  // namespace

// Property binds a setter, so an authored value goes through the component's own logic, while
// Field writes the data member directly. A member whose change must reach Box2D therefore belongs
// under Property.
void RegisterPhysicsComponents() {
  // The table is fetched inside the lambda at each lookup, so no reference to one engine's layers
  // is kept.
  TemplateLayers::SetLookup([](std::string_view name) { return PhysicsLayers::Get().NameToLayer(name); });

  RegisterValueType<LayerMask>("LayerMask", [](const nlohmann::json& v, LayerMask& out, FieldReader& r) {
    int bits = 0;
    if (!ReadLayerMask(v, bits, r)) return false;
    out = LayerMask(bits);
    return true;
  });
  // Names are tied to enumerators by position alone, so each list must follow its enum's
  // declaration: Kinematic stands second here and has the value 1. Inserting or reordering an
  // enumerator means changing both places.
  RegisterEnum<RigidbodyType2D>("RigidbodyType2D", {"Dynamic", "Kinematic", "Static"});
  RegisterEnum<ForceMode2D>("ForceMode2D", {"Force", "Impulse"});
  RegisterEnum<EffectorForceMode2D>("EffectorForceMode2D", {"Constant", "InverseLinear", "InverseSquared"});
  RegisterEnum<EffectorSelection2D>("EffectorSelection2D", {"Rigidbody", "Collider"});
  // Record members are bound directly, with no setter to run when a single one is read.
  RegisterRecord<PhysicsMaterial2D>("PhysicsMaterial2D")
      .Field("friction", &PhysicsMaterial2D::friction)
      .Field("bounciness", &PhysicsMaterial2D::bounciness);
  RegisterRecord<JointMotor2D>("JointMotor2D")
      .Field("motorSpeed", &JointMotor2D::motorSpeed)
      .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
  RegisterRecord<JointAngleLimits2D>("JointAngleLimits2D")
      .Field("min", &JointAngleLimits2D::min)
      .Field("max", &JointAngleLimits2D::max);

  // Some setters appear twice, as a property and as an operation with a named parameter, so both
  // routes end in the same code.
  RegisterComponent<Rigidbody2D>("Rigidbody2D")
      .Property("bodyType", &Rigidbody2D::SetBodyType)
      .Property("isKinematic", &Rigidbody2D::SetIsKinematic)
      .Property("mass", &Rigidbody2D::SetMass)
      .Property("gravityScale", &Rigidbody2D::SetGravityScale)
      .Property("drag", &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::SetAngularDrag)
      .Property("freezeRotation", &Rigidbody2D::SetFreezeRotation)
      .Property("simulated", &Rigidbody2D::SetSimulated)
      .Property("bullet", &Rigidbody2D::SetBullet)
      .Property("velocity", &Rigidbody2D::SetVelocity)
      .Property("angularVelocity", &Rigidbody2D::SetAngularVelocity)
      .Operation("Sleep", &Rigidbody2D::Sleep)
      .Operation("WakeUp", &Rigidbody2D::WakeUp)
      .Operation("SetSimulated", &Rigidbody2D::SetSimulated, {Param("simulated")})
      .Operation("SetGravityScale", &Rigidbody2D::SetGravityScale, {Param("scale")})
      .Operation("SetVelocity", &Rigidbody2D::SetVelocity, {Param("velocity")});

  // Collider2D itself is abstract: its table holds the fields every shape shares.
  RegisterComponent<Collider2D>("Collider2D")
      .Property("isTrigger", &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::SetOffset)
      .Property("sharedMaterial", &Collider2D::SetSharedMaterial)
      .Property("density", &Collider2D::SetDensity)
      .Property("usedByEffector", &Collider2D::SetUsedByEffector)
      .Operation("SetIsTrigger", &Collider2D::SetIsTrigger, {Param("trigger")})
      .Operation("Rebuild", &Collider2D::Rebuild);
  // Base ties the shape to the Collider2D table, so shared fields such as offset are not repeated
  // here.
  RegisterComponent<BoxCollider2D>("BoxCollider2D")
      .Base<Collider2D>()
      .Property("size", &BoxCollider2D::SetSize)
      .Property("edgeRadius", &BoxCollider2D::SetEdgeRadius);
  RegisterComponent<CircleCollider2D>("CircleCollider2D")
      .Base<Collider2D>()
      .Property("radius", &CircleCollider2D::SetRadius);
  RegisterComponent<PolygonCollider2D>("PolygonCollider2D")
      .Base<Collider2D>()
      .Property("points", &PolygonCollider2D::SetPoints);
  RegisterComponent<EdgeCollider2D>("EdgeCollider2D")
      .Base<Collider2D>()
      .Property("points", &EdgeCollider2D::SetPoints)
      .Property("closed", &EdgeCollider2D::SetClosed)
      .Property("edgeRadius", &EdgeCollider2D::SetEdgeRadius);

  // The joints follow the same pattern: common fields sit in this table and the concrete joints
  // refer to it through Base.
  RegisterComponent<Joint2D>("Joint2D")
      .Property("connectedBody", &Joint2D::SetConnectedBody)
      .Property("anchor", &Joint2D::SetAnchor)
      .Property("connectedAnchor", &Joint2D::SetConnectedAnchor)
      .Property("autoConfigureConnectedAnchor", &Joint2D::SetAutoConfigureConnectedAnchor)
      .Property("enableCollision", &Joint2D::SetEnableCollision);
  RegisterComponent<DistanceJoint2D>("DistanceJoint2D")
      .Base<Joint2D>()
      .Property("distance", &DistanceJoint2D::SetDistance)
      .Property("autoConfigureDistance", &DistanceJoint2D::SetAutoConfigureDistance)
      .Property("maxDistanceOnly", &DistanceJoint2D::SetMaxDistanceOnly);
  RegisterComponent<HingeJoint2D>("HingeJoint2D")
      .Base<Joint2D>()
      .Property("useMotor", &HingeJoint2D::SetUseMotor)
      .Property("motor", &HingeJoint2D::SetMotor)
      .Property("useLimits", &HingeJoint2D::SetUseLimits)
      .Property("limits", &HingeJoint2D::SetLimits)
      .Operation("SetUseMotor", &HingeJoint2D::SetUseMotor, {Param("on")});

  // The builder is kept in a variable because LayerMaskField takes it by reference after the chain
  // of fields.
  auto effector = RegisterComponent<PointEffector2D>("PointEffector2D");
  // PointEffector2D::Apply reads these members afresh at each step, so a direct write takes effect
  // at the next one without a setter.
  effector.Field("forceMagnitude", &PointEffector2D::forceMagnitude)
      .Field("forceVariation", &PointEffector2D::forceVariation)
      .Field("distanceScale", &PointEffector2D::distanceScale)
      .Field("forceMode", &PointEffector2D::forceMode)
      .Field("forceSource", &PointEffector2D::forceSource)
      .Field("forceTarget", &PointEffector2D::forceTarget)
      .Field("drag", &PointEffector2D::drag)
      .Field("angularDrag", &PointEffector2D::angularDrag)
      .Field("useColliderMask", &PointEffector2D::useColliderMask);
  // Registered this way, the int accepts a list of layer names as well as the bits.
  LayerMaskField(effector, "colliderMask", &PointEffector2D::colliderMask);
}

}  // namespace engine
