#pragma once
// Template registrations of the shared panel pieces: back navigation, the panel animators and
// the small widgets.
void RegisterPanelComponents();
