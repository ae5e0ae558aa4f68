#pragma once
// Template registrations of the skin components.
void RegisterSkinComponents();
