#pragma once

/// Makes the pictures' scale the one the screens lay out their 720 × 480 points at in the window
/// in use, so that sprites at rest map a texel to a pixel: pictures read from now on are shrunk to
/// it, and those read before for another window are shrunk to it afresh (the window was resized).
void fitArtToWindow();
