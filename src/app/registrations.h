#pragma once
// Registers every component type the templates can name, once per process, before the first
// template is built. Each engine module and game area has one registration function; the
// executable is the one place that links them all, so the calls live here: a new area adds its
// call to registrations.cpp.
namespace app {

void RegisterAllComponents();

}  // namespace app
