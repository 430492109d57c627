#pragma once

#include "tools/assetgen/OutputFolder.h"

#include <functional>
#include <vector>

namespace assetgen {

/// Every registered picture, rendered and then written as its own PNG or packed into its atlas.
/// Rendering is split into tasks so that it runs beside the other generators.
class PictureSet {
public:
    /// Takes the pictures registered so far; they must stay registered while the set is used.
    PictureSet();

    /// One task per picture; each renders into this set. Run them before `write`.
    void addRenderTasks(std::vector<std::function<void()>>& tasks);
    /// Writes the own files and the atlases; false when anything could not be written.
    bool write(OutputFolder& out);

    const std::vector<const PictureSpec*>& pictures() const { return mPictures; }
    /// The rendered surface of picture i (after the render tasks ran).
    cairo_surface_t* surface(std::size_t i) const { return mSurfaces[i].get(); }

private:
    std::vector<const PictureSpec*> mPictures;
    std::vector<Surface> mSurfaces;
};

} // namespace assetgen
