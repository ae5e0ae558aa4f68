#pragma once
// The screen's width in the canvas's reference units: how far a panel body must slide to leave
// the screen sideways.
namespace engine {
class GameObject;
}

// The reference width of the canvas scaler above `inside`, unless it matches on height alone:
// then the reference height over the screen height times the screen width. 1080 without a scaler.
float ScreenWidthInReferenceUnits(const engine::GameObject* inside);
