#include "tests/support/TempDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

TempDatabase::TempDatabase() : path_(dir_.file("data.mdb")) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create the test database " + path_);
    }
    sqlite3_close(db);
}

std::string TempDatabase::connectionString() const {
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path_ +
           ";Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:Engine Type=4;Jet OLEDB:SFP=False";
}

ado::ConnectionPtr TempDatabase::open() const {
    ado::ConnectionPtr c = ado::Connection::Create();
    c->Open(connectionString());
    return c;
}

}  // namespace testsupport
