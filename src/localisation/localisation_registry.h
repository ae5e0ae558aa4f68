#pragma once
// Template registrations of the text components.
void RegisterLocalisationComponents();
