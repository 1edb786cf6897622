// Stands in for REZKONV.EXE in the core tests: the program's converter calls are recorded
// and, when asked, converted in this process with the very function the converter program
// runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "seam/platform.h"
#include "support/import_fixture.h"

namespace topfland::testing {

class FakeConverter : public Programs {
  public:
    explicit FakeConverter(Platform& platform) : platform_(platform) {}

    ProgramEnd runAndWait(const std::string& commandLine, ShowMode show) override;

    std::vector<std::string> commandLines;
    std::vector<ShowMode> shows;
    ProgramEnd answer = ProgramEnd::ended;

  private:
    Platform& platform_;
};

// The converter's temporary files live in the current directory: it is the given folder
// for the lifetime of this object.
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

// An import fixture whose platform can start the fake converter, working in its own folder.
struct ConverterFixture {
    ConverterFixture() { fx.base.fake.platform.programs = &converter; }
    ImportFixture fx;
    FakeConverter converter{fx.base.fake.platform};
    CurrentFolder here{fx.base.folder.path()};
    bool exists(const std::string& name) const {
        return std::filesystem::exists(fx.base.folder.file(name));
    }
};

}  // namespace topfland::testing
