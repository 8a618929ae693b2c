#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_file.h"

namespace platform {

// Stores each printout as a file, and hands it to the user's print queue if they named one.
class Spooler {
public:
    Spooler(std::filesystem::path printoutFolder, std::string printQueue);

    bool write(std::string_view bytes);
    bool finish();

private:
    struct Printout {
        std::filesystem::path name;  // empty until the file exists
        HostFile file;
        bool failed;
    };

    bool begin();
    bool sendToQueue() const;

    std::filesystem::path folder;
    std::string queue;
    std::optional<Printout> printout;
};

}  // namespace platform
