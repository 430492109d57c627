/*
 * Builds a fresh screen for the engine's continue decision, one factory call for each kind; null
 * comes back for kContinueNone and from a factory that fails.
 */
#include "flow/SceneToContinue.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "core/GameEngine.h"
#include "flow/AfterMatch.h"
#include "flow/BeforeMatch.h"

stage::Scene* getSceneToContinue()
{
    switch (GameEngine::getInstance()->chooseSceneToContinue()) {
    case GameEngine::kContinueMatch:
        return BeforeMatch::scene(false);
    case GameEngine::kContinueQualification:
        return QualificationDialog::scene(true);
    case GameEngine::kContinueAfterMatch:
        return AfterMatch::scene();
    case GameEngine::kContinuePreMatchGrid:
        return PreMatchGrid::scene(false);
    case GameEngine::kContinuePreMatchGridAfter:
        return PreMatchGrid::scene(true);
    // Listed by name without a default, so a compiler can warn when a new decision has no screen.
    case GameEngine::kContinueNone:
        break;
    }
    return nullptr;
}
