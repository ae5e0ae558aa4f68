#pragma once
// Template and console registrations of the ads components.
void RegisterAdsComponents();
