/*
 * Detaches textures from a dying backend and lets a backend pull in the open Renderer's batch.
 */
#include "stage/render/RenderBackend.h"

#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

namespace stage {

RenderBackend::~RenderBackend()
{
    Texture2D::forgetBackend(this);
}

void RenderBackend::flushPendingDraws()
{
    if (mOpenRenderer) {
        mOpenRenderer->flush();
    }
}

} // namespace stage
