#include "tests/support/TempDatabase.h"

namespace testsupport {

TempDatabase::TempDatabase() : path_(dir_.file("data.mdb")) {
    ado::Connection::CreateDatabaseFile(path_);
}

std::string TempDatabase::connectionString() const {
    // The system's own connection string, with its fixed Jet options.
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path_ +
           ";Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:System database=\"\";"
           "Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine Type=4;"
           "Jet OLEDB:Database Locking Mode=0;Jet OLEDB:Global Partial Bulk Ops=2;"
           "Jet OLEDB:Global Bulk Transactions=1;Jet OLEDB:New Database Password=\"\";"
           "Jet OLEDB:Create System Database=False;Jet OLEDB:Encrypt Database=False;"
           "Jet OLEDB:Don't Copy Locale on Compact=False;Jet OLEDB:Compact Without Replica Repair=False;"
           "Jet OLEDB:SFP=False";
}

ado::ConnectionPtr TempDatabase::open() const {
    ado::ConnectionPtr c = ado::Connection::Create();
    c->Open(connectionString());
    return c;
}

}  // namespace testsupport
