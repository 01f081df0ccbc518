#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>

#include "engine/audio/SoundFileInfo.h"

namespace {

// vorbisfile tells no stream of its own from no Ogg file at all; an Ogg file begins with a page's capture
// pattern.
bool IsOgg(const char* file) {
    char start[4] = {};
    std::ifstream(file, std::ios::binary).read(start, sizeof start);
    return std::memcmp(start, "OggS", 4) == 0;
}

std::string Reason(int failure, const char* file) {
    if (failure == OV_ENOTVORBIS)
        return IsOgg(file) ? "not an Ogg Vorbis stream, or one whose headers are cut short"
                           : "not an Ogg file";
    if (failure == OV_EBADHEADER)
        return "Ogg Vorbis stream with damaged headers";
    return "unreadable Ogg Vorbis stream (vorbisfile error " + std::to_string(failure) + ")";
}

}  // namespace

// The length is that of the pages that are whole: a file cut short plays as far as it goes.
bool velbrin_read_ogg_info(const char* file, engine::SoundFileInfo* info, std::string* error) {
    OggVorbis_File vorbis;
    if (const int failure = ov_fopen(file, &vorbis); failure != 0) {
        *error = Reason(failure, file);
        return false;
    }
    const vorbis_info* format = ov_info(&vorbis, -1);
    info->frames = ov_pcm_total(&vorbis, -1);
    info->frequency = static_cast<int>(format->rate);
    info->channels = format->channels;
    ov_clear(&vorbis);
    if (info->frames < 0) {
        *error = "Ogg stream without an end position";
        return false;
    }
    return true;
}
