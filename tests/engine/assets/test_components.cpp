/*
 * Binds the test components and their value types to the text names that authored data uses, so
 * the asset loader can fill them from JSON and call their operations. The enum, the record and the
 * value type are registered first, then the components with fields of those types. Lamp comes
 * before FancyLamp, which builds on it through Base<Lamp>().
 */
#include "test_components.h"

#include <nlohmann/json.hpp>

#include "engine/assets/component_registration.h"

namespace assets_test {

void RegisterTestComponents() {
  using namespace engine;
  // The numbers are spelled out because LASER is 4 and not 2, so a position in this list can't
  // stand in for the value.
  RegisterEnumValues<Cause>("Cause", {{"DEFAULT", 0}, {"SAW", 1}, {"LASER", 4}});
  RegisterRecord<CauseEvent>("CauseEvent").Field("cause", &CauseEvent::cause).Field("onCause", &CauseEvent::onCause);
  // The bits gather in a local and reach out only after the whole list is accepted, so a bad
  // letter leaves the target as it was. ["r", "b"] gives 1 | 4 = 5, a repeated letter changes
  // nothing, and an empty list succeeds with 0.
  RegisterValueType<Channels>("Channels", [](const nlohmann::json& v, Channels& out, FieldReader& r) {
    if (!v.is_array()) {
      r.Error("expected a list of channel letters");
      return false;
    }
    int bits = 0;
    for (const auto& letter : v) {
      // An element that is not a string becomes empty text, which matches no letter and so takes
      // the same error path as an unknown letter.
      std::string l = letter.is_string() ? letter.get<std::string>() : "";
      int bit = l == "r" ? 1 : l == "g" ? 2 : l == "b" ? 4 : 0;
      if (!bit) {
        r.Error("unknown channel " + letter.dump());
        return false;
      }
      bits |= bit;
    }
    out.bits = bits;
    return true;
  });
  // Brightness and partner go through setters instead of fields, so a loaded partner also counts
  // in partnerSets.
  RegisterComponent<Lamp>("Lamp")
      .Property("brightness", &Lamp::SetBrightness)
      .Property("partner", &Lamp::SetPartner)
      .StaticOperation("ResetAll", &Lamp::ResetAll, {Param("value", 1)})
      .Operation("Disable", &Lamp::Disable)
      .Operation("Set", &Lamp::Set, {Param("value"), Param("text", "none")})
      .Operation("Toggle", &Lamp::Toggle, {Param("value")})
      .Operation("Blink", &Lamp::Blink, {Param("times"), Param("interval", 0.5)});
  RegisterComponent<FancyLamp>("FancyLamp").Base<Lamp>().Field("channels", &FancyLamp::channels);
  RegisterComponent<Spinner>("Spinner")
      .Field("rotationSpeed", &Spinner::rotationSpeed)
      .Field("teeth", &Spinner::teeth)
      .Field("clockwise", &Spinner::clockwise)
      .Field("label", &Spinner::label)
      .Field("offset", &Spinner::offset)
      .Field("tint", &Spinner::tint)
      .Field("glow", &Spinner::glow)
      .Field("cause", &Spinner::cause)
      .Field("fallbackCause", &Spinner::fallbackCause)
      .Field("speeds", &Spinner::speeds)
      .Field("flags", &Spinner::flags)
      .Field("blade", &Spinner::blade)
      .Field("self", &Spinner::self)
      .Field("lamp", &Spinner::lamp)
      .Field("targets", &Spinner::targets)
      .Field("spawn", &Spinner::spawn)
      .Operation("Stop", &Spinner::Stop);
  RegisterComponent<Factory>("Factory").Field("spawn", &Factory::spawn).Field("early", &Factory::early);
  RegisterComponent<Switch>("Switch")
      .Event("linkedAction", &Switch::linkedAction)
      .Event("onPressed", &Switch::onPressed)
      .Field("causes", &Switch::causes)
      .Operation("Press", &Switch::Press);
}

}  // namespace assets_test
