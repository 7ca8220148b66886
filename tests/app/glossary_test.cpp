/*
 * Holds the written glossary against the registry in both directions. Names from the table rows
 * and from the section without behaviour are gathered into one set. Each registered type then
 * strikes its name out, so a failed strike means an undocumented component and a leftover means an
 * unregistered one.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "app/game.h"
#include "platform/core/files.h"
#include "platform/scene/registry.h"

namespace kb {
namespace {

/// The text between the first `open` and the next `close`.
std::string between(const std::string& text, const std::string& open, char close) {
    // `open` must occur in the text, whereas a missing `close` just yields everything up to the
    // end.
    const size_t start = text.find(open) + open.size();
    return text.substr(start, text.find(close, start) - start);
}

// Only names and files are compared, so that rewording a comment breaks nothing.
TEST(Glossary, ListsEveryComponentWithItsFile) {
    const std::string docs = defaultAssetFolder() + "/../docs/";
    const std::string glossary = readFile(docs + "glossary.md").value();
    // The heading has to exist, because substr throws when given npos as its start.
    const size_t inertPart = glossary.find("## Without behaviour");
    SCOPED_TRACE("tools/glossary brings docs/glossary.md up to date");

    std::set<std::string> listed;
    std::istringstream rows(glossary.substr(0, inertPart));
    for (std::string row; std::getline(rows, row);) {
        if (!row.starts_with("| `")) continue;
        const std::string name = between(row, "`", '`'), file = between(row, "](", ')');
        listed.insert(name);
        // The space after the name keeps a class whose name merely begins the same way from
        // matching.
        EXPECT_TRUE(readFile(docs + file).value_or("").find("class " + name + " ") != std::string::npos)
            << name << " is not in " << file;
    }
    std::istringstream words(glossary.substr(inertPart));
    for (std::string word; words >> word;) {
        if (word.starts_with('`')) listed.insert(between(word, "`", '`'));
    }

    const Registry registry = gameComponents();
    for (const TypeInfo* type : registry.types()) EXPECT_TRUE(listed.erase(type->name)) << type->name << " is missing";
    EXPECT_THAT(listed, testing::IsEmpty()) << "these are not registered";
}

}  // namespace
}  // namespace kb
