#pragma once
// An empty SQLite database file ("data.mdb") in a fresh temporary folder,
// removed with the folder when the object goes, and a connection to it
// through the Jet connection string the system uses.
#include <string>

#include "platform/ado/Connection.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class TempDatabase {
public:
    TempDatabase();
    const std::string& path() const { return path_; }
    const std::string& folder() const { return dir_.path(); }
    // "Provider=Microsoft.Jet.OLEDB.4.0;...;Data Source=<path>;..."
    std::string connectionString() const;
    // A new open connection to the file.
    ado::ConnectionPtr open() const;

private:
    TempDir dir_;
    std::string path_;
};

}  // namespace testsupport
