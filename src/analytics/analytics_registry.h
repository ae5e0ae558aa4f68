#pragma once
// Template registrations of the analytics components.
void RegisterAnalyticsComponents();
