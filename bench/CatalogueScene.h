#pragma once

// A screen of the runner's scene catalogue, as `--scene` opens it, for the benchmarks of real
// screens.
#include "app/desktop/catalogue/SceneCatalogue.h"
#include "app/desktop/runner/SavedState.h"

#include <string>
#include <vector>

namespace bench {

/// The catalogue's scene `name`, its saved state in `saved`; null when there is no such scene
/// or its state does not read.
inline const desktop::SceneEntry* catalogueScene(const std::string& name, std::vector<desktop::StateEntry>& saved)
{
    const desktop::SceneEntry* entry = desktop::findScene(name);
    std::string error;
    return entry && desktop::parseSavedState(entry->state, saved, error) ? entry : nullptr;
}

} // namespace bench
