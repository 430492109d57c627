/*
 * Collects pointers to the registered pictures in a fixed order, renders each into the surface
 * slot of the same index, and writes the results as single PNG files or atlases. Index i ties
 * mPictures to mSurfaces throughout. The tasks from addRenderTasks must have finished before
 * write, which borrows the surfaces and runs its own batch through runParallel.
 */
#include "tools/assetgen/PictureSet.h"

#include "tools/assetgen/AtlasWriter.h"
#include "tools/assetgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace assetgen {

PictureSet::PictureSet()
{
    for (const PictureSpec& picture : allPictures()) {
        mPictures.push_back(&picture);
    }
    // A stable order makes the atlases the same from run to run, whatever the link order of
    // the art files.
    std::stable_sort(mPictures.begin(), mPictures.end(), [](const PictureSpec* a, const PictureSpec* b) {
        return a->atlas != b->atlas ? a->atlas < b->atlas : a->name < b->name;
    });
    // Sized once here, so each render task can assign its own element while the vector itself
    // stays put under the running threads.
    mSurfaces.resize(mPictures.size());
}

void PictureSet::addRenderTasks(std::vector<std::function<void()>>& tasks)
{
    for (std::size_t i = 0; i < mPictures.size(); ++i) {
        tasks.push_back([this, i] { mSurfaces[i] = renderPicture(*mPictures[i]); });
    }
}

bool PictureSet::write(OutputFolder& out)
{
    std::map<std::string, std::vector<AtlasFrame>> atlases;
    std::vector<std::function<void()>> writes;
    std::atomic<bool> ok{true};
    for (std::size_t i = 0; i < mPictures.size(); ++i) {
        const PictureSpec& picture = *mPictures[i];
        if (picture.atlas.empty()) {
            writes.push_back([&out, &ok, &picture, surface = mSurfaces[i].get()] {
                if (!out.writePng(picture.name, surface)) {
                    ok = false;
                }
            });
        } else {
            atlases[atlasBaseName(picture.atlas)].push_back({picture.name, mSurfaces[i].get()});
        }
    }
    // Big atlases first: their PNG compression is the longest single job.
    std::vector<std::pair<std::string, std::vector<AtlasFrame>>> entries(atlases.begin(), atlases.end());
    std::sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    std::vector<std::function<void()>> atlasWrites;
    for (auto& entry : entries) {
        // Each task refers to its entry in place, so entries must stay unchanged until runParallel
        // returns.
        atlasWrites.push_back([&out, &ok, &entry] {
            if (!writeAtlas(out, entry.first, entry.second)) {
                ok = false;
            }
        });
    }
    // The single files go behind the atlases because runParallel starts tasks in list order.
    atlasWrites.insert(atlasWrites.end(), writes.begin(), writes.end());
    runParallel(atlasWrites);
    return ok;
}

} // namespace assetgen
