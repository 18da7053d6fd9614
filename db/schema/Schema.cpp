/*
 * Gathers the parts of a database definition and hands them out in run order. Registrar
 * constructors append to the one shared Schema, and the getters sort copies, so the stored lists
 * keep the order of registration. Registration must be finished before a getter is called, as a
 * part added later is missing from a copy already taken.
 */
#include "db/schema/Schema.h"

#include <strings.h>

#include <algorithm>
#include <map>

#include "platform/runtime/Strings.h"

namespace db {
namespace {

template <class T>
std::vector<T> Ordered(std::vector<T> v) {
    // Lower order first, then name without regard to letter case: (0, "b"), (0, "A"), (-1, "z")
    // come out as z, A, b. Parts equal in both keep their registration order.
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) {
        if (a.order != b.order) return a.order < b.order;
        return ::strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    return v;
}

std::vector<std::string> ToStrings(std::initializer_list<const char*> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

}  // namespace

std::vector<TableDef> Schema::Tables() const { return Ordered(tables_); }
std::vector<ViewDef> Schema::Views() const { return Ordered(views_); }
std::vector<QueryDef> Schema::Queries() const { return Ordered(queries_); }
std::vector<StarterRowsDef> Schema::StarterRows() const { return Ordered(rows_); }
std::vector<StarterStepDef> Schema::StarterSteps() const { return Ordered(steps_); }

const TableDef* Schema::FindTable(const std::string& name) const {
    // The pointer returned goes into the vector itself, so a later AddTable may leave it dangling.
    for (const auto& t : tables_)
        if (::strcasecmp(t.name.c_str(), name.c_str()) == 0) return &t;
    return nullptr;
}

std::vector<std::string> Schema::DuplicateNames() const {
    std::map<std::string, int> seen;
    // Lower-casing makes "Items" and "ITEMS" one entry with count 2, so the names reported are
    // lower-cased, sorted and listed once each.
    auto count = [&](const std::string& name) { ++seen[rt::LCase(name)]; };
    for (const auto& t : tables_) count(t.name);
    for (const auto& v : views_) count(v.name);
    for (const auto& q : queries_) count(q.name);
    std::vector<std::string> twice;
    for (const auto& [name, n] : seen)
        if (n > 1) twice.push_back(name);
    return twice;
}

Schema& Schema::Registered() {
    static Schema s;  // built on first use, so registrars of any object file may run first
    return s;
}

Table::Table(std::string name, std::string ddl, std::initializer_list<const char*> indexes, int order) {
    Schema::Registered().AddTable({std::move(name), std::move(ddl), ToStrings(indexes), order});
}
View::View(std::string name, std::string select, int order) {
    Schema::Registered().AddView({std::move(name), std::move(select), order});
}
Query::Query(std::string name, std::initializer_list<const char*> parameters, std::string sql, int order) {
    Schema::Registered().AddQuery({std::move(name), ToStrings(parameters), std::move(sql), order});
}
StarterRows::StarterRows(std::string name, std::initializer_list<const char*> statements, int order) {
    Schema::Registered().AddStarterRows({std::move(name), ToStrings(statements), order});
}
StarterStep::StarterStep(std::string name, StarterFunction run, int order) {
    Schema::Registered().AddStarterStep({std::move(name), std::move(run), order});
}

}  // namespace db
