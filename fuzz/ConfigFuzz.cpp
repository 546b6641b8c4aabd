// The configuration file on any bytes: the defaults overlaid with what is good in it, every key
// still present, and a line for each problem.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("citydrive-fuzz-config-" + std::to_string(getpid()) + ".json");
    static const cd::ConfigMap defaults = cd::DefaultConfig();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> problems;
    const cd::ConfigMap config = cd::LoadConfig(file, &problems);
    if (config.size() != defaults.size()) std::abort();
    return 0;
}
