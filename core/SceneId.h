#pragma once

/// The tag of every scene of the game. The championship scenes (match, qualification, pre-match
/// grid, before-match, after-match) also store theirs in the saved "sceneID", from which
/// "continue" in the main menu finds its way back.
enum SceneId : int {
    kSceneIdAbout = 2,
    kSceneIdChampionship = 4,
    kSceneIdMainMenu = 16,
    kSceneIdHowToPlay = 32,
    kSceneIdOptions = 64,
    kSceneIdMatch = 128,
    kSceneIdSplash = 256,
    kSceneIdQualification = 512,
    kSceneIdPreMatchGrid = 1024,
    kSceneIdBeforeMatch = 2048,
    kSceneIdAfterMatch = 4096,
    kSceneIdAfterPeriod = 8192,
    /// The day's challenge after its match; never stored, it belongs to no championship.
    kSceneIdChallengeResult = 16384,
};
