#include "engine/scenefile/JsonFile.h"

#include <fstream>
#include <sstream>

namespace cd {

namespace {

/// "line L, column C" of the byte offset where the parser stopped (counted from 1).
std::string Position(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const Where& where) {
    const bool sceneFile = path.string() == where.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (sceneFile) Where{where.file, where.object, ""}.Fail("cannot be read");
        Where{where.file, where.object, "prefab"}.Fail("prefab file " + path.filename().string() +
                                                       " cannot be read");
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const std::string inPrefab = sceneFile ? "" : " in prefab file " + path.filename().string();
        Where{where.file, where.object, ""}.Fail("malformed JSON" + inPrefab + " at " +
                                                 Position(text, e.byte));
    }
}

}  // namespace cd
