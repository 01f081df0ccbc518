#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/scene/Assets.h"

namespace engine {
namespace {

uint32_t Little(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

uint64_t Little64(const unsigned char* p) {
    return (uint64_t(Little(p + 4, 4)) << 32) | Little(p, 4);
}

// Walks the RIFF chunks for the format and the size of the sample data; a data chunk cut short by the end of
// the file counts as far as it goes.
std::shared_ptr<Asset> LoadWav(const std::filesystem::path& file, const std::string& path,
                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = path + ": not a WAV file";
        return nullptr;
    }
    const uint64_t fileSize = std::filesystem::file_size(file);
    uint32_t channels = 0, rate = 0, byteRate = 0, blockAlign = 0;
    uint64_t dataBytes = 0;
    bool haveFormat = false, haveData = false;
    unsigned char chunk[8];
    while (!haveData && in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = Little(chunk + 4, 4);
        uint64_t start = static_cast<uint64_t>(in.tellg());
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                break;
            channels = Little(fmt + 2, 2);
            rate = Little(fmt + 4, 4);
            byteRate = Little(fmt + 8, 4);
            blockAlign = Little(fmt + 12, 2);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = std::min<uint64_t>(size, fileSize - start);
            haveData = true;
        }
        in.seekg(static_cast<std::streamoff>(start + size + (size & 1)));
    }
    if (!haveFormat || !haveData) {
        error = path + ": WAV file without " + std::string(haveFormat ? "sample data" : "a format chunk");
        return nullptr;
    }
    if (byteRate == 0)
        byteRate = rate * blockAlign;
    if (rate == 0 || channels == 0 || byteRate == 0) {
        error = path + ": WAV file with a zero sample rate or channel count";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = static_cast<int>(rate);
    clip->channels = static_cast<int>(channels);
    clip->length = static_cast<float>(static_cast<double>(dataBytes) / byteRate);
    return clip;
}

constexpr size_t kPageHeader = 27;
// The largest Ogg page: its header, 255 lacing values and 255 segments of 255 bytes.
constexpr size_t kMaxPage = kPageHeader + 255 + 255 * 255;

// The first page carries the Vorbis identification header (channels, rate); the granule position of the last
// page of the same stream is the number of samples per channel.
std::shared_ptr<Asset> LoadOgg(const std::filesystem::path& file, const std::string& path,
                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    unsigned char first[kPageHeader + 255 + 30];
    in.read(reinterpret_cast<char*>(first), sizeof first);
    size_t got = static_cast<size_t>(in.gcount());
    if (got < kPageHeader || std::memcmp(first, "OggS", 4) != 0) {
        error = path + ": not an Ogg file";
        return nullptr;
    }
    const uint32_t serial = Little(first + 14, 4);
    const size_t body = kPageHeader + first[26];
    if (got < body + 30 || first[body] != 1 || std::memcmp(first + body + 1, "vorbis", 6) != 0) {
        error = path + ": not an Ogg Vorbis stream";
        return nullptr;
    }
    const uint32_t channels = first[body + 11];
    const uint32_t rate = Little(first + body + 12, 4);
    if (rate == 0 || channels == 0) {
        error = path + ": Ogg Vorbis stream with a zero sample rate or channel count";
        return nullptr;
    }

    const uint64_t fileSize = std::filesystem::file_size(file);
    const uint64_t tailStart = fileSize > kMaxPage ? fileSize - kMaxPage : 0;
    std::vector<unsigned char> tail(static_cast<size_t>(fileSize - tailStart));
    in.clear();
    in.seekg(static_cast<std::streamoff>(tailStart));
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<size_t>(in.gcount()));
    uint64_t samples = 0;
    bool found = false;
    for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0 && !found;) {
        const unsigned char* p = tail.data() + at;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || Little(p + 14, 4) != serial)
            continue;
        uint64_t granule = Little64(p + 6);
        // A page on which no packet ends carries no position.
        if (granule == UINT64_MAX)
            continue;
        samples = granule;
        found = true;
    }
    if (!found) {
        error = path + ": Ogg stream without an end position";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = static_cast<int>(rate);
    clip->channels = static_cast<int>(channels);
    clip->length = static_cast<float>(static_cast<double>(samples) / rate);
    return clip;
}

const AssetLoaderRegistration wavLoader(".wav", LoadWav);
const AssetLoaderRegistration oggLoader(".ogg", LoadOgg);

}  // namespace
}  // namespace engine
