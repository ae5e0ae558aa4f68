#include "test_components.h"

#include "engine/assets/component_registration.h"

namespace assets_test {

void RegisterTestComponents() {
  using namespace engine;
  RegisterEnumValues<Cause>("Cause", {{"DEFAULT", 0}, {"SAW", 1}, {"LASER", 4}});
  RegisterRecord<CauseEvent>("CauseEvent").Field("cause", &CauseEvent::cause).Field("onCause", &CauseEvent::onCause);
  RegisterComponent<Lamp>("Lamp")
      .Property("brightness", &Lamp::SetBrightness)
      .Operation("Disable", &Lamp::Disable)
      .Operation("Set", &Lamp::Set, {Param("value"), Param("text", "none")})
      .Operation("Toggle", &Lamp::Toggle, {Param("value")})
      .Operation("Blink", &Lamp::Blink, {Param("times"), Param("interval", 0.5f)});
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
      .Field("blade", &Spinner::blade)
      .Field("self", &Spinner::self)
      .Field("lamp", &Spinner::lamp)
      .Field("spawn", &Spinner::spawn)
      .Operation("Stop", &Spinner::Stop);
  RegisterComponent<Switch>("Switch")
      .Event("linkedAction", &Switch::linkedAction)
      .Event("onPressed", &Switch::onPressed)
      .Field("causes", &Switch::causes)
      .Operation("Press", &Switch::Press);
}

}  // namespace assets_test
