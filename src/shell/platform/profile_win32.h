// The settings file through the private-profile functions, with its full path.
#pragma once

#include <string>

#include "core/settings/settings_file.h"

namespace topfland {

class PrivateProfile : public Profile {
  public:
    explicit PrivateProfile(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> read(const char* section, const char* key,
                                    std::size_t capacity) override;
    void write(const char* section, const char* key, const std::string& value) override;

  private:
    std::string path_;
};

}  // namespace topfland
