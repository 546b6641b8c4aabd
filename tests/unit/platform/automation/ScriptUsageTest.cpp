// docs/automation.md and the runner's tables name the same commands and expectations with the same
// usage: a row without its line in the documentation, or a documented form the runner does not know,
// fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/automation/ScriptCommands.h"

namespace cd {
namespace {

/// The cells of a Markdown table row, `\|` kept as a `|` inside a cell.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells(1);
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cells.back() += '|';
            ++i;
        } else if (row[i] == '|') {
            cells.emplace_back();
        } else {
            cells.back() += row[i];
        }
    }
    return cells;
}

/// The usages in a table's first cell: each code span that begins with a lower-case word is one, and
/// a span after it that does not (`KEY > N` beside `expect int KEY N`) is a further form of it.
std::vector<std::string> Usages(const std::string& cell) {
    std::vector<std::string> usages;
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string span = cell.substr(open + 1, close - open - 1);
        if (!span.empty() && span[0] >= 'a' && span[0] <= 'z')
            usages.push_back(span);
        else if (!usages.empty())
            usages.back() += " | " + span;
        open = close + 1;
    }
    return usages;
}

/// The usages documented in the table under the heading `heading`.
std::set<std::string> Documented(const std::string& heading) {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/docs/automation.md");
    std::set<std::string> usages;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) inSection = line == heading;
        if (!inSection || !line.starts_with("| `")) continue;
        for (const std::string& usage : Usages(Cells(line)[0]))
            usages.insert(usage);
    }
    return usages;
}

std::set<std::string> InTable(std::span<const ScriptCommand> table) {
    std::set<std::string> usages;
    for (const ScriptCommand& row : table) {
        EXPECT_TRUE(row.usage.starts_with(row.name)) << row.usage << " does not begin with " << row.name;
        usages.emplace(row.usage);
    }
    return usages;
}

TEST(ScriptUsage, DocumentationAndTablesNameTheSameForms) {
    struct Case {
        const char* heading;
        std::span<const ScriptCommand> table;
    };
    for (const Case& c :
         {Case{"### Commands", ScriptCommands()}, Case{"### Expectations", ScriptExpectations()}}) {
        const std::set<std::string> documented = Documented(c.heading), known = InTable(c.table);
        ASSERT_FALSE(documented.empty()) << "no table under " << c.heading << " in docs/automation.md";
        for (const std::string& usage : known)
            EXPECT_TRUE(documented.contains(usage))
                << c.heading << ": the runner's `" << usage << "` is not documented";
        for (const std::string& usage : documented)
            EXPECT_TRUE(known.contains(usage))
                << c.heading << ": `" << usage << "` is documented but not known";
    }
}

}  // namespace
}  // namespace cd
