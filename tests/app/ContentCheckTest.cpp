#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the game's content, damaged in one place.
class DamagedContent {
  public:
    DamagedContent() { fs::copy("content", dir_.Content(), fs::copy_options::recursive); }
    fs::path Root() const { return dir_.Content(); }
    void Write(const std::string& relative, const std::string& text) const { dir_.Write(relative, text); }
    void Remove(const std::string& relative) const { fs::remove_all(Root() / relative); }
    void EditJson(const std::string& relative, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(Root() / relative));
        edit(j);
        Write(relative, j.dump(2));
    }
    /// The check's exit status and report.
    std::pair<int, std::string> Check() const {
        CommandLine cl;
        cl.options.content = Root();
        std::ostringstream out;
        int status = CheckContent(cl, out);
        return {status, out.str()};
    }

  private:
    testing_support::TempContent dir_;
};

struct Damage {
    const char* what;
    std::function<void(const DamagedContent&)> apply;
    /// A line of the report that names the fault.
    const char* reported;
};

const Damage kDamages[] = {
    {"a scene name that leaves the content folder",
     [](auto& c) {
         c.EditJson("build.json", [](nlohmann::json& j) { j["scenes"][3] = "../../outside/secret"; });
         c.Write("../outside/secret.json", R"({"objects": []})");
     },
     "build.json: scene \"../../outside/secret\" is not a file inside the content's scenes folder"},
};

TEST(ContentCheck, TheGamesContentIsOk) {
    DamagedContent c;
    auto [status, report] = c.Check();
    EXPECT_EQ(status, 0) << report;
    EXPECT_NE(report.find("content ok: "), std::string::npos) << report;
}

TEST(ContentCheck, ReportsEachDamageWithFileAndPlace) {
    for (const Damage& d : kDamages) {
        DamagedContent c;
        d.apply(c);
        auto [status, report] = c.Check();
        EXPECT_EQ(status, 1) << d.what << "\n" << report;
        EXPECT_NE(report.find(d.reported), std::string::npos) << d.what << "\n" << report;
    }
}

}  // namespace
