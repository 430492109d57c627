#pragma once

#include <cstdint>
#include <vector>

namespace stage {

/// Premultiplied RGBA pixels (rows top to bottom) made smaller by an area filter: each new pixel
/// is the average of the source it covers, partly covered pixels weighted by their share. Sizes
/// not smaller than the source's are taken as they are (the pixels are copied). Empty for an
/// empty source or a size not above 0.
std::vector<uint8_t> shrinkPremultiplied(const uint8_t* rgba, int width, int height, int newWidth, int newHeight);

} // namespace stage
