#pragma once

#include <string>

/// The camera and scenery steps that several menu states share.
class MenuSceneSteps {
public:
    /// Back from a race: the menu scenery and the menu music again.
    static void RebuildAfterRace(const std::string& statePrev);
    /// Leaving the mission map or the endless choice: the camera and scenery by the next state, then the pet
    /// model restored.
    static void LeaveMapScreen(const std::string& stateNext);
    /// Leaving the gun, character or pet screen: the camera to the main menu's or the mission map's marker.
    static void LeaveGearScreen(const std::string& stateNext);
    /// Back from a race to a gear screen: the camera object and the turntable, without models.
    static void CameraAfterRace(const std::string& statePrev);
    /// The pet model shown again, with its show animation looped.
    static void RestorePetModel();
};
