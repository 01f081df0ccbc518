#include <sndfile.h>

#include "engine/audio/SoundFileInfo.h"

// A data chunk cut short by the end of the file counts as far as it goes.
bool velbrin_read_wav_info(const char* file, engine::SoundFileInfo* info, std::string* error) {
    SF_INFO format{};
    SNDFILE* sound = sf_open(file, SFM_READ, &format);
    if (!sound) {
        const int failure = sf_error(nullptr);
        *error = failure == SF_ERR_UNRECOGNISED_FORMAT
                     ? "not a WAV file"
                     : std::string("damaged WAV file (") + sf_error_number(failure) + ")";
        return false;
    }
    sf_close(sound);
    const int container = format.format & SF_FORMAT_TYPEMASK;
    if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) {
        *error = "not a WAV file";
        return false;
    }
    info->frames = format.frames;
    info->frequency = format.samplerate;
    info->channels = format.channels;
    return true;
}
