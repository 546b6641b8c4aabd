/*
 * Gives the store tests their temporary folders, quiet stores, numbered names and raw file access.
 */
#include "StoreTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace cd::test {

ScratchDir::ScratchDir() {
    // mkdtemp overwrites the six X characters in place, so the path must sit in a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing a filesystem error, which
    // would end the test program if it left this destructor.
    std::filesystem::remove_all(path_, ec);
}

std::unique_ptr<SqliteStore> OpenQuiet(const std::filesystem::path& dir) {
    return SqliteStore::Open(dir, nullptr);
}

std::string Numbered(std::string_view prefix, long long n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace cd::test
