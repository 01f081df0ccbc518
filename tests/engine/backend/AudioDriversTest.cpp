/*
 * Checks how engine::AudioDriverWorthTrying answers for given driver names. The answer for
 * PipeWire depends on three environment variables and on the files they lead to, so each table row
 * sets the variables through scoped objects, asks once, and lets those objects put the old values
 * back before the next row starts. Two other driver names are asked about at the end, with the
 * surroundings restored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/sdl/AudioDrivers.h"
#include "support/TestEngine.h"

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class Environment {
  public:
    Environment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied into a string before Set runs, because setenv may change or move
        // the storage that getenv points to.
        if (const char* was = std::getenv(name))
            was_ = was;
        Set(value);
    }
    ~Environment() { Set(was_); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    void Set(const std::optional<std::string>& value) {
        // An empty optional removes the variable, which differs from setting it to an empty
        // string.
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> was_;
};

}  // namespace

// Without a PipeWire server its client library prints two errors on stderr before SDL moves on.
TEST(AudioDrivers, PipeWireIsTriedOnlyWhereItsSocketIs) {
    testing_support::TempContent dir;
    auto empty = dir.Root() / "empty", served = dir.Root() / "served";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(served);
    // Plain empty files play the sockets, so the expected answers rest on a path existing, not on
    // a server listening.
    std::ofstream(served / "pipewire-0") << "";
    std::ofstream(served / "other-socket") << "";
    struct Case {
        const char* what;
        std::optional<std::string> runtime, pipewireRuntime, remote;
        bool tried;
    };
    const Case cases[] = {
        {"no socket in the runtime folder", empty.string(), {}, {}, false},
        {"no runtime folder", {}, {}, {}, false},
        {"the socket in the runtime folder", served.string(), {}, {}, true},
        {"PipeWire's own runtime folder first", served.string(), empty.string(), {}, false},
        {"a socket of another name", empty.string(), served.string(), "other-socket", true},
        {"a socket by path", {}, {}, (served / "other-socket").string(), true},
        {"a missing socket by path", served.string(), {}, (empty / "pipewire-0").string(), false},
    };
    for (const Case& c : cases) {
        Environment runtime("XDG_RUNTIME_DIR", c.runtime), own("PIPEWIRE_RUNTIME_DIR", c.pipewireRuntime),
            remote("PIPEWIRE_REMOTE", c.remote);
        EXPECT_EQ(engine::AudioDriverWorthTrying("pipewire"), c.tried) << c.what;
    }
    EXPECT_FALSE(engine::AudioDriverWorthTrying("dummy"));
    EXPECT_TRUE(engine::AudioDriverWorthTrying("pulseaudio"));
}
