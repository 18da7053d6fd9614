/*
 * Holds what the engines have in common: the refusal texts of prepared statements, the column
 * look-up by name, and fallbacks for an engine with no exchange of its own. The fallbacks rest on
 * the virtual run and insertRow, so runAll, readLater and insertRowReturning work one statement at
 * a time. commitReading gives none, which leaves the queries and the commit to the caller.
 */
#include "platform/ado/Provider.h"

#include "platform/ado/Error.h"
#include "platform/runtime/Strings.h"

namespace ado {

const char* const kOnlyPrepared = "Only a single INSERT, UPDATE, DELETE or SELECT statement can be prepared.";
const char* const kQueryNotRun = "A prepared SELECT gives rows: open it as a recordset.";
const char* const kActionNotOpened = "A prepared INSERT, UPDATE or DELETE gives no rows: execute it.";

void ColumnSet::index() {
    byName.clear();
    // emplace keeps the entry already there: columns A, B, a give A the index 0 and two names for
    // three columns. The look-up with a hint takes that difference in size as the sign of a shared
    // name.
    for (size_t i = 0; i < columns.size(); ++i) byName.emplace(columns[i].name, static_cast<int>(i));
}

int ColumnSet::indexOf(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? -1 : it->second;
}

int ColumnSet::indexOf(const std::string& name, int hint) const {
    // Only where no two columns share a name: else the first of them is the answer.
    if (hint >= 0 && static_cast<size_t>(hint) < columns.size() && byName.size() == columns.size() &&
        rt::EqualsNoCase(columns[static_cast<size_t>(hint)].name, name))
        return hint;
    return indexOf(name);
}

std::vector<std::unique_ptr<Cursor>> Provider::runAll(const std::vector<Command>& commands) {
    std::vector<std::unique_ptr<Cursor>> cursors;
    for (const Command& c : commands) cursors.push_back(run(c, nullptr));
    return cursors;
}

namespace {

// A query run when its rows are taken.
class ReadWhenTaken : public LaterRead {
public:
    ReadWhenTaken(Provider& provider, const Command& command) : provider_(provider), command_(command) {}
    std::unique_ptr<Cursor> take() override { return provider_.run(command_, nullptr); }

private:
    Provider& provider_;
    // The copy keeps the command's pointers, not what they point to.
    Command command_;
};

}  // namespace

std::unique_ptr<LaterRead> Provider::readLater(const Command& command) {
    return std::make_unique<ReadWhenTaken>(*this, command);
}

std::optional<std::vector<std::unique_ptr<Cursor>>> Provider::commitReading(const std::vector<Command>&) {
    return std::nullopt;
}

bool Provider::committed(const std::string&) {
    throw Error(adErrFeatureNotAvailable, "This database keeps no commit whose outcome was not known.", "Connection");
}

std::unique_ptr<Cursor> Provider::insertRowReturning(const std::string& table, const std::vector<std::string>& columns,
                                                     const std::vector<rt::Variant>& values,
                                                     const std::vector<std::string>& returned) {
    const int64_t rowId = insertRow(table, columns, values);
    Command read;
    read.text = "SELECT ";
    for (size_t i = 0; i < returned.size(); ++i) read.text += (i ? ", [" : "[") + returned[i] + "]";
    // A SELECT needs at least one expression; the constant lets the row still come back with its
    // identity.
    if (returned.empty()) read.text += "1";
    read.text += " FROM [" + table + "] WHERE rowid=" + std::to_string(rowId);
    read.withRowId = true;
    return run(read, nullptr);
}

}  // namespace ado
