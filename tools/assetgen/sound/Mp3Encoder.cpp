/*
 * Feeds float samples to LAME chunk by chunk and gathers the MP3 bytes in memory. Setup, encoding,
 * flush and tag rewrite have to run in that order, since the tag describes the finished stream. A
 * failure on the way ends in an empty vector, which the caller reads as the error.
 */
#include "tools/assetgen/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>

namespace assetgen {

std::vector<unsigned char> encodeMp3(const synth::Samples& left, const synth::Samples* right, int kbps)
{
    std::vector<unsigned char> file;
    lame_t lame = lame_init();
    if (!lame) {
        return file;
    }
    lame_set_in_samplerate(lame, synth::kSampleRate);
    lame_set_out_samplerate(lame, synth::kSampleRate);
    lame_set_num_channels(lame, right ? 2 : 1);
    lame_set_mode(lame, right ? JOINT_STEREO : MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return file;
    }

    const int chunk = 8192;
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200, here 10240 + 7200 = 17440
    // bytes. The flush reuses the same buffer.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    bool ok = true;
    for (std::size_t at = 0; at < left.size() && ok; at += chunk) {
        int count = static_cast<int>(std::min<std::size_t>(chunk, left.size() - at));
        const float* l = left.data() + at;
        // Offset and count come from `left`, so `right` must be at least as long.
        const float* r = right ? right->data() + at : l;
        int written = lame_encode_buffer_ieee_float(lame, l, r, count, buffer.data(),
            static_cast<int>(buffer.size()));
        ok = written >= 0;
        if (ok) {
            file.insert(file.end(), buffer.begin(), buffer.begin() + written);
        }
    }
    int flushed = ok ? lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size())) : -1;
    if (flushed < 0) {
        ok = false;
    } else {
        file.insert(file.end(), buffer.begin(), buffer.begin() + flushed);
    }
    // The first frame of the stream is a placeholder for the info tag; fill it in now that the
    // length and padding are known.
    std::size_t tagSize = ok ? lame_get_lametag_frame(lame, buffer.data(), buffer.size()) : 0;
    if (tagSize > 0 && tagSize <= file.size()) {
        std::memcpy(file.data(), buffer.data(), tagSize);
    }
    lame_close(lame);
    if (!ok) {
        // Drops the partial stream, so a truncated file can't pass for a success.
        file.clear();
    }
    return file;
}

} // namespace assetgen
